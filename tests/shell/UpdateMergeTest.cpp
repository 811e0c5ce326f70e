// The start's update step: tables an update database brings are made in
// the current database, a file or a server's, with their rows; the update
// file goes only after a complete merge.
#include "ShellTestFolder.h"

#include "core/startup/Main.h"
#include "core/globals/sysGlobal.h"
#include "core/messages/modTrace.h"
#include "shell/windows/ShellStartup.h"
#include "shell/windows/frmCheckUpdate.h"
#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"
#include "platform/forms/FormRegistry.h"
#include "platform/os/Files.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

// Two new tables beside one the current database has, and one it has under
// another letter case.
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

// Gives an empty array both for an empty file and for one that cannot be opened, so a caller that
// compares contents should also know that the file is there.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The current database on either engine; the update database is a file.
class UpdateMergeTest : public ::testing::TestWithParam<TestEngine> {
protected:
    // The engine check runs before a folder is made for that engine. SQLite creates a missing file
    // but not a missing folder, so Update has to exist before makeUpdate can write into it.
    // gUpdateDone is a global that outlives each test, hence the reset to 0.
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        folder = std::make_unique<ShellTestFolder>(GetParam());
        QDir(folder->path()).mkdir(QStringLiteral("Update"));
        gUpdateDone = 0;
    }
    // The destructor's body runs before the members are destroyed, so the forms go while the
    // folder and the scripted boxes still exist.
    ~UpdateMergeTest() override { forms::FormRegistry::instance().clear(); }

    QString updatePath() const { return folder->path() + kUpdateDatabasePath; }
    // Runs the SQL on the update file in place. A second call on a file that a failed merge left
    // behind changes that file rather than starting anew; the tests that "put right" an update
    // depend on this.
    void makeUpdate(const QString& sql) const { ShellTestFolder::runOn(updatePath(), sql); }
    // Counts the catalog's entries over a connection of its own, for either database. The progress
    // test works out the bar's expected maximum from these counts.
    int entryCount(const QString& connectionString) const
    {
        ado::Connection c;
        c.Open(connectionString);
        return int(ado::Catalog(c).entries().size());
    }
    // The first value of the query of the current database's engine (a
    // server's when `postgres` is given, else the same SQL).
    QString scalar(const char* sqlite, const char* postgres = nullptr) const
    {
        // With no second argument both engines get the same text, so such SQL must be valid on
        // each. Queries on the engine's own catalog need both forms.
        return folder->scalar(QString::fromUtf8(GetParam() == TestEngine::Postgres && postgres ? postgres : sqlite));
    }
    // The value the engine writes.
    QString value(const char* sqlite, const char* postgres) const
    {
        return QString::fromUtf8(GetParam() == TestEngine::Postgres ? postgres : sqlite);
    }

    // Held by pointer because the folder can only be made in SetUp, once the engine is known to be
    // there.
    std::unique_ptr<ShellTestFolder> folder;
    // Records each message box and answers it, so that no test waits for a user. shown() grows
    // over the whole test unless it is cleared, which is why later checks compare its size with a
    // running total.
    vb::ScriptedMsgBox boxes;
};

}  // namespace

// The complete merge from end to end. Of the four tables in kUpdate, Invoice and customer are
// already in the current database, the second as Customer, so Note and Tag are the ones to be
// made.
TEST_P(UpdateMergeTest, NewTablesAreMadeWithTheirRowsAndTheUpdateFileGoes)
{
    makeUpdate(QString::fromUtf8(kUpdate));
    // True also comes back in the tests where the merge fails, and gUpdateDone is -1 there too.
    // What tells a complete merge apart is that no box was shown and the update file is gone.
    EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
    EXPECT_EQ(gUpdateDone, -1);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FALSE(QFile::exists(updatePath()));
    EXPECT_FALSE(forms::FormRegistry::instance().loadedForms().size() > 0);

    // A null joined with || makes the whole text null and the aggregate would skip that row, so
    // nulls are written as "-". Row N-2 must read "N-2=-=-": its nulls were inserted explicitly
    // and must not turn into the update's defaults 'none' and 0. The server writes the amount with
    // four decimals, 1234.5000.
    EXPECT_EQ(scalar("SELECT group_concat(NoteNo || '=' || ifnull(NoteText, '-') || '='"
                     " || ifnull(Amount, '-'), ';') FROM Note",
                     "SELECT string_agg(noteno || '=' || coalesce(notetext, '-') || '=' "
                     "|| coalesce(amount::text, '-'), ';' ORDER BY noteid) FROM note"),
              value("N-1=บันทึกแรก=1234.5;N-2=-=-", "N-1=บันทึกแรก=1234.5000;N-2=-=-"));
    // Tag has no rows in the update, yet the table itself must be made; the query would fail
    // without it.
    EXPECT_EQ(scalar("SELECT count(*) FROM Tag"), QStringLiteral("0"));
    // A Currency column keeps its default, a text column's stays behind;
    // an index with "s_" in its name is left out.
    EXPECT_EQ(scalar("SELECT dflt_value FROM pragma_table_info('Note') WHERE name = 'Amount'",
                     "SELECT column_default FROM information_schema.columns "
                     "WHERE table_schema = current_schema() AND table_name = 'note' AND column_name = 'amount'"),
              QStringLiteral("0"));
    // The update gives NoteText the default 'none'. An empty result here means the new column has
    // no default; Qt treats a null and an empty string as equal, so either one passes.
    EXPECT_EQ(scalar("SELECT dflt_value FROM pragma_table_info('Note') WHERE name = 'NoteText'",
                     "SELECT column_default FROM information_schema.columns "
                     "WHERE table_schema = current_schema() AND table_name = 'note' AND column_name = 'notetext'"),
              QString());
    // The update has two indexes on Note, NoteNo and Notes_byText. The filters take out the
    // indexes the engines make themselves, so that just the copied ones are compared, and NoteNo
    // alone must remain.
    EXPECT_EQ(scalar("SELECT group_concat(name) FROM sqlite_schema WHERE type = 'index' "
                     "AND tbl_name = 'Note' AND name NOT LIKE 'sqlite%'",
                     "SELECT string_agg(indexname, ',') FROM pg_indexes WHERE schemaname = current_schema() "
                     "AND tablename = 'note' AND indexname <> 'note_pkey'"),
              value("NoteNo", "noteno"));
    // The tables it had are not touched.
    EXPECT_EQ(scalar("SELECT count(*) FROM Customer"), QStringLiteral("0"));

    // The merged table is the program's like any other: its auto-number
    // goes on after the copied rows, its text ignores letter case.
    folder->openConnection();
    // The copied rows hold the numbers 1 and 2, so this one must get 3. A counter still at its
    // start would give 1 and collide with the primary key. The 'n-3' that follows must be refused
    // by the copied unique index, because it equals 'N-3' when letter case is ignored.
    gConnection->Execute(QStringLiteral("INSERT INTO Note (NoteNo) VALUES ('N-3')"));
    EXPECT_EQ(scalar("SELECT NoteId FROM Note WHERE NoteNo = 'N-3'"), QStringLiteral("3"));
    EXPECT_ANY_THROW(gConnection->Execute(QStringLiteral("INSERT INTO Note (NoteNo) VALUES ('n-3')")));
}

TEST_P(UpdateMergeTest, TheWindowShowsItsStepsAndProgress)
{
    makeUpdate(QString::fromUtf8(kUpdate));
    // Both counts are taken before the merge, since the tables it makes would add entries to the
    // current database.
    const int o = entryCount(folder->connectionString());
    const int n = entryCount(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + updatePath());
    auto& window = forms::Default<frmCheckUpdate>();
    window.Show();
    EXPECT_EQ(window.LblCount.Caption(), QStringLiteral("0 % "));
    EXPECT_TRUE(window.Topmost());
    // Called on the window directly instead of through CheckDatabaseUpdate, so that the window
    // stays loaded and its labels, bar and list can still be read afterwards.
    window.checkDatabase();
    EXPECT_EQ(window.final, -1);
    // Invoice and customer are missing from the list because tables that already exist are passed
    // over, whatever the letter case of their names.
    EXPECT_EQ(window.CreatedTables(), (QStringList{QStringLiteral("Note"), QStringLiteral("Tag")}));
    // The maximum is the current database's entries, twice the update's, and the surplus if the
    // update has more. With o = 10 and n = 6 that is 10 + 12 + 0 = 22; with o = 10 and n = 12 it
    // is 10 + 24 + 2 = 36.
    EXPECT_EQ(int(window.ProgressBar1.Max()), o + 2 * n + (n > o ? n - o : 0));
    EXPECT_EQ(window.LblMessage.Caption(), QStringLiteral("completed..."));
    forms::Unload(window);
}

// The update file is only read: every byte of it stays (its journal mode
// too), and nothing is made beside it.
TEST_P(UpdateMergeTest, TheMergeLeavesTheUpdateFileAsItWas)
{
    makeUpdate(QString::fromUtf8(kUpdate));
    const QByteArray before = fileBytes(updatePath());
    const QDir updateFolder = QFileInfo(updatePath()).absoluteDir();
    auto& window = forms::Default<frmCheckUpdate>();
    window.Show();
    // checkDatabase merges but does not delete the file. CheckDatabaseUpdate would remove it after
    // a complete merge and leave nothing to compare.
    window.checkDatabase();
    EXPECT_EQ(window.final, -1);
    // Unloaded before the bytes are read again, so a write made while the window closes would be
    // noticed too.
    forms::Unload(window);
    EXPECT_EQ(scalar("SELECT count(*) FROM Note"), QStringLiteral("2"));
    const QByteArray after = fileBytes(updatePath());
    // The sizes are compared first because at(i) must stay within both arrays. The loop then stops
    // at the first difference and names its position, which is easier to use than two unequal
    // blobs.
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        ASSERT_EQ(after.at(i), before.at(i)) << "byte " << i;
    // Hidden entries are listed as well, so a journal or any other side file left next to the
    // database fails the test.
    EXPECT_EQ(updateFolder.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Kestrova.MDB")});
}

TEST_P(UpdateMergeTest, AnUpdateWhoseTablesAllExistCompletesWithoutChanges)
{
    // This LOGIN has a single column, and still counts as existing: the name decides, and the
    // columns of the two tables are not merged.
    makeUpdate(QStringLiteral("CREATE TABLE Invoice (InvoiceId INTEGER PRIMARY KEY, InvoiceNo VARCHAR(20));"
                              "CREATE TABLE LOGIN (USERNAME VARCHAR(15));"));
    const QString before = folder->schemaText();
    auto& window = forms::Default<frmCheckUpdate>();
    window.Show();
    window.checkDatabase();
    EXPECT_EQ(window.final, -1);
    EXPECT_TRUE(window.CreatedTables().isEmpty());
    EXPECT_EQ(window.LblMessage.Caption(), QStringLiteral("completed..."));
    // The bar has to reach its end even when no table was made.
    EXPECT_EQ(window.LblCount.Caption(), QStringLiteral("100 % "));
    EXPECT_EQ(folder->schemaText(), before);
}

TEST_P(UpdateMergeTest, ATableThatCannotBeMadeLeavesTheMergeIncompleteAndTheFileForTheNextStart)
{
    // "InvoiceNo" names an index of the current database.
    makeUpdate(QString::fromUtf8(kUpdate) + QStringLiteral("CREATE TABLE InvoiceNo (X LONG);"));
    // Tables and indexes share one set of names in SQLite, and within a schema in PostgreSQL, so
    // the new table InvoiceNo collides with the index. The start still reports True; the failure
    // shows in the box and in the file that stays.
    EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
    EXPECT_EQ(gUpdateDone, -1);
    EXPECT_TRUE(QFile::exists(updatePath()));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().prompt.contains(QStringLiteral("InvoiceNo: "))) << boxes.last().prompt.toStdString();
    // The others are in; nothing of the failed one is.
    EXPECT_EQ(scalar("SELECT count(*) FROM Note"), QStringLiteral("2"));
    // The name must still belong to the index, which shows that the failed table neither replaced
    // it nor left a part behind. The server keeps unquoted names in lower case, hence 'invoiceno'.
    EXPECT_EQ(scalar("SELECT type FROM sqlite_schema WHERE name = 'InvoiceNo'",
                     "SELECT CASE relkind WHEN 'i' THEN 'index' ELSE relkind::text END FROM pg_class "
                     "WHERE relname = 'invoiceno' AND relnamespace = current_schema()::regnamespace"),
              QStringLiteral("index"));

    // Once the update file is put right, the next start completes it.
    makeUpdate(QStringLiteral("DROP TABLE InvoiceNo"));
    // On this second run Note and Tag already exist and are passed over, and the table that failed
    // is no longer in the update. The merge is therefore complete, the file goes, and the number
    // of boxes stays at 1.
    EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
    EXPECT_FALSE(QFile::exists(updatePath()));
    EXPECT_EQ(boxes.shown().size(), 1u);
}

TEST_P(UpdateMergeTest, ATableWhoseRowsCannotBeCopiedIsTakenAwayAgain)
{
    // Unique in the update only by letter case, which the new table ignores.
    makeUpdate(QStringLiteral("CREATE TABLE Code (Code VARCHAR(10) COLLATE NOCASE);"
                              "CREATE UNIQUE INDEX CodeKey ON Code (Code COLLATE BINARY);"
                              "INSERT INTO Code VALUES ('a'), ('A');"
                              "CREATE TABLE Fine (X LONG); INSERT INTO Fine VALUES (1);"));
    EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
    // One box for the whole merge: Code fails because 'a' and 'A' are the same key in the new
    // table, while Fine is made and filled regardless.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().prompt.contains(QStringLiteral("Code: ")));
    EXPECT_TRUE(QFile::exists(updatePath()));
    // The table itself could be made, and only its rows failed. It must be gone again, since the
    // next start would take a table left empty for one that already exists and never fill it.
    EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_schema WHERE name = 'Code'",
                     "SELECT count(*) FROM pg_class WHERE relname = 'code' "
                     "AND relnamespace = current_schema()::regnamespace"),
              QStringLiteral("0"));
    EXPECT_EQ(scalar("SELECT X FROM Fine"), QStringLiteral("1"));
}

TEST_P(UpdateMergeTest, AnUpdateFileThatCannotBeReadStopsTheMergeWithAThaiMessageAndTheStartGoesOn)
{
    // Each case makes an unusable file in its own way and names the wording expected for it, so
    // the two kinds of damage must be told apart in the message.
    const struct {
        const char* name;
        std::function<void(const QString&)> make;
        QString fault;  // what the message says of the file
    } cases[] = {
        {"no database",
         [](const QString& path) {
             // The 44 bytes are the literal's 43 characters and its ending zero; fifty times that
             // gives 2200 bytes, none of which form an SQLite header.
             os::WriteFileAtomically(path, QByteArray("this is no database at all, just some bytes", 44).repeated(50));
         },
         QStringLiteral("เสียหาย: ไม่ใช่ฐานข้อมูลที่โปรแกรมนี้เปิดได้")},
        {"cut to half",
         [](const QString& path) {
             // The query adds 400 tags of 103 characters each, three digits and a hundred x, about
             // 41,000 bytes in all. The file then spans many pages, so halving it leaves a proper
             // header at the front while pages that it counts on are missing.
             ShellTestFolder::runOn(path, QString::fromUtf8(kUpdate)
                                              + QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                                               "FROM n WHERE i < 400) INSERT INTO Tag SELECT "
                                                               "printf('%03d%.100c', i, 'x') FROM n;"));
             QFile::resize(path, QFileInfo(path).size() / 2);
         },
         QStringLiteral("เสียหาย: ข้อมูลบางส่วนในไฟล์ไม่ครบหรือถูกเขียนทับ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        // The file of the case before has to go first, because runOn would otherwise open those
        // damaged bytes instead of creating a new database.
        QFile::remove(updatePath());
        c.make(updatePath());
        const QString before = folder->schemaText();
        EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
        EXPECT_EQ(gUpdateDone, -1);
        ASSERT_EQ(boxes.shown().size(), 1u);
        // The mask keeps the icon part of the style and drops the buttons, which sit in the low
        // four bits: an exclamation with OK and Cancel is 49, and 49 & 0xF0 is 48, vbExclamation.
        EXPECT_EQ(boxes.last().style & 0xF0, vb::vbExclamation);
        const QString prompt = boxes.last().prompt;
        EXPECT_TRUE(prompt.contains(QStringLiteral("ไฟล์อัพเดท %1 %2 ฐานข้อมูลของบริษัทไม่ได้ถูกแก้ไข ")
                                        .arg(QDir::toNativeSeparators(updatePath()), c.fault)))
            << prompt.toStdString();
        // The engine's words stay in the trace.
        for (const char* word : {"database", "malformed", "damaged", "cannot"})
            EXPECT_FALSE(prompt.contains(QLatin1String(word))) << word << ": " << prompt.toStdString();
        EXPECT_TRUE(QFile::exists(updatePath()));
        // The message promises that the company's database was not changed, and this holds it to
        // that.
        EXPECT_EQ(folder->schemaText(), before);
        // The update window is gone.
        for (const forms::Form* f : forms::FormRegistry::instance().loadedForms())
            EXPECT_NE(f->Name(), QStringLiteral("frmCheckUpdate"));
    }
}

// A table whose definition in the update file holds a second statement is
// made in no form: the message says so in Thai, the second statement never
// ran, and the update's other tables are made.
TEST_P(UpdateMergeTest, ATableWhoseDefinitionHoldsMoreThanOneStatementIsLeftOutInThai)
{
    // In the update file the column's type is one quoted text, so SQLite takes the definition as a
    // single statement. Written out again without the quotes, the same text closes the CREATE
    // TABLE after LONG and begins a DROP TABLE.
    makeUpdate(QStringLiteral("CREATE TABLE INJ_T (X 'LONG); DROP TABLE LOGIN; --');"
                              "CREATE TABLE Fine (X LONG); INSERT INTO Fine VALUES (1);"));
    QStringList trace;
    // The listener holds a reference to the local trace list, so it must be taken off before the
    // test ends.
    SetTraceListener([&](qint16, const QString& text) { trace << text; });
    EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
    SetTraceListener({});
    ASSERT_EQ(boxes.shown().size(), 1u);
    const QString prompt = boxes.last().prompt;
    EXPECT_TRUE(prompt.contains(QStringLiteral("ตาราง INJ_T: เพิ่มจากไฟล์อัพเดทไม่ได้ เพราะคำสั่งสร้างตารางนี้จากไฟล์อัพเดท"
                                               "มีมากกว่าหนึ่งคำสั่ง")))
        << prompt.toStdString();
    // The refusal's own words are in the trace.
    EXPECT_TRUE(trace.join(QLatin1Char('\n')).contains(QLatin1String("INJ_T: Only one statement can run here")))
        << trace.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(prompt.contains(QStringLiteral("ตารางที่เพิ่มในฐานข้อมูลของบริษัทแล้ว: Fine"))) << prompt.toStdString();
    for (const char* word : {"statement", "DROP"})
        EXPECT_FALSE(prompt.contains(QLatin1String(word))) << word << ": " << prompt.toStdString();
    EXPECT_TRUE(QFile::exists(updatePath()));
    // A count gives "0" even for an empty table, so any text at all means LOGIN is still there.
    EXPECT_FALSE(scalar("SELECT count(*) FROM LOGIN").isEmpty()) << "LOGIN was dropped";
    EXPECT_EQ(scalar("SELECT X FROM Fine"), QStringLiteral("1"));
}

TEST_P(UpdateMergeTest, AnEmptyUpdateFileIsReportedAsADamagedUpdateNotADamagedDatabase)
{
    // SQLite accepts a file of zero bytes as a new, empty database, so opening it raises no error
    // by itself. The merge still has to report it as damaged and must not finish as if there were
    // no tables to add.
    QFile empty(updatePath());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
    EXPECT_EQ(gUpdateDone, -1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    const QString prompt = boxes.last().prompt;
    EXPECT_TRUE(prompt.contains(QStringLiteral("ไฟล์อัพเดท ") + QDir::toNativeSeparators(updatePath())
                                + QStringLiteral(" เสียหาย")))
        << prompt.toStdString();
    // The advice to restore a backup belongs to damage in the company's own database, and here
    // that database is sound.
    EXPECT_FALSE(prompt.contains(QStringLiteral("Restore the company's database"))) << prompt.toStdString();
    EXPECT_TRUE(QFile::exists(updatePath()));
}

TEST_P(UpdateMergeTest, ATableWithABracketInItsNameThatCannotBeFilledStaysForTheNextStart)
{
    // Rows unique in the update only by letter case, which the new table ignores.
    makeUpdate(QStringLiteral("CREATE TABLE \"Code]1\" (Code VARCHAR(10) COLLATE NOCASE);"
                              "CREATE UNIQUE INDEX OddKey ON \"Code]1\" (Code COLLATE BINARY);"
                              "INSERT INTO \"Code]1\" VALUES ('a'), ('A');"
                              "CREATE TABLE Fine (X LONG); INSERT INTO Fine VALUES (1);"));
    // Two starts in a row, because a table left behind by the first would count as existing in the
    // second: the merge would then look complete and the file would go with the rows never copied.
    // The bracket in the name matters for removal, since "]" ends a name quoted in square
    // brackets.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start);
        EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
        ASSERT_EQ(boxes.shown().size(), size_t(start));
        EXPECT_TRUE(boxes.last().prompt.contains(QStringLiteral("Code]1: "))) << boxes.last().prompt.toStdString();
        EXPECT_TRUE(QFile::exists(updatePath()));
        EXPECT_EQ(scalar("SELECT count(*) FROM sqlite_schema WHERE name = 'Code]1'",
                         "SELECT count(*) FROM pg_class WHERE relname = 'code]1' "
                         "AND relnamespace = current_schema()::regnamespace"),
                  QStringLiteral("0"));
    }
    EXPECT_EQ(scalar("SELECT X FROM Fine"), QStringLiteral("1"));

    // Put right, the update completes and its rows are there.
    makeUpdate(QStringLiteral("DELETE FROM \"Code]1\" WHERE Code = 'A' COLLATE BINARY"));
    // The DELETE above compares with BINARY, so it takes just 'A'. Under the column's own NOCASE
    // it would have removed both rows.
    EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_FALSE(QFile::exists(updatePath()));
    EXPECT_EQ(scalar("SELECT group_concat(Code) FROM \"Code]1\"", "SELECT string_agg(code, ',') FROM \"code]1\""),
              QStringLiteral("a"));
}

TEST_P(UpdateMergeTest, ATableOfNothingButAnAutoNumberGetsItsRows)
{
    // Apart from the auto-number there is no column to copy, so the rows can only arrive by way of
    // their numbers, 1 to 3.
    makeUpdate(QStringLiteral("CREATE TABLE OnlyId (Id INTEGER PRIMARY KEY AUTOINCREMENT);"
                              "INSERT INTO OnlyId DEFAULT VALUES; INSERT INTO OnlyId DEFAULT VALUES;"
                              "INSERT INTO OnlyId DEFAULT VALUES;"));
    EXPECT_TRUE(CheckDatabaseUpdate(ShellStartupWindows()));
    // The condition in the message keeps last() from being called when no box was shown.
    EXPECT_TRUE(boxes.shown().empty()) << (boxes.shown().empty() ? "" : boxes.last().prompt.toStdString());
    EXPECT_FALSE(QFile::exists(updatePath()));
    EXPECT_EQ(scalar("SELECT group_concat(Id) FROM OnlyId", "SELECT string_agg(id::text, ',' ORDER BY id) FROM onlyid"),
              QStringLiteral("1,2,3"));
}

// Runs each test of the fixture once per engine, with the engine in the test's name.
INSTANTIATE_TEST_SUITE_P(Engines, UpdateMergeTest, bothEngines(), engineCaseName);
