// The set-up script that makes a new database for ./run: a private file from
// its first byte, the first administrator with a password hash, and neither
// password nor hash on any command line.
#include "shell/HashCode.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

const QString kPassword = QStringLiteral("s3cret-ผู้ดูแล");

// Stands in for sqlite3 on the PATH: runs the real one, then notes its
// arguments and the mode of every file of the database being built.
const char kWrapper[] = R"(#!/bin/sh
"$REAL_SQLITE3" "$@"
status=$?
printf 'args %s\n' "$*" >> "$SETUP_LOG"
for f in "$DB_DIR"/Kestrova.db*; do
  [ -e "$f" ] && stat -c 'mode %a %n' "$f" >> "$SETUP_LOG"
done
exit $status
)";

unsigned modeOf(const QString& path)
{
    struct stat info;
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? unsigned(info.st_mode & 0777) : 0;
}

QString storedHash(const QString& database)
{
    sqlite3* db = nullptr;
    QString value;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db, "SELECT ENCODE_PASSWORD FROM LOGIN WHERE USERNAME = 'admin'", -1, &statement,
                              nullptr)
            == SQLITE_OK
        && sqlite3_step(statement) == SQLITE_ROW)
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return value;
}

}  // namespace

TEST(DatabaseSetup, TheNewDatabaseIsPrivateFromItsFirstByteAndNoSecretIsOnACommandLine)
{
    const QString realSqlite = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    if (realSqlite.isEmpty())
        GTEST_SKIP() << "no sqlite3 program";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath(QStringLiteral("bin"));
    const QString folder = dir.filePath(QStringLiteral("program"));
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(folder));
    QFile wrapper(bin + QStringLiteral("/sqlite3"));
    ASSERT_TRUE(wrapper.open(QIODevice::WriteOnly));
    wrapper.write(kWrapper);
    wrapper.close();
    wrapper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString log = dir.filePath(QStringLiteral("setup.log"));
    const QString database = folder + QStringLiteral("/Kestrova.db");

    QProcess setup;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("PATH"), bin + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    environment.insert(QStringLiteral("REAL_SQLITE3"), realSqlite);
    environment.insert(QStringLiteral("SETUP_LOG"), log);
    environment.insert(QStringLiteral("DB_DIR"), folder);
    // A user's usual mask: what the script makes must not depend on it.
    setup.setProcessEnvironment(environment);
    setup.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("umask 022; exec \"$0\" \"$@\""),
                 QStringLiteral(KESTROVA_SOURCE_DIR "/db/create-database"), database,
                 QStringLiteral(KESTROVA_DIGEST_PROGRAM)});
    ASSERT_TRUE(setup.waitForStarted());
    setup.write(kPassword.toUtf8() + '\n');
    setup.closeWriteChannel();
    ASSERT_TRUE(setup.waitForFinished(60000));
    ASSERT_EQ(setup.exitCode(), 0) << setup.readAllStandardError().constData();

    EXPECT_EQ(modeOf(database), 0600u);
    const QString hash = storedHash(database);
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$pbkdf2-sha256$"))) << qPrintable(hash);
    EXPECT_TRUE(PasswordMatches(kPassword, hash));

    QFile logFile(log);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(logFile.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    int modes = 0;
    int calls = 0;
    for (const QString& line : lines) {
        SCOPED_TRACE(line.toStdString());
        if (line.startsWith(QStringLiteral("mode "))) {
            ++modes;
            EXPECT_TRUE(line.startsWith(QStringLiteral("mode 600 "))) << "readable by others while built";
        } else {
            ++calls;
            EXPECT_FALSE(line.contains(kPassword));
            EXPECT_FALSE(line.contains(hash.section(QLatin1Char('$'), -1)));
        }
    }
    EXPECT_GE(calls, 3);
    EXPECT_GE(modes, 3);
}

TEST(DatabaseSetup, AnExistingDatabaseIsLeftAlone)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString database = dir.filePath(QStringLiteral("Kestrova.db"));
    QFile existing(database);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("company data");
    existing.close();
    QProcess setup;
    setup.start(QStringLiteral(KESTROVA_SOURCE_DIR "/db/create-database"),
                {database, QStringLiteral(KESTROVA_DIGEST_PROGRAM)});
    ASSERT_TRUE(setup.waitForStarted());
    setup.write("pw\n");
    setup.closeWriteChannel();
    ASSERT_TRUE(setup.waitForFinished(60000));
    EXPECT_NE(setup.exitCode(), 0);
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("company data"));
}
