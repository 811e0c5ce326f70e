// Database files the program must not write to: empty or damaged ones are
// refused at open, untouched, a crash's log and its index too; a read-only
// one in a read-only folder is read, and every write to it fails saying so.
#include "AdoTestDatabase.h"
#include "CrashLeftFile.h"

#include "platform/ado/Connection.h"
#include "platform/ado/DatabaseFile.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"

#include "NobodyChild.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

using namespace ado;

namespace {

const char* const kReadOnlyVariable = "KESTROVA_ADO_READ_ONLY_FILE";

QString initString(const QString& file)
{
    return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file;
}

// A database of several pages, made straight with SQLite.
void makeDatabase(const QString& path, const char* journalMode = "DELETE")
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    const QByteArray sql = QByteArray("PRAGMA journal_mode=") + journalMode
                           + "; CREATE TABLE Item (ItemNo VARCHAR(10) COLLATE NOCASE NOT NULL, "
                             "Note VARCHAR(250), PRIMARY KEY (ItemNo)); "
                             "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200) "
                             "INSERT INTO Item SELECT printf('I%03d', i), printf('%.200c', 'x') FROM n;";
    sqlite3_exec(db, sql.constData(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

std::string digestOf(const QString& path)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
}

QStringList sideFiles(const QString& path)
{
    QStringList found;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (QFileInfo::exists(path + QLatin1String(suffix)))
            found << path + QLatin1String(suffix);
    }
    return found;
}

// Reads and tries to write the database at `path`; returns what went wrong
// (empty when everything behaved).
QString readAndTryToWrite(const QString& path)
{
    QStringList faults;
    try {
        Connection connection;
        connection.Open(initString(path));
        Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Item ORDER BY ItemNo"), connection, adOpenKeyset, adLockOptimistic);
        if (rs.RecordCount() != 200)
            faults << QStringLiteral("read %1 rows").arg(rs.RecordCount());
        auto expectReadOnly = [&](const char* step, const std::function<void()>& write) {
            QString description;
            const int number = errorNumberOf(write, &description);
            if (number != AdoErr::ProviderFailure || !description.contains(QLatin1String("read-only"))
                || !description.contains(path))
                faults << QStringLiteral("%1: %2 %3").arg(QLatin1String(step)).arg(number).arg(description);
        };
        expectReadOnly("Execute", [&] { connection.Execute(QStringLiteral("DELETE FROM Item")); });
        expectReadOnly("Update", [&] {
            rs.setValue(QStringLiteral("Note"), QStringLiteral("changed"));
            rs.Update();
        });
        rs.CancelUpdate();
        expectReadOnly("transaction", [&] {
            connection.BeginTrans();
            connection.Execute(QStringLiteral("INSERT INTO Item (ItemNo) VALUES ('new')"));
        });
        if (rs.value(QStringLiteral("ItemNo")) != vb::Variant(QStringLiteral("I001")))
            faults << QStringLiteral("the first row is not I001");
    } catch (const std::exception& e) {
        faults << QString::fromUtf8(e.what());
    }
    return faults.join(QStringLiteral("; "));
}

// Another copy of this binary, run as a user without rights to the file,
// reads it and tries to write it, before any test runs.
class ReadOnlyChildEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const QString path = qEnvironmentVariable(kReadOnlyVariable);
        if (path.isEmpty())
            return;
        const QString faults = readAndTryToWrite(path);
        std::fprintf(stderr, "%s\n", faults.toUtf8().constData());
        std::fflush(stderr);
        _exit(faults.isEmpty() ? 0 : 1);
    }
};

const auto* const kReadOnlyChild = ::testing::AddGlobalTestEnvironment(new ReadOnlyChildEnvironment);


}  // namespace

TEST(DatabaseFile, AnEmptyOrDamagedFileIsRefusedNamingItAndIsNotWritten)
{
    QTemporaryDir dir;
    struct Case {
        const char* file;
        std::function<void(const QString&)> make;
        FailureMeaning meaning;
    };
    const Case cases[] = {
        {"Empty.db",
         [](const QString& path) {
             QFile file(path);
             file.open(QIODevice::WriteOnly);
         },
         FailureMeaning::DatabaseFileEmpty},
        {"PageOverwritten.db",
         [](const QString& path) {
             makeDatabase(path);
             QFile file(path);
             file.open(QIODevice::ReadWrite);
             file.seek(4096 * 3);
             file.write(QByteArray(4096, '\x5A'));
         },
         FailureMeaning::DatabaseFileDamaged},
        {"Truncated.db",
         [](const QString& path) {
             makeDatabase(path);
             QFile::resize(path, 4096 * 3);
         },
         FailureMeaning::DatabaseFileDamaged},
        {"WalTruncated.db",
         [](const QString& path) {
             makeDatabase(path, "WAL");
             QFile::resize(path, 4096 * 4);
         },
         FailureMeaning::DatabaseFileDamaged},
        {"Junk.db",
         [](const QString& path) {
             QFile file(path);
             file.open(QIODevice::WriteOnly);
             file.write(QByteArray(4096, 'x'));
         },
         FailureMeaning::NotADatabaseFile},
        {"Old.mdb",
         [](const QString& path) {
             QFile file(path);
             file.open(QIODevice::WriteOnly);
             file.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00\x01\x00\x00\x00", 24));
         },
         FailureMeaning::DatabaseFileOldFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = dir.filePath(QLatin1String(c.file));
        c.make(path);
        const std::string before = digestOf(path);
        const qint64 size = QFileInfo(path).size();
        Connection connection;
        std::optional<vb::Error> refusal;
        try {
            connection.Open(initString(path));
        } catch (const vb::Error& e) {
            refusal = e;
        }
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->number(), AdoErr::ProviderFailure);
        EXPECT_EQ(MeaningOf(*refusal), c.meaning) << refusal->description().toStdString();
        EXPECT_EQ(DatabaseOf(*refusal).database, path) << refusal->description().toStdString();
        EXPECT_EQ(connection.State(), adStateClosed);
        EXPECT_EQ(digestOf(path), before);
        EXPECT_EQ(QFileInfo(path).size(), size);
        EXPECT_TRUE(sideFiles(path).isEmpty()) << sideFiles(path).join(QLatin1Char(' ')).toStdString();
    }
}

TEST(DatabaseFile, AReadOnlyDatabaseInAReadOnlyFolderIsReadAndRefusesEveryWrite)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("readonly"));
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/Kestrova.db");
    makeDatabase(path);
    {
        // Used by the program once, the file is in WAL mode, closed cleanly.
        Connection connection;
        connection.Open(initString(path));
    }
    ASSERT_TRUE(sideFiles(path).isEmpty());
    sqlite3* raw = nullptr;
    sqlite3_open(path.toUtf8().constData(), &raw);
    sqlite3_stmt* mode = nullptr;
    sqlite3_prepare_v2(raw, "PRAGMA journal_mode", -1, &mode, nullptr);
    sqlite3_step(mode);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal");
    sqlite3_finalize(mode);
    sqlite3_close(raw);

    const std::string before = digestOf(path);
    ::chmod(dir.path().toUtf8().constData(), 0755);
    ::chmod(path.toUtf8().constData(), 0444);
    ::chmod(folder.toUtf8().constData(), 0555);
    struct Restore {
        QString folder;
        ~Restore() { ::chmod(folder.toUtf8().constData(), 0755); }
    } restore{folder};

    if (::geteuid() != 0) {
        EXPECT_EQ(readAndTryToWrite(path).toStdString(), "");
    } else {
        // The file's rights do not bind the administrator: the check runs in
        // a copy of this binary that has given up its rights first.
        const testsupport::NobodyRun run = testsupport::RunAsNobody(
            kReadOnlyVariable, path, QStringLiteral("DataLink.ThePasswordIsNeverHandedOut"));
        ASSERT_TRUE(run.finished);
        if (run.skipped)
            GTEST_SKIP() << "this process cannot take another user's rights";
        EXPECT_EQ(run.exitCode, 0) << run.errors.toStdString();
    }
    EXPECT_EQ(digestOf(path), before);
    EXPECT_TRUE(sideFiles(path).isEmpty()) << sideFiles(path).join(QLatin1Char(' ')).toStdString();
}

// A file counts as held open while an SQLite connection, this process's own
// too, has it: in WAL mode for as long as it is open, in another journal
// mode while it is in a transaction. Looking drops none of its locks. The
// side files it would leave at a program's end, without it, are no hold.
TEST(DatabaseFile, TellsAFileAConnectionHoldsFromOneLeftBehind)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        const char* journalMode;
        const char* statement;
    } cases[] = {
        {"WAL, between two reads", "WAL", "SELECT count(*) FROM Item"},
        {"a rollback journal, in a transaction", "DELETE", "BEGIN; UPDATE Item SET Note = 'changed'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QLatin1String(c.journalMode) + QStringLiteral(".db"));
        makeDatabase(path, c.journalMode);
        EXPECT_FALSE(DatabaseFile::heldOpen(path));
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, c.statement, nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_TRUE(DatabaseFile::heldOpen(path));
        EXPECT_TRUE(DatabaseFile::heldOpen(path)) << "the first look let go of the connection's locks";
        // The file and its side files as they are now, without the connection.
        const QString left = dir.filePath(QLatin1String(c.journalMode) + QStringLiteral("-left.db"));
        for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
            if (QFileInfo::exists(path + suffix)) {
                ASSERT_TRUE(QFile::copy(path + suffix, left + suffix));
            }
        }
        EXPECT_FALSE(sideFiles(left).isEmpty());
        EXPECT_FALSE(DatabaseFile::heldOpen(left));
        sqlite3_close(db);
        EXPECT_FALSE(DatabaseFile::heldOpen(path));
    }
}

namespace {

// What opening the file through a connection raised; nothing when it opened.
std::optional<vb::Error> refusalOf(Connection& connection, const QString& path)
{
    try {
        connection.Open(initString(path));
    } catch (const vb::Error& e) {
        return e;
    }
    return std::nullopt;
}

}  // namespace

// A file a power cut left with its newest records only in its log: one with
// a page overwritten or cut to half is refused as damaged, and it, its log
// and the log's index keep every byte, nothing made or removed beside them
// (the check before the handle writes nothing, nor does its end). Whole,
// the same file opens with the log's records.
TEST(DatabaseFile, AFileACrashLeftIsCheckedWithoutWritingAndOpensWhenWhole)
{
    const auto zeroPage = [](const QString& path) { testsupport::ZeroATablePage(path); };
    const auto cutInHalf = [](const QString& path) { QFile::resize(path, QFileInfo(path).size() / 2); };
    const struct {
        const char* name;
        bool withIndex;  // the log's "-shm" still beside it
        std::function<void(const QString&)> spoil;  // none for a whole file
    } cases[] = {
        {"a page overwritten with zeros", true, zeroPage},
        {"the first page overwritten with zeros", true, [](const QString& path) { testsupport::ZeroTheFirstPage(path); }},
        {"a page overwritten, the log without its index", false, zeroPage},
        {"cut to half", true, cutInHalf},
        {"whole", true, nullptr},
        {"whole, the log without its index", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Kestrova.db"));
        makeDatabase(path, "WAL");
        testsupport::LeaveInLogAsACrash(path, QStringLiteral("INSERT INTO Item VALUES ('Z999', 'newest')"));
        if (!c.withIndex) {
            ASSERT_TRUE(QFile::remove(path + QStringLiteral("-shm")));
        }
        if (c.spoil)
            c.spoil(path);
        const std::map<QString, QByteArray> before = testsupport::FilesBeside(path);

        Connection connection;
        const std::optional<vb::Error> refusal = refusalOf(connection, path);
        if (!c.spoil) {
            ASSERT_FALSE(refusal) << refusal->description().toStdString();
            Recordset newest;
            newest.Open(QStringLiteral("SELECT Note FROM Item WHERE ItemNo = 'Z999'"), connection);
            EXPECT_EQ(newest.value(QStringLiteral("Note")), vb::Variant(QStringLiteral("newest")));
            continue;
        }
        ASSERT_TRUE(refusal);
        EXPECT_EQ(MeaningOf(*refusal), FailureMeaning::DatabaseFileDamaged) << refusal->description().toStdString();
        EXPECT_EQ(DatabaseOf(*refusal).database, path);
        EXPECT_EQ(connection.State(), adStateClosed);
        EXPECT_TRUE(testsupport::SameFiles(before, testsupport::FilesBeside(path)));
    }
}

// A file another program has open is checked through that program's side
// files, never from a copy that its writes could tear: a page of it
// overwritten is found, and neither the file nor its log is written.
TEST(DatabaseFile, AFileAnotherConnectionHoldsIsCheckedInPlaceAndNotWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kestrova.db"));
    makeDatabase(path, "WAL");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA wal_autocheckpoint=0; INSERT INTO Item VALUES ('Z999', 'newest')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    testsupport::ZeroATablePage(path);
    const std::string file = digestOf(path);
    const std::string log = digestOf(path + QStringLiteral("-wal"));

    Connection connection;
    const std::optional<vb::Error> refusal = refusalOf(connection, path);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(MeaningOf(*refusal), FailureMeaning::DatabaseFileDamaged) << refusal->description().toStdString();
    EXPECT_EQ(digestOf(path), file);
    EXPECT_EQ(digestOf(path + QStringLiteral("-wal")), log);
    // The holder's end writes nothing back either.
    sqlite3_db_config(holder, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_close(holder);
}
