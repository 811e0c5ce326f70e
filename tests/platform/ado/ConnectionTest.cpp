/*
 * Checks how a connection opens, refuses, shares its database and runs transactions, against a
 * database made for each test. The Connections cases run once per engine, while the plain
 * Connection cases deal with database files alone. Connections to one database share a
 * SharedDatabase and its handle, so a transaction begun on one also covers statements run on
 * another, though it can be ended only by the connection that began it. Failures arrive as
 * vb::Error and are checked by number and by words in the description. Many cases then count the
 * rows through the test database, to show that failed or rolled back work left nothing behind.
 */
#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/DataLink.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/os/App.h"
#include "platform/vb/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>

using namespace ado;

namespace {

// Later cases lean on these constraints. NOCASE with UNIQUE makes 'k1' collide with 'K1', NOT NULL
// makes an insert without ItemNo fail, and Price may be left out because it takes null.
const QString kTable = QStringLiteral(
    "CREATE TABLE Item (ItemId INTEGER PRIMARY KEY AUTOINCREMENT, "
    "ItemNo VARCHAR(10) COLLATE NOCASE NOT NULL UNIQUE, Price CURRENCY);");

// Runs a step with another folder current, putting the old one back.
template <typename F>
void inFolder(const QString& folder, F step)
{
    // The folder must be put back on both ways out: relative names such as datalink.udl are
    // resolved against it, so a folder left behind would change what later steps open.
    const QString before = os::CurrentFolder();
    os::SetCurrentFolder(folder);
    try {
        step();
    } catch (...) {
        // Restore first, then rethrow the same exception, so that the test still fails with the
        // step's own error.
        os::SetCurrentFolder(before);
        throw;
    }
    os::SetCurrentFolder(before);
}

// The suites run on both engines: the test database made in SetUp, after
// the PostgreSQL cases without a server are skipped.
class Connections : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        // This has to come before the database is made: a case whose engine is not there must not
        // try to reach it. In a skipped case db stays null.
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        db = std::make_unique<AdoTestDatabase>(kTable, GetParam());
    }

    bool onServer() const { return GetParam() == TestEngine::Postgres; }

    // Made in SetUp, once the engine is known to be there. GoogleTest builds a new fixture for
    // every test, so rows and tables of one case never reach another.
    std::unique_ptr<AdoTestDatabase> db;
};

}  // namespace

TEST_P(Connections, OpensFromEveryFormOfConnectionString)
{
    // The same path with a backslash before the file name, as Windows programs write it, must find
    // the same data link.
    QString windowsStyle = db->connectionString();
    windowsStyle.replace(QStringLiteral("/datalink.udl"), QStringLiteral("\\datalink.udl"));
    // The last form has no folder at all and is found only because inFolder makes the database's
    // folder current below. It also shows that the keyword's letter case does not matter.
    QStringList texts = {db->connectionString(), windowsStyle, QStringLiteral("File Name=") + db->dataLinkPath(),
                         QStringLiteral("FILE NAME=datalink.udl")};
    // Init strings of their own: the data link's (a server's), or a file's
    // by its path or relative to the current folder.
    if (onServer())
        texts << DataLink::read(db->dataLinkPath()).displayString();
    else
        texts << QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + db->databasePath()
                     + QStringLiteral(";Mode=Share Deny None")
              << QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=Kestrova.db");
    for (const QString& text : texts) {
        inFolder(db->folder(), [&] {
            Connection c;
            // Set before Open and read back after it, so opening must not put the cursor location
            // back to a default.
            c.setCursorLocation(adUseClient);
            c.Open(text, QString(), QString());
            EXPECT_EQ(c.State(), adStateOpen) << text.toStdString();
            if (onServer()) {
                EXPECT_TRUE(c.DatabasePath().contains(db->serverDatabase())) << c.DatabasePath().toStdString();
            } else {
                // However the file was named, by full path, by data link or relative to the
                // folder, the path read back is the canonical one. Sharing one handle for one file
                // needs such a common name.
                EXPECT_EQ(c.DatabasePath(), QFileInfo(db->databasePath()).canonicalFilePath());
            }
            // The string comes back as it was given: a File Name form is not replaced by the data
            // link's contents. A password is the exception, as
            // ReadsBackAConnectionStringWithoutItsPassword shows.
            EXPECT_EQ(c.ConnectionString(), text);
            EXPECT_EQ(c.CursorLocation(), adUseClient);
            c.Close();
            EXPECT_EQ(c.State(), adStateClosed);
        });
    }
}

// A database without the tables or columns asked for is refused, naming
// itself and what it lacks; their names' letter case does not count.
TEST_P(Connections, ADatabaseWithoutTheTablesAskedForIsRefused)
{
    Connection refused;
    // Three situations in one request: itemno is there in another letter case, Weight is missing
    // from a table that exists, and Company is missing as a whole.
    refused.setRequiredTables({{QStringLiteral("Item"), {QStringLiteral("itemno"), QStringLiteral("Weight")}},
                               {QStringLiteral("Company"), {QStringLiteral("COMPANY_ID")}}});
    try {
        refused.Open(db->connectionString());
        // Reached only if Open did not throw. Without it a database wrongly accepted would skip
        // the catch block and its checks.
        ADD_FAILURE() << "opened";
    } catch (const vb::Error& e) {
        EXPECT_EQ(MeaningOf(e), FailureMeaning::NotProgramDatabase);
        const DatabaseName named = DatabaseOf(e);
        if (onServer()) {
            EXPECT_EQ(named.database, db->serverDatabase());
            EXPECT_FALSE(named.host.isEmpty());
        } else {
            EXPECT_EQ(named.database, QFileInfo(db->databasePath()).canonicalFilePath());
            EXPECT_TRUE(named.host.isEmpty());
        }
        // A table that exists is listed with just the columns it lacks, so itemno does not appear.
        // A missing table is listed with no columns, though COMPANY_ID was asked for.
        EXPECT_EQ(ShortfallOf(e), (Shortfall{{QStringLiteral("Item"), {QStringLiteral("Weight")}},
                                              {QStringLiteral("Company"), {}}}))
            << qPrintable(e.description());
    }
    EXPECT_EQ(refused.State(), adStateClosed);

    // The counterpart of the refusal: the same table with its names in other letter cases, and
    // nothing missing, must open.
    Connection taken;
    taken.setRequiredTables({{QStringLiteral("ITEM"), {QStringLiteral("ITEMNO"), QStringLiteral("price")}}});
    taken.Open(db->connectionString());
    EXPECT_EQ(taken.State(), adStateOpen);
}

TEST(Connection, ReadsBackAConnectionStringWithoutItsPassword)
{
    AdoTestDatabase db(kTable);
    Connection c;
    c.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + db.databasePath()
           + QStringLiteral(";Jet OLEDB:Database Password=Hobnob1"));
    EXPECT_FALSE(c.ConnectionString().contains(QStringLiteral("Hobnob1")));
    // The first connection is still open, so equal handles show that the string read back, without
    // its password, still leads to the same database.
    Connection again;
    again.Open(c.ConnectionString());
    EXPECT_EQ(again.handle(), c.handle());
}

TEST(Connection, OpenFailuresNameTheFileAndNeverThePassword)
{
    AdoTestDatabase db(kTable);
    const QString jet = db.folder() + QStringLiteral("/Old.mdb");
    const QString junk = db.folder() + QStringLiteral("/junk.db");
    QFile j(jet);
    j.open(QIODevice::WriteOnly);
    // The length is given because the text holds zero bytes, the very first among them: without it
    // QByteArray would stop there and write an empty file. 4 bytes before the name, 15 in it and 5
    // after make 24.
    j.write(QByteArray("\x00\x01\x00\x00Standard Jet DB\x00\x01\x00\x00\x00", 24));
    j.close();
    QFile k(junk);
    k.open(QIODevice::WriteOnly);
    k.write(QByteArray(2048, 'x'));
    k.close();
    // The rows built with this carry a password, which gives the check below something to find if
    // a description quoted the connection string.
    auto init = [](const QString& file) {
        return QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + file
               + QStringLiteral(";Jet OLEDB:Database Password=Hobnob1");
    };
    // The description must contain both named, the file at fault, and says, words that tell this
    // kind of failure from the others. The error number cannot do that, being ProviderFailure in
    // every row.
    struct Case {
        QString connectionString;
        QString named;
        QString says;
    };
    const Case cases[] = {
        {QStringLiteral("FILE NAME=") + db.folder() + QStringLiteral("/missing.udl"),
         QStringLiteral("missing.udl"), QStringLiteral("cannot be read")},
        {init(db.folder() + QStringLiteral("/missing.db")), QStringLiteral("missing.db"),
         QStringLiteral("Could not find")},
        {init(jet), QStringLiteral("Old.mdb"), QStringLiteral("old Jet format")},
        {init(junk), QStringLiteral("junk.db"), QStringLiteral("not a database")},
        {QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0"), QString(), QStringLiteral("Data Source")},
    };
    for (const Case& c : cases) {
        Connection connection;
        QString description;
        EXPECT_EQ(errorNumberOf([&] { connection.Open(c.connectionString); }, &description),
                  AdoErr::ProviderFailure);
        EXPECT_TRUE(description.contains(c.named)) << description.toStdString();
        EXPECT_TRUE(description.contains(c.says)) << description.toStdString();
        EXPECT_FALSE(description.contains(QStringLiteral("Hobnob1")));
        // A failed Open must leave the connection closed, not half open.
        EXPECT_EQ(connection.State(), adStateClosed);
    }
}

// A file opened to be read only is read on a handle of its own: its bytes
// stay as they were (its journal mode too), nothing is made beside it, and
// a write is refused.
TEST(Connection, AFileOpenedToReadOnlyKeepsEveryByteAndTakesNoWrite)
{
    // The row is written before the bytes are recorded, so that there is something to read and the
    // later comparison covers a file with data in it.
    AdoTestDatabase db(kTable + QStringLiteral("INSERT INTO Item (ItemNo, Price) VALUES ('I001', 5);"));
    const QString path = db.databasePath();
    const auto bytes = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    // Hidden entries are listed too, so any file SQLite makes next to a database, such as a -wal,
    // -shm or -journal file, would show up as a difference.
    const auto beside = [&] {
        return QFileInfo(path).absoluteDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    const QByteArray before = bytes();
    const QStringList besideBefore = beside();
    // Read only must be recognised both alone and joined to a sharing flag by a bar.
    for (const QString& mode : {QStringLiteral("Read"), QStringLiteral("Read|Share Deny None")}) {
        SCOPED_TRACE(mode.toStdString());
        Connection c;
        c.Open(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Mode=") + mode + QStringLiteral(";Data Source=")
               + path);
        Recordset items;
        items.Open(QStringLiteral("SELECT ItemNo FROM Item"), c);
        EXPECT_EQ(items.value(QStringLiteral("ItemNo")), vb::Variant(QStringLiteral("I001")));
        items.Close();
        QString refusal;
        EXPECT_EQ(errorNumberOf([&] { c.Execute(QStringLiteral("INSERT INTO Item (ItemNo) VALUES ('I002')")); },
                                &refusal),
                  AdoErr::ProviderFailure);
        EXPECT_TRUE(refusal.contains(QLatin1String("read-only"))) << refusal.toStdString();
        // The comparison comes after Close, so that anything written while closing is caught as
        // well.
        c.Close();
        EXPECT_TRUE(bytes() == before);
        EXPECT_EQ(beside(), besideBefore);
    }
    // Still the one row from the start: neither refused insert got through.
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Item")), QStringLiteral("1"));
}

TEST_P(Connections, ConnectionsOfOneFileShareOneHandleAndItsTransactions)
{
    Connection global;
    global.Open(db->connectionString());
    // Held by pointer so that it can be destroyed halfway through the test, before the last
    // connection is opened.
    auto control = std::make_unique<Connection>();
    control->Open(db->connectionString());
    // The rest of the test stands on this. With two handles on one file, the control's insert
    // would meet the lock of the global connection's transaction instead of joining it.
    ASSERT_EQ(global.database(), control->database());
    ASSERT_EQ(global.handle(), control->handle());

    if (!onServer()) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(global.handle(), "PRAGMA journal_mode", -1, &s, nullptr);
        sqlite3_step(s);
        // The text belongs to the statement and is valid only until sqlite3_finalize, so it is
        // compared first. The finalize matters as well: an unfinished statement would keep the
        // shared handle from closing.
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(s, 0)), "wal");
        sqlite3_finalize(s);
    }

    // A header on the global connection and a line on the control's own,
    // inside one transaction: neither blocks, both go or neither does.
    EXPECT_EQ(global.BeginTrans(), 1);
    global.Execute(QStringLiteral("INSERT INTO Item (ItemNo, Price) VALUES (?, ?)"),
                   {QStringLiteral("A1"), 10.5});
    control->Execute(QStringLiteral("INSERT INTO Item (ItemNo, Price) VALUES ('A2', 3)"));
    global.RollbackTrans();
    // Rolling back on the global connection also takes away the row the control inserted, because
    // both wrote inside the same transaction.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Item")), QStringLiteral("0"));

    // BeginTrans returns the depth reached. B1 is written at level 2 and goes with it, B2 is
    // written after that at level 1 and is committed, so the list below is B2 alone.
    global.BeginTrans();
    EXPECT_EQ(global.BeginTrans(), 2);
    control->Execute(QStringLiteral("INSERT INTO Item (ItemNo) VALUES ('B1')"));
    global.RollbackTrans();  // the inner level only
    global.Execute(QStringLiteral("INSERT INTO Item (ItemNo) VALUES ('B2')"));
    global.CommitTrans();
    EXPECT_EQ(db->scalar(db->sql(QStringLiteral("SELECT group_concat(ItemNo) FROM Item"),
                                 QStringLiteral("SELECT string_agg(ItemNo, ',') FROM Item"))),
              QStringLiteral("B2"));

    // The handle outlives the connection that opened it, and closes with the last.
    const std::shared_ptr<SharedDatabase> engine = global.database();
    // Noted before the first connection closes, to compare with what the second one still uses.
    sqlite3* handle = global.handle();
    global.Close();
    EXPECT_EQ(control->database(), engine);
    EXPECT_EQ(control->handle(), handle);
    control.reset();
    Connection fresh;
    fresh.Open(db->connectionString());
    // Opened after both earlier connections are gone. Execute returns the number of rows changed,
    // here 1 for B2, which was committed above.
    EXPECT_EQ(fresh.Execute(QStringLiteral("DELETE FROM Item")), 1);
}

TEST_P(Connections, ExecuteReportsEachKindOfFailureWithItsNumber)
{
    Connection c;
    c.Open(db->connectionString());
    // The row that the first case collides with: 'k1' equals 'K1' under NOCASE.
    c.Execute(QStringLiteral("INSERT INTO Item (ItemNo) VALUES ('K1')"));
    struct Case {
        QString sql;
        std::vector<vb::Variant> values;
        int number;
        QString says;
    };
    // In order: a duplicate key, a missing required value, a misspelt keyword, an unknown column,
    // an unknown table, and a marker with no value given for it.
    const Case cases[] = {
        {QStringLiteral("INSERT INTO Item (ItemNo) VALUES (?)"), {QStringLiteral("k1")},
         AdoErr::ProviderFailure, QStringLiteral("Item.ItemNo")},
        {QStringLiteral("INSERT INTO Item (Price) VALUES (1)"), {}, AdoErr::ProviderFailure,
         QStringLiteral("Item.ItemNo")},
        {QStringLiteral("SELEC * FROM Item"), {}, AdoErr::SyntaxError, QStringLiteral("SELEC")},
        {QStringLiteral("select  count(Nope) from Item"), {}, AdoErr::UnknownColumn,
         QStringLiteral("Nope")},
        {QStringLiteral("select  count(ItemNo) from Nope"), {}, AdoErr::UnknownTable,
         QStringLiteral("Nope")},
        {QStringLiteral("DELETE FROM Item WHERE ItemNo = ?"), {}, AdoErr::InvalidArgument,
         QStringLiteral("values")},
    };
    // One connection runs all the cases, so a failure must also leave it fit for the next command.
    for (const Case& k : cases) {
        QString description;
        EXPECT_EQ(errorNumberOf([&] { c.Execute(k.sql, k.values); }, &description), k.number)
            << k.sql.toStdString();
        // Names are compared in the letter case rule of the engine, since PostgreSQL folds
        // unquoted names to lower case and reports them that way.
        EXPECT_TRUE(description.contains(k.says, db->nameCase())) << description.toStdString();
    }
    // The column probe of the schema upgrade runs when the column is there.
    EXPECT_EQ(c.Execute(QStringLiteral("select  count(ItemNo) from Item")), 0);
    // Only K1 is there, so neither failed insert left a row.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Item")), QStringLiteral("1"));
}

// A translation may turn one command into several SQLite statements.
TEST_P(Connections, SeveralStatementsOfOneCommandTakeEffectWholeOrNotAtAll)
{
    Connection c;
    c.Open(db->connectionString());
    SharedDatabase& shared = *c.database();
    // The engine's own SQL: a column that takes a number and a text.
    const QString create = db->sql(QStringLiteral("CREATE TABLE Extra (a LONG); "),
                                   QStringLiteral("CREATE TABLE Extra (a text); "));
    // The third statement fails after the first two have worked, so the table and its row must
    // both be undone.
    EXPECT_THROW(shared.execute(create + QStringLiteral("INSERT INTO Extra VALUES (1); "
                                                        "INSERT INTO Missing VALUES (1);"),
                                {}),
                 vb::Error);
    // Two values for one marker: a surplus value is refused like a missing one, and the table must
    // not stay behind. Had it survived the call before, this one would fail for that reason
    // instead.
    EXPECT_THROW(shared.execute(create + QStringLiteral("INSERT INTO Extra VALUES (?)"),
                                {SqlValue::integer(1), SqlValue::integer(2)}),
                 vb::Error);
    EXPECT_EQ(db->scalar(db->sql(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Extra'"),
                                 QStringLiteral("SELECT count(*) FROM pg_tables WHERE tablename = 'extra'"))),
              QStringLiteral("0"));
    // The value goes to the marker in the second statement, though the first has none. The
    // semicolon inside 'x;y' is text and must not end a statement. The result 2 adds up the rows
    // of both inserts.
    EXPECT_EQ(shared.execute(create + QStringLiteral("INSERT INTO Extra VALUES (?); "
                                                     "INSERT INTO Extra VALUES ('x;y')"),
                             {SqlValue::integer(1)}),
              2);
    EXPECT_EQ(db->scalar(db->sql(QStringLiteral("SELECT group_concat(a) FROM Extra"),
                                 QStringLiteral("SELECT string_agg(a, ',') FROM Extra"))),
              QStringLiteral("1,x;y"));
}

// Sharing a handle does not share the right to end a transaction: b uses the same database as a,
// yet may not roll back what a began.
TEST_P(Connections, TransactionsEndOnlyWhereTheyBegan)
{
    Connection a;
    Connection b;
    a.Open(db->connectionString());
    b.Open(db->connectionString());
    EXPECT_EQ(errorNumberOf([&] { a.CommitTrans(); }), AdoErr::IllegalOperation);
    a.BeginTrans();
    EXPECT_EQ(errorNumberOf([&] { b.RollbackTrans(); }), AdoErr::IllegalOperation);
    a.Execute(QStringLiteral("INSERT INTO Item (ItemNo) VALUES ('T1')"));
    // Closing with the transaction open rolls it back.
    a.Close();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Item")), QStringLiteral("0"));
    // A closed connection refuses to run anything, with a number of its own, and does not open
    // itself again.
    EXPECT_EQ(errorNumberOf([&] { a.Execute(QStringLiteral("DELETE FROM Item")); }),
              AdoErr::ObjectClosed);
}

// Levels are savepoints named by their depth: one rolled back leaves its
// depth free for the next, which keeps only its own rows, and a write's own
// savepoint inside them (a recordset's Update) nests under whichever is open.
TEST_P(Connections, ANestedLevelRolledBackMakesRoomForTheNextAtItsDepth)
{
    Connection a;
    a.setCursorLocation(adUseClient);
    a.Open(db->connectionString());
    const auto insert = [&](const QString& item) {
        a.Execute(QStringLiteral("INSERT INTO Item (ItemNo) VALUES ('") + item + QStringLiteral("')"));
    };
    // The second round begins at depth 1 again, which shows that the first one left no level open.
    // The round's number in the names keeps them unique.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const QString r = QString::number(round);
        EXPECT_EQ(a.BeginTrans(), 1);
        insert(QStringLiteral("kept") + r);
        EXPECT_EQ(a.BeginTrans(), 2);
        insert(QStringLiteral("goneA") + r);
        EXPECT_EQ(a.BeginTrans(), 3);
        insert(QStringLiteral("goneB") + r);
        a.RollbackTrans();
        EXPECT_EQ(a.BeginTrans(), 3);
        // The same ItemNo as in the level just rolled back. As the column is unique, this insert
        // works only if the first one was really undone.
        insert(QStringLiteral("goneB") + r);
        a.CommitTrans();
        a.RollbackTrans();  // level 2, and the level 3 committed into it
        EXPECT_EQ(a.BeginTrans(), 2);
        {
            // Update writes under the new level 2, so the change from kept to edited must last
            // through the two commits that follow. The block ends the recordset before them.
            Recordset rs;
            rs.Open(QStringLiteral("SELECT * FROM Item WHERE ItemNo = 'kept") + r + QStringLiteral("'"), a,
                    adOpenKeyset, adLockOptimistic);
            rs.setValue(QStringLiteral("ItemNo"), QStringLiteral("edited") + r);
            rs.Update();
        }
        insert(QStringLiteral("also") + r);
        a.CommitTrans();
        a.CommitTrans();
    }
    // What remains of each round is the edited row and the also row. The names are sorted because
    // neither aggregate promises an order by itself.
    EXPECT_EQ(db->scalar(db->sql(QStringLiteral("SELECT group_concat(ItemNo) FROM (SELECT ItemNo FROM Item "
                                                "ORDER BY ItemNo)"),
                                 QStringLiteral("SELECT string_agg(ItemNo, ',' ORDER BY ItemNo) FROM Item"))),
              QStringLiteral("also0,also1,edited0,edited1"));
    EXPECT_EQ(errorNumberOf([&] { a.CommitTrans(); }), AdoErr::IllegalOperation);
}

// SQLite's lock is the whole file's, taken by a write or BEGIN; a server
// locks rows, so an insert of another row never waits there (a held row
// lock on a server: SharingProcess).
TEST(Connection, AWriteThatMeetsAnotherProgramsLockFailsInsteadOfWaiting)
{
    AdoTestDatabase db(kTable);
    // The timeout is a setting of SharedDatabase, not of one connection, so it is put back once c
    // is open. Open has to stand between the two calls for c to get the short wait.
    const int before = SharedDatabase::busyTimeout();
    SharedDatabase::setBusyTimeout(100);
    Connection c;
    c.Open(db.connectionString());
    SharedDatabase::setBusyTimeout(before);

    sqlite3* other = nullptr;
    // Opened through SQLite itself, because a second Connection would share c's handle and never
    // meet a lock.
    sqlite3_open(db.databasePath().toUtf8().constData(), &other);
    // BEGIN IMMEDIATE takes the write lock at once, and it is held until the COMMIT further down.
    sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO Item (ItemNo) VALUES ('X');", nullptr,
                 nullptr, nullptr);
    QString description;
    EXPECT_EQ(errorNumberOf([&] { c.Execute(QStringLiteral("INSERT INTO Item (ItemNo) VALUES ('Y')")); },
                            &description),
              AdoErr::Locked);
    EXPECT_TRUE(description.contains(QStringLiteral("locked"))) << description.toStdString();
    // Beginning a transaction fails as well, so the lock is asked for at the start and not at the
    // first write.
    EXPECT_EQ(errorNumberOf([&] { c.BeginTrans(); }), AdoErr::Locked);
    // Reading goes on while the other program writes.
    EXPECT_EQ(c.Execute(QStringLiteral("SELECT count(*) FROM Item")), 0);
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // The same insert works once the lock is gone, on the same connection, so the refusals left no
    // transaction open. With the other program's X that makes two rows.
    c.Execute(QStringLiteral("INSERT INTO Item (ItemNo) VALUES ('Y')"));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Item")), QStringLiteral("2"));
}

// Runs each TEST_P case above once for every engine; without it none of them would run.
INSTANTIATE_TEST_SUITE_P(Engines, Connections, bothEngines(), engineCaseName);
