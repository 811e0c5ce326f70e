// A snapshot of a database file reads the records still in its write-ahead
// log too, wherever the file and its log lie.
#include "platform/ado/SqliteFileSnapshot.h"
#include "platform/vb/Error.h"

#include "NobodyChild.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char* const kSnapshotVariable = "KESTROVA_SNAPSHOT_FILE";

// What a snapshot of the file reads: the codes of its items, or the error.
QString itemsOf(const QString& path)
{
    try {
        ado::SqliteFileSnapshot snapshot(path);
        QStringList codes;
        snapshot.readRows(QStringLiteral("Item"), [&](const std::vector<ado::SqliteFileSnapshot::Value>& row) {
            codes << row.at(0).value_or(QStringLiteral("(null)"));
        });
        return codes.join(QLatin1Char(','));
    } catch (const vb::Error& e) {
        return e.description();
    }
}

// Another copy of this binary, run as a user without rights to write the
// folder, reads the file and prints what it read, before any test runs.
class SnapshotChildEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const QString path = qEnvironmentVariable(kSnapshotVariable);
        if (path.isEmpty())
            return;
        std::printf("%s\n", itemsOf(path).toUtf8().constData());
        std::fflush(stdout);
        _exit(0);
    }
};

const auto* const kSnapshotChild = ::testing::AddGlobalTestEnvironment(new SnapshotChildEnvironment);

// What the snapshot reads as a user who may not write the file's folder.
QString itemsOfAsAnotherUser(const QString& path, bool* skipped)
{
    *skipped = false;
    if (::geteuid() != 0) {
        const QString folder = QFileInfo(path).absolutePath();
        ::chmod(QFile::encodeName(folder).constData(), 0555);
        const QString items = itemsOf(path);
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        return items;
    }
    const testsupport::NobodyRun run
        = testsupport::RunAsNobody(kSnapshotVariable, path, QStringLiteral("SqliteFileSnapshot.*"));
    if (!run.finished)
        return QStringLiteral("(the child did not end)");
    *skipped = run.skipped;
    // What it read is the last line it printed.
    return QString::fromUtf8(run.output).trimmed().split(QLatin1Char('\n')).last();
}

void exec(sqlite3* db, const char* sql)
{
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK)
        ADD_FAILURE() << sql << ": " << (error ? error : "");
    sqlite3_free(error);
}

}  // namespace

TEST(SqliteFileSnapshot, ReadsTheRecordsStillInTheLogBesideTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ::chmod(QFile::encodeName(dir.path()).constData(), 0755);
    const QString running = dir.filePath(QStringLiteral("running/Kestrova.db"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(running).absolutePath()));
    // The program, still running: two of its three items only in the log.
    sqlite3* program = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(running).constData(), &program), SQLITE_OK);
    exec(program, "CREATE TABLE Item (ItemNo VARCHAR(10)); INSERT INTO Item VALUES ('I001');");
    exec(program, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;");
    exec(program, "INSERT INTO Item VALUES ('I002'); INSERT INTO Item VALUES ('I003');");
    ASSERT_GT(QFileInfo(running + QStringLiteral("-wal")).size(), 0);

    // The file and its log, without the log's index, brought to a folder.
    const auto broughtTo = [&](const QString& folder) {
        const QString path = dir.filePath(folder + QStringLiteral("/Kestrova.db"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        ::chmod(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), 0755);
        QFile::copy(running, path);
        QFile::copy(running + QStringLiteral("-wal"), path + QStringLiteral("-wal"));
        return path;
    };
    const QString expected = QStringLiteral("I001,I002,I003");
    EXPECT_EQ(itemsOf(running).toStdString(), expected.toStdString()) << "beside the running program";
    EXPECT_EQ(itemsOf(broughtTo(QStringLiteral("brought"))).toStdString(), expected.toStdString())
        << "a log without its index";
    const QString readOnly = broughtTo(QStringLiteral("read-only"));
    bool skipped = false;
    const QString items = itemsOfAsAnotherUser(readOnly, &skipped);
    sqlite3_close(program);
    if (skipped)
        GTEST_SKIP() << "this process cannot take another user's rights";
    EXPECT_EQ(items.toStdString(), expected.toStdString()) << "a folder that may not be written";
    EXPECT_FALSE(QFileInfo::exists(readOnly + QStringLiteral("-shm")));
}
