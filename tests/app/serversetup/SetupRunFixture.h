#pragma once

// Runs of the command itself, each with a temporary folder and a home of
// its own: its input, its environment, and what it leaves behind.

#include "ServerSetupFixture.h"

#include "QStringPrinting.h"
#include "TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <sqlite3.h>

inline const QByteArray kRolePassword = "role-pass-4417";
inline const QByteArray kAdminPassword = "admin-pass-9023";

class SetupRunFixture : public ServerSetupFixture {
protected:
    // The environment of a run: its own temporary folder, its own home
    // (link's settings store).
    QProcessEnvironment environment() const
    {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("TMPDIR"), m_temporary.path());
        e.insert(QStringLiteral("HOME"), m_home.path());
        e.remove(QStringLiteral("XDG_CONFIG_HOME"));
        return e;
    }

    // What the run's temporary folder holds.
    QStringList leftInTemporaryFolder() const
    {
        return QDir(m_temporary.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QString temporaryFolder() const { return m_temporary.path(); }

    // A database file the program left with records in its log, beside
    // `file` (which the test keeps open): copy reads it through a copy in
    // the temporary folder. `customers` rows make the log as large as
    // wanted.
    static QString leftWithLog(const TestDatabase& file, int customers)
    {
        QString brought;
        leaveWithLog(file, customers, brought);
        return brought;
    }
    static void leaveWithLog(const TestDatabase& file, int customers, QString& brought)
    {
        sqlite3* program = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(file.databasePath()).constData(), &program), SQLITE_OK);
        const QByteArray sql = QStringLiteral("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
                                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                              "INSERT INTO CUSTOMER (CUSTOMER_NO, NAME) "
                                              "SELECT printf('C%06d', i), printf('%.140c', 'x') FROM n")
                                   .arg(customers)
                                   .toUtf8();
        ASSERT_EQ(sqlite3_exec(program, sql.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        // The log stays as a crash leaves it: the file is copied with it.
        brought = file.filePath(QStringLiteral("brought.db"));
        ASSERT_TRUE(QFile::copy(file.databasePath(), brought));
        ASSERT_TRUE(QFile::copy(file.databasePath() + QStringLiteral("-wal"), brought + QStringLiteral("-wal")));
        sqlite3_close(program);
        ASSERT_GT(QFileInfo(brought + QStringLiteral("-wal")).size(), 0);
    }

    static TestDatabase::Options seeded()
    {
        TestDatabase::Options options;
        options.sqlFiles << QStringLiteral("db/seed.sql");
        return options;
    }

    // What a run stopped by a signal must have left: an end of its own
    // with a word on it, nothing in its temporary folder.
    void expectStoppedCleanly(int exitCode, int endingSignal, const QString& output) const
    {
        EXPECT_EQ(endingSignal, 0) << "ended by the signal itself: " << qPrintable(output);
        EXPECT_EQ(exitCode, 1) << qPrintable(output);
        EXPECT_TRUE(output.contains(QLatin1String("Interrupted"))) << qPrintable(output);
        EXPECT_EQ(leftInTemporaryFolder(), QStringList());
        EXPECT_FALSE(output.contains(QLatin1String(kRolePassword)));
        EXPECT_FALSE(output.contains(QLatin1String(kAdminPassword)));
    }

    // The command started with `input` as its standard input, one line
    // each, in `environment`, its output and errors merged.
    static void start(QProcess& setup, const QStringList& arguments, const QList<QByteArray>& input,
                      const QProcessEnvironment& environment)
    {
        setup.setProcessEnvironment(environment);
        setup.setProcessChannelMode(QProcess::MergedChannels);
        setup.start(QStringLiteral(KESTROVA_SERVER_SETUP), arguments);
        // Written now: nothing runs the event loop that would write it later.
        ASSERT_TRUE(setup.waitForStarted());
        for (const QByteArray& line : input)
            setup.write(line + '\n');
        setup.waitForBytesWritten();
        setup.closeWriteChannel();
    }

    // The environment of a run on a stand-in server: libpq's own time-out
    // and TLS as this machine gets them, whatever the test's environment
    // says.
    QProcessEnvironment onStandIn() const
    {
        QProcessEnvironment e = environment();
        for (const char* variable : {"PGCONNECT_TIMEOUT", "PGSSLMODE", "PGPASSWORD", "PGHOSTADDR", "PGSERVICE"})
            e.remove(QLatin1String(variable));
        return e;
    }

    // What copy says of its copy of `file`, removed.
    QString copyRemoved(const QString& file) const
    {
        return QStringLiteral("The copy of %1 made in %2/kestrova-server-setup-").arg(file, temporaryFolder());
    }

private:
    QTemporaryDir m_temporary;
    QTemporaryDir m_home;
};

