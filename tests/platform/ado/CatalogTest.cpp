// The catalogue: what it tells of the shipped database, and the update
// merge's two steps from a database file into the current database, a file
// or a server's: make a table like the update database's, and copy its rows.

#include "AdoTestDatabase.h"

#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ado::Catalog;
using ado::CatalogColumn;
using ado::CatalogIndex;
using ado::CatalogTable;

// Ignores letter case, so a test can write a column's name as the script does even where the
// server has folded it. A missing column throws, since there is no column to refer to. The result
// points into the table passed in, so a temporary table serves only within one statement.
const CatalogColumn& columnOf(const CatalogTable& table, const QString& name)
{
    const auto it = std::find_if(table.columns.cbegin(), table.columns.cend(),
                                 [&](const CatalogColumn& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (it == table.columns.cend())
        throw std::runtime_error("no such column in the catalogue");
    return *it;
}

// Compares the name exactly, unlike columnOf, so callers pass an index's name through stored()
// first. "PrimaryKey" is passed as it stands because the catalogue gives that name on both
// engines. Null means no such index, which some tests expect; the others assert the pointer before
// they use it.
const CatalogIndex* indexOf(const CatalogTable& table, const QString& name)
{
    const auto it = std::find_if(table.indexes.cbegin(), table.indexes.cend(),
                                 [&](const CatalogIndex& i) { return i.name == name; });
    return it == table.indexes.cend() ? nullptr : &*it;
}

// The catalogue on either engine. Names are the database's own: as written
// in a file, in lower case on a server.
class CatalogTest : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override { KESTROVA_SKIP_WITHOUT_ENGINE(GetParam()); }

    bool onServer() const { return GetParam() == TestEngine::Postgres; }
    // A name as the current database keeps it.
    QString stored(const char* name) const
    {
        const QString n = QString::fromUtf8(name);
        return onServer() ? n.toLower() : n;
    }
    // Keeps the order given, which matters where the list is compared with an index's columns: a
    // key over the same columns in another order is a different key.
    QStringList stored(std::initializer_list<const char*> names) const
    {
        QStringList list;
        for (const char* name : names)
            list << stored(name);
        return list;
    }
};

TEST_P(CatalogTest, DescribesTheShippedDatabase)
{
    AdoTestDatabase db(QString(), GetParam());
    ado::Connection connection;
    connection.Open(db.connectionString());
    const Catalog catalog(connection);

    // The sizes here and below, 49 tables and 21 invoice columns, are those of the shipped schema.
    // A table added there, or a column added to Invoice, changes the number expected here.
    const QStringList tables = catalog.tableNames();
    EXPECT_EQ(tables.size(), 49);
    EXPECT_TRUE(tables.contains(stored("BIHARKNATIJAI")));
    // The engine's own tables are listed as such, and are no user tables.
    const QString systemTable = onServer() ? QStringLiteral("pg_class") : QStringLiteral("sqlite_sequence");
    // The type is compared only when the engine's own table turns up in the list. Without this
    // flag the loop would also pass if entries() left that table out.
    bool systemTableSeen = false;
    for (const ado::CatalogEntry& entry : catalog.entries()) {
        if (entry.name == systemTable) {
            EXPECT_EQ(entry.type, QLatin1String("SYSTEM TABLE"));
            systemTableSeen = true;
        }
    }
    EXPECT_TRUE(systemTableSeen);
    EXPECT_FALSE(tables.contains(systemTable));

    // Asked for in lower case and answered in the database's own spelling: the lookup ignores
    // letter case on either engine, even in a file that stores the name as "Invoice".
    const CatalogTable invoice = catalog.table(QStringLiteral("invoice"));
    EXPECT_EQ(invoice.name, stored("Invoice"));
    EXPECT_EQ(invoice.columns.size(), 21);
    const CatalogColumn& id = columnOf(invoice, QStringLiteral("InvoiceId"));
    EXPECT_TRUE(id.autoIncrement);
    EXPECT_EQ(id.type, ado::adInteger);
    const CatalogColumn& number = columnOf(invoice, QStringLiteral("InvoiceNo"));
    EXPECT_EQ(number.type, ado::adVarWChar);
    EXPECT_EQ(number.definedSize, 20);
    EXPECT_EQ(number.collation, QLatin1String("NOCASE"));
    EXPECT_TRUE(number.nullable);
    // An assert rather than an expectation, because the next line reads through the pointer and a
    // missing index would be a null one.
    ASSERT_TRUE(indexOf(invoice, QStringLiteral("PrimaryKey")));
    EXPECT_EQ(indexOf(invoice, QStringLiteral("PrimaryKey"))->columns, stored({"InvoiceId"}));
    ASSERT_TRUE(indexOf(invoice, stored("InvoiceNo")));
    EXPECT_TRUE(indexOf(invoice, stored("InvoiceNo"))->unique);
    EXPECT_FALSE(indexOf(invoice, stored("InvoiceNo"))->primaryKey);

    const CatalogTable login = catalog.table(QStringLiteral("LOGIN"));
    ASSERT_TRUE(indexOf(login, QStringLiteral("PrimaryKey")));
    EXPECT_TRUE(indexOf(login, QStringLiteral("PrimaryKey"))->primaryKey);
    EXPECT_EQ(indexOf(login, QStringLiteral("PrimaryKey"))->columns, stored({"USERNAME"}));
    EXPECT_FALSE(columnOf(login, QStringLiteral("USERNAME")).nullable);
    EXPECT_EQ(columnOf(login, QStringLiteral("Admin")).type, ado::adBoolean);

    const CatalogTable certificates = catalog.table(QStringLiteral("BIHARKNATIJAI"));
    // This key spans two columns, so the list also checks their order, BOOK_NUMBER before NUMBER.
    const CatalogIndex* key = indexOf(certificates, stored("primarykeyindex"));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->columns, stored({"BOOK_NUMBER", "NUMBER"}));
    EXPECT_EQ(columnOf(certificates, QStringLiteral("TYPE1_HARKWI")).type, ado::adCurrency);
    EXPECT_EQ(columnOf(catalog.table(QStringLiteral("Company")), QStringLiteral("RunningNumber")).defaultValue,
              QLatin1String("0"));

    EXPECT_EQ(errorNumberOf([&] { catalog.table(QStringLiteral("NoSuchTable")); }),
              ado::AdoErr::UnknownTable);
}

// An update database bringing two tables the current one lacks, beside one
// it has.
const char* const kUpdate = R"(
CREATE TABLE Invoice (InvoiceId INTEGER PRIMARY KEY AUTOINCREMENT, InvoiceNo VARCHAR(20) COLLATE NOCASE);
CREATE TABLE Note (
  NoteId INTEGER PRIMARY KEY AUTOINCREMENT,
  NoteNo VARCHAR(10) COLLATE NOCASE NOT NULL,
  NoteText VARCHAR(200) COLLATE NOCASE DEFAULT 'none',
  NoteDate VARCHAR(10) COLLATE NOCASE,
  Amount CURRENCY DEFAULT 0,
  Copies LONG DEFAULT 1
);
CREATE UNIQUE INDEX NoteNo ON Note (NoteNo);
CREATE INDEX Notes_byDate ON Note (NoteDate);
CREATE INDEX InvoiceNo ON Note (NoteText);
CREATE TABLE Tag (TagName VARCHAR(20) COLLATE NOCASE NOT NULL, Uses LONG, PRIMARY KEY (TagName));
CREATE VIEW BigNotes AS SELECT * FROM Note WHERE Amount > 100;
INSERT INTO Note (NoteId, NoteNo, NoteText, NoteDate, Amount, Copies) VALUES
  (3, 'N-1', 'บันทึกแรก', '01/03/2566', 1234.5, 2),
  (7, 'N-2', NULL, '02/03/2566', NULL, 1),
  (9, 'N-3', 'ข้อความ', NULL, 10, 3);
INSERT INTO Tag VALUES ('ภาษี', 3), ('vat', 1);
)";

// The current database on the engine, the update database a file.
struct TwoDatabases {
    // The databases are declared before the connections because members are destroyed in reverse
    // order: each connection goes first, while the database it was opened on still exists.
    AdoTestDatabase current;
    AdoTestDatabase update{QString::fromUtf8(kUpdate)};
    ado::Connection currentConnection;
    ado::Connection updateConnection;

    explicit TwoDatabases(TestEngine engine) : current(QString(), engine)
    {
        currentConnection.Open(current.connectionString());
        updateConnection.Open(update.connectionString());
    }
};

// Follows the merge from end to end: find the tables the current database lacks, make each from
// the update's description, read them back, copy the rows, then insert one more row to see that
// numbering and keys still work.
TEST_P(CatalogTest, MakesATableLikeAnotherDatabasesAndCopiesItsRows)
{
    TwoDatabases dbs(GetParam());
    Catalog current(dbs.currentConnection);
    const Catalog update(dbs.updateConnection);

    QStringList missing;
    for (const QString& name : update.tableNames()) {
        // Ignoring letter case is needed on a server: there the current table is "invoice" and the
        // update's "Invoice", and an exact comparison would count it as missing. The view BigNotes
        // is expected in neither list, as tableNames() gives tables only.
        if (!current.tableNames().contains(name, Qt::CaseInsensitive))
            missing << name;
    }
    EXPECT_EQ(missing, (QStringList{QStringLiteral("Note"), QStringLiteral("Tag")}));
    for (const ado::CatalogEntry& entry : update.entries()) {
        if (entry.name == QLatin1String("BigNotes")) {
            EXPECT_EQ(entry.type, QLatin1String("VIEW"));
        }
    }

    // The tables must exist before copyRows is called for them below, since it fills a table and
    // does not make one.
    for (const QString& name : missing)
        current.createTableLike(update.table(name));
    // Read back from the current database, not taken from the description handed over, so the
    // checks below see what the engine really made.
    const CatalogTable note = current.table(QStringLiteral("Note"));
    ASSERT_EQ(note.columns.size(), 6);
    EXPECT_TRUE(columnOf(note, QStringLiteral("NoteId")).autoIncrement);
    EXPECT_EQ(columnOf(note, QStringLiteral("NoteNo")).definedSize, 10);
    EXPECT_FALSE(columnOf(note, QStringLiteral("NoteNo")).nullable);
    EXPECT_EQ(columnOf(note, QStringLiteral("NoteText")).collation, QLatin1String("NOCASE"));
    EXPECT_EQ(columnOf(note, QStringLiteral("Amount")).type, ado::adCurrency);
    EXPECT_EQ(columnOf(note, QStringLiteral("Amount")).defaultValue, QLatin1String("0"));
    // As the old merge did: only a Currency column keeps its default.
    EXPECT_TRUE(columnOf(note, QStringLiteral("NoteText")).defaultValue.isEmpty());
    EXPECT_TRUE(columnOf(note, QStringLiteral("Copies")).defaultValue.isEmpty());
    // The name NoteNo is free in the current database and is kept. InvoiceNo is taken there by
    // another table's index, so the copy is named after its table and the index together,
    // Note_InvoiceNo.
    EXPECT_TRUE(indexOf(note, stored("NoteNo")));
    EXPECT_FALSE(indexOf(note, stored("Notes_byDate")));  // "s_" in its name
    // The name InvoiceNo belongs to the invoices' index here.
    EXPECT_TRUE(indexOf(note, stored("Note_InvoiceNo")));
    const CatalogTable tag = current.table(QStringLiteral("Tag"));
    ASSERT_TRUE(indexOf(tag, QStringLiteral("PrimaryKey")));
    EXPECT_EQ(indexOf(tag, QStringLiteral("PrimaryKey"))->columns, stored({"TagName"}));

    // The result is the number of rows copied, here all three notes and both tags.
    EXPECT_EQ(current.copyRows(dbs.updateConnection, QStringLiteral("Note")), 3);
    EXPECT_EQ(current.copyRows(dbs.updateConnection, QStringLiteral("Tag")), 2);
    // Auto-numbers are given anew in the order of the rows; values keep
    // their kinds in a file, take the column's type on a server.
    if (onServer()) {
        // Source ids 3, 7 and 9 become 1, 2 and 3, and the server's currency column shows four
        // decimals, 1234.5 as 1234.5000. The coalesce calls are needed because joining a Null
        // gives Null, and string_agg leaves Nulls out: the whole second note would vanish from the
        // text.
        EXPECT_EQ(dbs.current.scalar(QStringLiteral(
                      "SELECT string_agg(noteid || ':' || noteno || ':' || coalesce(notetext, '-') || ':' "
                      "|| coalesce(amount::text, '-'), ' ' ORDER BY noteid) FROM note")),
                  QStringLiteral("1:N-1:บันทึกแรก:1234.5000 2:N-2:-:- 3:N-3:ข้อความ:10.0000"));
    } else {
        // typeof shows that a file keeps each amount's own kind: 1234.5 stays a real, 10 an
        // integer and the missing amount a Null. The inner SELECT puts the rows in id order before
        // they are joined.
        EXPECT_EQ(dbs.current.scalar(QStringLiteral("SELECT group_concat(NoteId || ':' || NoteNo || ':' || "
                                                    "ifnull(NoteText, '-') || ':' || ifnull(Amount, '-') || ':' || "
                                                    "typeof(Amount), ' ') FROM (SELECT * FROM Note ORDER BY NoteId)")),
                  QStringLiteral("1:N-1:บันทึกแรก:1234.5:real 2:N-2:-:-:null 3:N-3:ข้อความ:10:integer"));
    }
    // The next auto-number follows the copied rows.
    dbs.currentConnection.Execute(QStringLiteral("INSERT INTO Note (NoteNo) VALUES ('N-4')"));
    // The number is 4, after the three new ids, and not 10, which would follow the source's
    // highest id of 9.
    EXPECT_EQ(dbs.current.scalar(QStringLiteral("SELECT NoteId FROM Note WHERE NoteNo = 'N-4'")), QStringLiteral("4"));
    // The copied keys still compare ignoring letter case.
    EXPECT_EQ(errorNumberOf([&] { dbs.currentConnection.Execute(QStringLiteral("INSERT INTO Tag VALUES ('VAT', 0)")); }),
              ado::AdoErr::ProviderFailure);
}

// Each refused step is followed by a look at the current database, since an error alone would not
// show that the work begun before it was undone.
TEST_P(CatalogTest, MakingOrCopyingTakesEffectWholeOrNotAtAll)
{
    TwoDatabases dbs(GetParam());
    Catalog current(dbs.currentConnection);
    const Catalog update(dbs.updateConnection);

    // A table of that name exists: nothing changes.
    CatalogTable clash = update.table(QStringLiteral("Note"));
    // The description keeps Note's six columns and takes only the name of an existing table.
    // Finding 21 columns afterwards shows that the shipped Invoice table was neither replaced nor
    // changed.
    clash.name = QStringLiteral("Invoice");
    EXPECT_NE(errorNumberOf([&] { current.createTableLike(clash); }), 0);
    EXPECT_EQ(current.table(QStringLiteral("Invoice")).columns.size(), 21);

    // A unique index the rows break stops the copy before any row stays.
    current.createTableLike(update.table(QStringLiteral("Note")));
    // The source's own unique index has to go first, or this update would be refused there: 'n-1'
    // equals 'N-1' when letter case is ignored. The copy in the current database was made before
    // that and still has the index. In id order the clash comes only with the third row, so a
    // count of 0 means the two good rows were taken back too.
    dbs.update.run(QStringLiteral("DROP INDEX NoteNo; UPDATE Note SET NoteNo = 'n-1' WHERE NoteId = 9"));
    EXPECT_EQ(errorNumberOf([&] { current.copyRows(dbs.updateConnection, QStringLiteral("Note")); }),
              ado::AdoErr::ProviderFailure);
    EXPECT_EQ(dbs.current.scalar(QStringLiteral("SELECT count(*) FROM Note")), QStringLiteral("0"));

    // A source without one of the table's columns cannot be copied.
    dbs.update.run(QStringLiteral("ALTER TABLE Note DROP COLUMN Copies"));
    EXPECT_NE(errorNumberOf([&] { current.copyRows(dbs.updateConnection, QStringLiteral("Note")); }), 0);
    EXPECT_EQ(dbs.current.scalar(QStringLiteral("SELECT count(*) FROM Note")), QStringLiteral("0"));
}

// The steps share one database and run in order, each starting from what the last one left. Moving
// or removing a step changes the indexes expected after it.
TEST_P(CatalogTest, IndexesComeAndGoThroughTheOldEnginesDdlAsTheCatalogueSees)
{
    AdoTestDatabase db(QString(), GetParam());
    ado::Connection connection;
    connection.Open(db.connectionString());
    const Catalog catalog(connection);
    // Reads the table anew on every call, so it shows the state after the latest statement. Lower
    // case and sorting let one expected text serve both engines, whatever order the catalogue
    // lists the indexes in.
    const auto indexNames = [&] {
        QStringList names;
        for (const CatalogIndex& i : catalog.table(QStringLiteral("Invoice")).indexes)
            names << i.name.toLower();
        names.sort();
        return names.join(u',');
    };
    // An index is dropped only through the table it belongs to: the first step names Receipt,
    // fails, and leaves the invoices' index in place. An unknown table gives the same message as
    // an unknown index. The constraint steps show that a UNIQUE constraint appears as an index of
    // its name and goes away with it.
    const struct {
        const char* statement;
        const char* error;  // part of the message, or "" when it runs
        const char* indexes;
    } steps[] = {
        {"DROP INDEX InvoiceNo ON Receipt", "Cannot find the index 'InvoiceNo' on the table 'Receipt'",
         "invoiceno,primarykey"},
        {"DROP INDEX InvoiceNo ON Invoice", "", "primarykey"},
        {"DROP INDEX InvoiceNo ON Invoice", "Cannot find the index", "primarykey"},
        {"DROP INDEX InvoiceNo ON NoSuchTable", "Cannot find the index", "primarykey"},
        {"ALTER TABLE Invoice ADD CONSTRAINT NoOnce UNIQUE (InvoiceNo)", "", "noonce,primarykey"},
        {"ALTER TABLE Invoice DROP CONSTRAINT NoOnce", "", "primarykey"},
        {"ALTER TABLE Invoice DROP CONSTRAINT NoOnce", "Cannot find the constraint", "primarykey"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.statement);
        // Starts empty for every step and is filled only when an error is raised, so a statement
        // that was to fail but ran leaves no message to find and the step is reported.
        QString why;
        const int error = errorNumberOf([&] { connection.Execute(QString::fromUtf8(step.statement)); }, &why);
        if (*step.error)
            EXPECT_TRUE(why.contains(QString::fromUtf8(step.error))) << why.toStdString();
        else
            EXPECT_EQ(error, 0) << why.toStdString();
        // Compared after the refused statements as well, which must leave the indexes as they
        // were.
        EXPECT_EQ(indexNames(), QString::fromUtf8(step.indexes));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CatalogTest, bothEngines(), engineCaseName);

// What a server adds: the file's declarations and values in the server's
// forms and types.
class CatalogOnServerTest : public ::testing::Test {
protected:
    void SetUp() override { KESTROVA_SKIP_WITHOUT_ENGINE(TestEngine::Postgres); }
};

TEST_F(CatalogOnServerTest, CopiedValuesTakeTheTypesOfTheServersColumns)
{
    // A database file keeps whatever a row was given; the server only
    // values of the column's type.
    AdoTestDatabase file(QStringLiteral(
        "CREATE TABLE Kinds (Id INTEGER PRIMARY KEY AUTOINCREMENT, Amount CURRENCY, Qty LONG, Paid BOOLEAN,"
        " IssuedOn DATETIME, Rate DOUBLE, Name VARCHAR(5) COLLATE NOCASE);"
        "INSERT INTO Kinds VALUES (1, '1,234.50', 2.0, 1, 45000, '0.5', 12345),"
        " (2, 10, '7', 0, '2023-03-15 10:30:00', 1, 'ก'),"
        " (3, NULL, NULL, NULL, '15/03/2023', NULL, NULL);"));
    AdoTestDatabase server(QString(), TestEngine::Postgres);
    ado::Connection fileConnection;
    fileConnection.Open(file.connectionString());
    ado::Connection serverConnection;
    serverConnection.Open(server.connectionString());
    Catalog catalog(serverConnection);
    // Makes the table and copies its rows in one call, and gives the number of rows copied.
    EXPECT_EQ(catalog.createTableWithRows(Catalog(fileConnection).table(QStringLiteral("Kinds")), fileConnection), 3);

    // The date column shows three forms meeting in one type: 45000 is a count of days from 30
    // December 1899 and gives 2023-03-15, the full date and time is kept, and '15/03/2023' is read
    // day first. The amount '1,234.50' loses its thousands comma, and a Paid of 1 arrives as -1.
    const struct {
        const char* column;
        const char* values;  // by id, "-" for Null
    } cases[] = {
        {"amount", "1234.5000 10.0000 -"},
        {"qty", "2 7 -"},
        {"paid", "-1 0 -"},
        {"issuedon", "2023-03-15 00:00:00 2023-03-15 10:30:00 2023-03-15 00:00:00"},
        {"rate", "0.5 1 -"},
        {"name", "12345 ก -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // Nulls are shown as "-" because string_agg would skip them, and a missing value could
        // then not be told from a missing row.
        EXPECT_EQ(server.scalar(QStringLiteral("SELECT string_agg(coalesce(%1::text, '-'), ' ' ORDER BY id) FROM kinds")
                                    .arg(QLatin1String(c.column))),
                  QString::fromUtf8(c.values));
    }

    // A value that is none of its column's type stops the copy, naming the
    // column; a table whose rows cannot be copied is not left behind, empty.
    file.run(QStringLiteral("CREATE TABLE Odd (Amount CURRENCY); INSERT INTO Odd VALUES (1), ('ten');"));
    QString why;
    // The first row, 1, is a good amount and only 'ten' is not, so the failure can come after the
    // table was made and a row was written. The message is searched ignoring letter case because
    // the server may name the column in lower case.
    EXPECT_NE(errorNumberOf([&] { catalog.createTableWithRows(Catalog(fileConnection).table(QStringLiteral("Odd")),
                                                             fileConnection); },
                            &why),
              0);
    EXPECT_TRUE(why.contains(QStringLiteral("amount"), Qt::CaseInsensitive)) << why.toStdString();
    // Asks the server's own list of tables, since selecting from a table that is rightly absent
    // would itself raise an error.
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT count(*) FROM pg_class WHERE relname = 'odd'")), QStringLiteral("0"));

    // A column type the server has no form of: nothing is made.
    CatalogTable blob = Catalog(fileConnection).table(QStringLiteral("Odd"));
    // Only the name and the declared type differ from a table the file really has. The new name is
    // free on the server, so the type is what has to be refused.
    blob.name = QStringLiteral("Blob");
    blob.columns[0].declaredType = QStringLiteral("BLOB");
    EXPECT_NE(errorNumberOf([&] { catalog.createTableLike(blob); }), 0);
    EXPECT_EQ(server.scalar(QStringLiteral("SELECT count(*) FROM pg_class WHERE relname = 'blob'")), QStringLiteral("0"));
}

TEST_F(CatalogOnServerTest, EveryTableOfTheShippedDatabaseCanBeMadeWithItsRows)
{
    // An update bringing every table the program has, into a server
    // database that has none of them.
    TestDatabase::Options none;
    // Three databases take part. This one has no script files and is the empty target on the
    // server. `shipped` adds the seed rows to its default scripts and is the source. `made` is the
    // shipped schema set up directly on the server, the pattern the copied tables are compared
    // with.
    none.engine = TestEngine::Postgres;
    none.sqlFiles.clear();
    const TestDatabase empty(none);
    TestDatabase::Options rows;
    rows.sqlFiles << QStringLiteral("db/seed.sql");
    const TestDatabase shipped(rows);
    const AdoTestDatabase made(QString(), TestEngine::Postgres);
    ado::Connection target;
    target.Open(empty.connectionString());
    ado::Connection file;
    file.Open(shipped.connectionString());
    ado::Connection madeConnection;
    madeConnection.Open(made.connectionString());
    const Catalog source(file);
    Catalog catalog(target);
    qint64 copied = 0;
    qint64 there = 0;
    for (const QString& name : source.tableNames()) {
        SCOPED_TRACE(name.toStdString());
        copied += catalog.createTableWithRows(source.table(name), file);
        // Counted by a separate query on the source, so the total does not rest on the numbers the
        // copy itself reports. The quotes let a table's name be a word that SQL reserves.
        there += shipped.scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(name)).toLongLong();
    }
    // Without this, a seed that put in no rows would pass the next check as 0 equal to 0.
    EXPECT_GT(copied, 0);
    EXPECT_EQ(copied, there);
    // Each the shape of the table the set-up makes from the shipped schema.
    const auto shape = [](const CatalogTable& table) {
        QStringList lines;
        for (const CatalogColumn& c : table.columns)
            lines << QStringList({c.name, c.declaredType, c.collation, QString::number(c.autoIncrement),
                                  QString::number(c.nullable)}).join(u' ');
        for (const CatalogIndex& i : table.indexes) {
            // Indexes with "s_" in their names are not carried over when a table is made like
            // another, as with Notes_byDate above, so they are left out on both sides.
            if (!i.name.contains(QLatin1String("s_"), Qt::CaseInsensitive))
                lines << i.name + (i.unique ? QStringLiteral(" unique ") : QStringLiteral(" ")) + i.columns.join(u',');
        }
        return lines;
    };
    const Catalog want(madeConnection);
    for (const QString& name : source.tableNames()) {
        SCOPED_TRACE(name.toStdString());
        // Both tables are read from server databases, so their names and declared types are in the
        // same form; comparing with the source file would set its spelling against the server's.
        EXPECT_EQ(shape(catalog.table(name)), shape(want.table(name)));
    }
}

}  // namespace
