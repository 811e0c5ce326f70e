// The start's update step on a server database: tables an update database
// file brings are made on the server with their rows, as on a file.
#include "ShellServerFolder.h"

#include "core/startup/Main.h"
#include "core/startup/sysGlobal.h"
#include "shell/ShellStartup.h"
#include "shell/frmCheckUpdate.h"
#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"
#include "platform/forms/FormRegistry.h"
#include "platform/vb/MsgBox.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Invoice and customer are already in the shipped schema, so only Note and Tag are new. The
// customer row must not reach the server. Note brings the harder cases: an auto-number, NULL
// values, defaults of two kinds, a unique index and an index whose name contains "s_".
const char* const kUpdate = R"(
CREATE TABLE Invoice (InvoiceId INTEGER PRIMARY KEY AUTOINCREMENT, InvoiceNo VARCHAR(20) COLLATE NOCASE);
CREATE TABLE customer (CUST_ID VARCHAR(10) COLLATE NOCASE NOT NULL, PRIMARY KEY (CUST_ID));
CREATE TABLE Note (
  NoteId INTEGER PRIMARY KEY AUTOINCREMENT,
  NoteNo VARCHAR(10) COLLATE NOCASE NOT NULL,
  NoteText VARCHAR(200) COLLATE NOCASE DEFAULT 'none',
  Amount CURRENCY DEFAULT 0
);
CREATE UNIQUE INDEX NoteNo ON Note (NoteNo);
CREATE INDEX Notes_byText ON Note (NoteText);
CREATE TABLE Tag (TagName VARCHAR(20) COLLATE NOCASE NOT NULL, PRIMARY KEY (TagName));
INSERT INTO Note (NoteNo, NoteText, Amount) VALUES ('N-1', 'บันทึกแรก', 1234.5), ('N-2', NULL, NULL);
INSERT INTO customer VALUES ('9999');
)";

// The server folder is held by pointer because it can be made only once a test server is known to
// exist. The destructor body clears the forms before the members go, so no form outlives the
// database it may be using.
class UpdateMergeServerTest : public ShellServerTest {
protected:
    void SetUp() override
    {
        ShellServerTest::SetUp();
        // GTEST_SKIP in the base returns from the base's SetUp alone. Without this check the code
        // below would go on and try to connect to a server that is not there.
        if (IsSkipped())
            return;
        folder = std::make_unique<ShellServerFolder>(
            QStringList{QStringLiteral("db/schema.sql"), QStringLiteral("db/seed.sql")});
        QDir(folder->path()).mkdir(QStringLiteral("Update"));
        gUpdateDone = 0;
    }
    ~UpdateMergeServerTest() override { forms::FormRegistry::instance().clear(); }

    QString updatePath() const { return folder->path() + kUpdateDatabasePath; }
    void makeUpdate(const QString& sql) const { TestDatabase::runOn(updatePath(), sql); }
    // Give the name in lower case: PostgreSQL folds unquoted names, and the comparison with
    // tablename is exact.
    QString indexesOf(const QString& table) const
    {
        return folder->scalar(QStringLiteral("SELECT string_agg(indexname, ',' ORDER BY indexname) FROM pg_indexes "
                                             "WHERE schemaname = current_schema() AND tablename = '%1'")
                                  .arg(table));
    }
    // pg_class lists tables, indexes and sequences alike, so a count of 0 means that nothing of
    // that name is left, whatever its kind. The name must be given as PostgreSQL stores it.
    QString relations(const QString& name) const
    {
        return folder->scalar(QStringLiteral("SELECT count(*) FROM pg_class WHERE relname = '%1' "
                                             "AND relnamespace = current_schema()::regnamespace")
                                  .arg(name));
    }

    std::unique_ptr<ShellServerFolder> folder;
    vb::ScriptedMsgBox boxes;
};

}  // namespace

TEST_F(UpdateMergeServerTest, NewTablesAreMadeWithTheirRowsAndTheUpdateFileGoes)
{
    makeUpdate(QString::fromUtf8(kUpdate));
    EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
    EXPECT_EQ(gUpdateDone, -1);
    EXPECT_TRUE(boxes.shown().empty()) << (boxes.shown().empty() ? "" : boxes.last().prompt.toStdString());
    EXPECT_FALSE(QFile::exists(updatePath()));

    // The Currency value 1234.5 comes back with four decimals as 1234.5000. NULLs are shown as
    // "-", since one NULL would make the whole joined row NULL and string_agg would drop it
    // without a trace.
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT string_agg(noteno || '=' || coalesce(notetext, '-') || '=' "
                                            "|| coalesce(amount::text, '-'), ';' ORDER BY noteid) FROM note")),
              QStringLiteral("N-1=บันทึกแรก=1234.5000;N-2=-=-"));
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT count(*) FROM tag")), QStringLiteral("0"));
    // A Currency column keeps its default, a text column's stays behind;
    // an index with "s_" in its name is left out.
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT column_default FROM information_schema.columns "
                                            "WHERE table_name = 'note' AND column_name = 'amount'")),
              QStringLiteral("0"));
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT count(column_default) FROM information_schema.columns "
                                            "WHERE table_name = 'note' AND column_name = 'notetext'")),
              QStringLiteral("0"));
    // Only the primary key's index and the unique one arrive; notes_bytext is the one left out.
    EXPECT_EQ(indexesOf(QStringLiteral("note")), QStringLiteral("note_pkey,noteno"));
    // The tables it had are not touched.
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT count(*) FROM customer")), QStringLiteral("0"));

    // The merged table is the program's like any other: its auto-number goes
    // on after the copied rows and its text ignores letter case.
    folder->openConnection();
    // The copied rows hold the numbers 1 and 2, so this one must get 3. A sequence still at its
    // start would hand out 1 and break the primary key.
    gConnection->Execute(QStringLiteral("INSERT INTO Note (NoteNo) VALUES ('N-3')"));
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT noteid FROM note WHERE noteno = 'N-3'")), QStringLiteral("3"));
    // 'n-3' differs from 'N-3' only by case, so the unique index on NoteNo has to refuse it.
    EXPECT_ANY_THROW(gConnection->Execute(QStringLiteral("INSERT INTO Note (NoteNo) VALUES ('n-3')")));
    gConnection->Close();
}

// Drives the window directly instead of through CheckDatabaseUpdate, so that its captions,
// progress bar and list of created tables can be read before it is unloaded.
TEST_F(UpdateMergeServerTest, TheWindowShowsItsStepsAndProgress)
{
    makeUpdate(QString::fromUtf8(kUpdate));
    auto entries = [](const QString& connectionString) {
        ado::Connection c;
        c.Open(connectionString);
        return int(ado::Catalog(c).entries().size());
    };
    // Both counts are taken before the merge, which adds tables and would change the server's
    // number.
    const int o = entries(folder->connectionString());
    const int n = entries(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + updatePath());
    auto& window = forms::Default<frmCheckUpdate>();
    window.Show();
    window.checkDatabase();
    EXPECT_EQ(window.final, -1);
    EXPECT_EQ(window.CreatedTables(), (QStringList{QStringLiteral("Note"), QStringLiteral("Tag")}));
    // The bar's length is o for the current database, twice n for the update, and the surplus when
    // the update has more entries. With o = 40 and n = 6 that is 40 + 12 + 0 = 52; with o = 4 and
    // n = 6 it is 4 + 12 + 2 = 18.
    EXPECT_EQ(int(window.ProgressBar1.Max()), o + 2 * n + (n > o ? n - o : 0));
    EXPECT_EQ(window.LblMessage.Caption(), QStringLiteral("completed..."));
    EXPECT_EQ(window.LblCount.Caption(), QStringLiteral("100 % "));
    forms::Unload(window);
}

// A table counts as present by its name alone: these two have other columns than the shipped ones,
// yet they are neither altered nor reported. With nothing left to make, the update is complete and
// its file goes.
TEST_F(UpdateMergeServerTest, AnUpdateWhoseTablesAllExistCompletesWithoutChanges)
{
    makeUpdate(QStringLiteral("CREATE TABLE Invoice (InvoiceId INTEGER PRIMARY KEY, InvoiceNo VARCHAR(20));"
                              "CREATE TABLE LOGIN (USERNAME VARCHAR(15));"));
    const QString before = folder->schemaText();
    EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(QFile::exists(updatePath()));
    EXPECT_EQ(folder->schemaText(), before);
}

// Tables and indexes share one set of names in a PostgreSQL schema, so table InvoiceNo cannot be
// made beside the index invoiceno. Table Code]1 can be made, but 'a' and 'A' then clash in its
// unique index, and the table has to go again along with its rows.
TEST_F(UpdateMergeServerTest, ATableThatCannotBeMadeOrFilledIsLeftOutWholeForTheNextStart)
{
    // "InvoiceNo" names an index of the current database; the codes are
    // unique in the update only by letter case, which the new table ignores.
    makeUpdate(QString::fromUtf8(kUpdate)
               + QStringLiteral("CREATE TABLE InvoiceNo (X LONG);"
                                "CREATE TABLE \"Code]1\" (Code VARCHAR(10) COLLATE NOCASE);"
                                "CREATE UNIQUE INDEX OddKey ON \"Code]1\" (Code COLLATE BINARY);"
                                "INSERT INTO \"Code]1\" VALUES ('a'), ('A');"));
    // True although two tables failed: the start may go on, and the file that stays behind is what
    // brings the merge back next time.
    EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
    EXPECT_TRUE(QFile::exists(updatePath()));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().prompt.contains(QStringLiteral("InvoiceNo: "))) << boxes.last().prompt.toStdString();
    EXPECT_TRUE(boxes.last().prompt.contains(QStringLiteral("Code]1: "))) << boxes.last().prompt.toStdString();
    // The others are in; nothing of the failed ones is.
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT count(*) FROM note")), QStringLiteral("2"));
    // The name still belongs to the index, so the failed table has not replaced it.
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT relkind FROM pg_class WHERE relname = 'invoiceno'")),
              QStringLiteral("i"));
    EXPECT_EQ(relations(QStringLiteral("code]1")), QStringLiteral("0"));

    // Once the update file is put right, the next start completes it.
    makeUpdate(QStringLiteral("DROP TABLE InvoiceNo; DELETE FROM \"Code]1\" WHERE Code = 'A' COLLATE BINARY"));
    // The DELETE above compares in binary because the column's own NOCASE would match 'a' as well
    // and leave the table empty.
    EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
    // Still the one message from the first start, as boxes is not cleared in between.
    EXPECT_EQ(boxes.shown().size(), 1u);
    EXPECT_FALSE(QFile::exists(updatePath()));
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT string_agg(code, ',') FROM \"code]1\"")), QStringLiteral("a"));
    // Note was finished the first time and is now skipped as existing; copying it again would fail
    // or double its two rows.
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT count(*) FROM note")), QStringLiteral("2"));
}

// With no column besides the auto-number, a copy that left that column to the server would have
// none to name in its INSERT. The three rows must still arrive, with their numbers 1, 2 and 3.
TEST_F(UpdateMergeServerTest, ATableOfNothingButAnAutoNumberGetsItsRows)
{
    makeUpdate(QStringLiteral("CREATE TABLE OnlyId (Id INTEGER PRIMARY KEY AUTOINCREMENT);"
                              "INSERT INTO OnlyId DEFAULT VALUES; INSERT INTO OnlyId DEFAULT VALUES;"
                              "INSERT INTO OnlyId DEFAULT VALUES;"));
    EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
    EXPECT_TRUE(boxes.shown().empty()) << (boxes.shown().empty() ? "" : boxes.last().prompt.toStdString());
    EXPECT_FALSE(QFile::exists(updatePath()));
    EXPECT_EQ(folder->scalar(QStringLiteral("SELECT string_agg(id::text, ',' ORDER BY id) FROM onlyid")),
              QStringLiteral("1,2,3"));
}
