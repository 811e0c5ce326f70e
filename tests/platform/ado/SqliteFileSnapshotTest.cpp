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
#include <optional>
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

// The copy in the temporary folder that a log beside the file makes it
// read from goes again, and its end says so: closed after reading, or
// failed on a damaged file after the copy was made.
TEST(SqliteFileSnapshot, TheCopyItReadsFromGoesAndItsEndSaysSo)
{
    QTemporaryDir dir;
    QTemporaryDir temporary;
    // The temporary folder of the test's own, the process's back after it.
    struct TemporaryFolder {
        explicit TemporaryFolder(const QString& folder)
            : saved(qEnvironmentVariableIsSet("TMPDIR") ? std::optional(qgetenv("TMPDIR")) : std::nullopt)
        {
            qputenv("TMPDIR", QFile::encodeName(folder));
        }
        ~TemporaryFolder()
        {
            if (saved)
                qputenv("TMPDIR", *saved);
            else
                qunsetenv("TMPDIR");
        }
        std::optional<QByteArray> saved;
    } const ownFolder(temporary.path());
    const auto left = [&] { return QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); };
    // A file whose last records are in its log, as a crash leaves it.
    const auto withLog = [&](const QString& name) {
        const QString running = dir.filePath(QStringLiteral("running-") + name);
        sqlite3* program = nullptr;
        EXPECT_EQ(sqlite3_open(QFile::encodeName(running).constData(), &program), SQLITE_OK);
        exec(program, "CREATE TABLE Item (ItemNo VARCHAR(10), Name TEXT);"
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                      "INSERT INTO Item SELECT printf('I%03d', i), printf('%.100c', 'x') FROM n;");
        exec(program, "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; INSERT INTO Item VALUES ('I999', '');");
        const QString path = dir.filePath(name);
        QFile::copy(running, path);
        QFile::copy(running + QStringLiteral("-wal"), path + QStringLiteral("-wal"));
        sqlite3_close(program);
        return path;
    };
    const QString copyOf = QStringLiteral("The copy of %1 made in %2/");

    const QString whole = withLog(QStringLiteral("whole.db"));
    {
        ado::SqliteFileSnapshot snapshot(whole);
        EXPECT_EQ(left().size(), 1);
        const QString said = snapshot.close();
        EXPECT_TRUE(said.startsWith(copyOf.arg(whole, temporary.path()))) << qPrintable(said);
        EXPECT_TRUE(said.endsWith(QLatin1String(" to read it was removed."))) << qPrintable(said);
        EXPECT_EQ(left(), QStringList());
        EXPECT_EQ(snapshot.close(), QString());
    }

    // A page of the file overwritten: the check after the copy refuses it.
    const QString damaged = withLog(QStringLiteral("damaged.db"));
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(2 * 4096));
        file.write(QByteArray(4096, '\xFF'));
    }
    const QString refused = itemsOf(damaged);
    EXPECT_TRUE(refused.contains(QLatin1String("is damaged"))) << qPrintable(refused);
    EXPECT_TRUE(refused.contains(copyOf.arg(damaged, temporary.path()))) << qPrintable(refused);
    EXPECT_EQ(left(), QStringList());
}
