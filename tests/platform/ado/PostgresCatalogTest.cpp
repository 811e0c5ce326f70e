// The catalogue of a server database, and the update merge's two steps
// from a database file into it: make a table like the file's, copy its rows.

#include "AdoTestDatabase.h"
#include "PostgresTestDatabase.h"

#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"
#include "platform/ado/JetPostgres.h"
#include "platform/ado/PostgresSchema.h"
#include "platform/ado/ProviderError.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using ado::Catalog;
using ado::CatalogColumn;
using ado::CatalogIndex;
using ado::CatalogTable;

const CatalogColumn& columnOf(const CatalogTable& table, const QString& name)
{
    const auto it = std::find_if(table.columns.cbegin(), table.columns.cend(),
                                 [&](const CatalogColumn& c) { return c.name.compare(name, Qt::CaseInsensitive) == 0; });
    if (it == table.columns.cend())
        throw std::runtime_error("no such column in the catalogue");
    return *it;
}

const CatalogIndex* indexOf(const CatalogTable& table, const QString& name)
{
    const auto it = std::find_if(table.indexes.cbegin(), table.indexes.cend(), [&](const CatalogIndex& i) {
        return i.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return it == table.indexes.cend() ? nullptr : &*it;
}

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

class PostgresCatalogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PostgresTestServer::available())
            GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
        server = std::make_unique<PostgresTestDatabase>();
        raw = server->connect();
        PostgresTestServer::run(raw.get(), ado::jet::postgresFunctions());
        PostgresTestServer::run(raw.get(), ado::postgresSchema(TestDatabase::shippedSchema()));
        current.Open(QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=postgres")
                         .arg(PostgresTestServer::socketFolder(), server->name()));
        updateConnection.Open(update.connectionString());
    }
    void TearDown() override
    {
        current.Close();
        updateConnection.Close();
    }
    QString scalar(const QString& sql) const { return PostgresTestServer::scalar(raw.get(), sql); }

    std::unique_ptr<PostgresTestDatabase> server;
    PostgresTestServer::ConnectionPtr raw;
    AdoTestDatabase update{QString::fromUtf8(kUpdate)};
    ado::Connection current;
    ado::Connection updateConnection;
};

TEST_F(PostgresCatalogTest, DescribesTheShippedDatabaseAsOnAFile)
{
    const Catalog catalog(current);
    const QStringList tables = catalog.tableNames();
    EXPECT_EQ(tables.size(), 49);
    EXPECT_TRUE(tables.contains(QStringLiteral("biharknatijai")));
    bool systemTables = false;
    for (const ado::CatalogEntry& entry : catalog.entries())
        systemTables = systemTables || (entry.name == QLatin1String("pg_class") && entry.type == QLatin1String("SYSTEM TABLE"));
    EXPECT_TRUE(systemTables);
    EXPECT_FALSE(tables.contains(QStringLiteral("pg_class")));

    const CatalogTable invoice = catalog.table(QStringLiteral("Invoice"));
    EXPECT_EQ(invoice.columns.size(), 21);
    EXPECT_TRUE(columnOf(invoice, QStringLiteral("InvoiceId")).autoIncrement);
    EXPECT_EQ(columnOf(invoice, QStringLiteral("InvoiceId")).type, ado::adInteger);
    const CatalogColumn& number = columnOf(invoice, QStringLiteral("InvoiceNo"));
    EXPECT_EQ(number.type, ado::adVarWChar);
    EXPECT_EQ(number.definedSize, 20);
    EXPECT_EQ(number.collation, QLatin1String("NOCASE"));
    EXPECT_TRUE(number.nullable);
    ASSERT_TRUE(indexOf(invoice, QStringLiteral("PrimaryKey")));
    EXPECT_EQ(indexOf(invoice, QStringLiteral("PrimaryKey"))->columns, QStringList{QStringLiteral("invoiceid")});
    ASSERT_TRUE(indexOf(invoice, QStringLiteral("InvoiceNo")));
    EXPECT_TRUE(indexOf(invoice, QStringLiteral("InvoiceNo"))->unique);
    EXPECT_FALSE(indexOf(invoice, QStringLiteral("InvoiceNo"))->primaryKey);

    const CatalogTable login = catalog.table(QStringLiteral("LOGIN"));
    ASSERT_TRUE(indexOf(login, QStringLiteral("PrimaryKey")));
    EXPECT_EQ(indexOf(login, QStringLiteral("PrimaryKey"))->columns, QStringList{QStringLiteral("username")});
    EXPECT_FALSE(columnOf(login, QStringLiteral("USERNAME")).nullable);
    EXPECT_EQ(columnOf(login, QStringLiteral("Admin")).type, ado::adBoolean);

    const CatalogTable certificates = catalog.table(QStringLiteral("BIHARKNATIJAI"));
    ASSERT_TRUE(indexOf(certificates, QStringLiteral("primarykeyindex")));
    EXPECT_EQ(indexOf(certificates, QStringLiteral("primarykeyindex"))->columns,
              (QStringList{QStringLiteral("book_number"), QStringLiteral("number")}));
    EXPECT_EQ(columnOf(certificates, QStringLiteral("TYPE1_HARKWI")).type, ado::adCurrency);
    EXPECT_EQ(columnOf(catalog.table(QStringLiteral("Company")), QStringLiteral("RunningNumber")).defaultValue,
              QLatin1String("0"));
    EXPECT_EQ(errorNumberOf([&] { catalog.table(QStringLiteral("NoSuchTable")); }), ado::AdoErr::UnknownTable);
}

TEST_F(PostgresCatalogTest, IndexesComeAndGoThroughTheOldEnginesDdlAsTheCatalogueSees)
{
    const Catalog catalog(current);
    auto indexNames = [&](const QString& table) {
        QStringList names;
        for (const CatalogIndex& i : catalog.table(table).indexes)
            names << i.name;
        return names.join(u',');
    };
    const struct {
        const char* statement;
        const char* error;  // part of the message, or "" when it runs
        const char* invoiceIndexes;
    } steps[] = {
        {"DROP INDEX InvoiceNo ON Receipt", "Cannot find the index 'InvoiceNo' on the table 'Receipt'", "PrimaryKey,invoiceno"},
        {"DROP INDEX InvoiceNo ON Invoice", "", "PrimaryKey"},
        {"DROP INDEX InvoiceNo ON Invoice", "Cannot find the index", "PrimaryKey"},
        {"DROP INDEX InvoiceNo ON NoSuchTable", "Cannot find the index", "PrimaryKey"},
        {"ALTER TABLE Invoice ADD CONSTRAINT NoOnce UNIQUE (InvoiceNo)", "", "PrimaryKey,noonce"},
        {"ALTER TABLE Invoice DROP CONSTRAINT NoOnce", "", "PrimaryKey"},
        {"ALTER TABLE Invoice DROP CONSTRAINT NoOnce", "Cannot find the constraint", "PrimaryKey"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.statement);
        QString why;
        const int error = errorNumberOf([&] { current.Execute(QString::fromUtf8(step.statement)); }, &why);
        if (*step.error)
            EXPECT_TRUE(why.contains(QString::fromUtf8(step.error))) << why.toStdString();
        else
            EXPECT_EQ(error, 0) << why.toStdString();
        EXPECT_EQ(indexNames(QStringLiteral("Invoice")).toLower(), QString::fromUtf8(step.invoiceIndexes).toLower());
    }
}

TEST_F(PostgresCatalogTest, MakesATableLikeADatabaseFilesAndCopiesItsRows)
{
    Catalog catalog(current);
    const Catalog source(updateConnection);
    for (const QString& name : {QStringLiteral("Note"), QStringLiteral("Tag")})
        catalog.createTableLike(source.table(name));

    const CatalogTable note = catalog.table(QStringLiteral("Note"));
    ASSERT_EQ(note.columns.size(), 6);
    EXPECT_TRUE(columnOf(note, QStringLiteral("NoteId")).autoIncrement);
    EXPECT_EQ(columnOf(note, QStringLiteral("NoteNo")).definedSize, 10);
    EXPECT_FALSE(columnOf(note, QStringLiteral("NoteNo")).nullable);
    EXPECT_EQ(columnOf(note, QStringLiteral("NoteText")).collation, QLatin1String("NOCASE"));
    EXPECT_EQ(columnOf(note, QStringLiteral("Amount")).type, ado::adCurrency);
    EXPECT_EQ(columnOf(note, QStringLiteral("Amount")).defaultValue, QLatin1String("0"));
    EXPECT_TRUE(columnOf(note, QStringLiteral("NoteText")).defaultValue.isEmpty());
    EXPECT_TRUE(columnOf(note, QStringLiteral("Copies")).defaultValue.isEmpty());
    EXPECT_TRUE(indexOf(note, QStringLiteral("NoteNo")));
    EXPECT_FALSE(indexOf(note, QStringLiteral("Notes_byDate")));
    EXPECT_TRUE(indexOf(note, QStringLiteral("Note_InvoiceNo")));
    const CatalogTable tag = catalog.table(QStringLiteral("Tag"));
    ASSERT_TRUE(indexOf(tag, QStringLiteral("PrimaryKey")));
    EXPECT_EQ(indexOf(tag, QStringLiteral("PrimaryKey"))->columns, QStringList{QStringLiteral("tagname")});

    EXPECT_EQ(catalog.copyRows(updateConnection, QStringLiteral("Note")), 3);
    EXPECT_EQ(catalog.copyRows(updateConnection, QStringLiteral("Tag")), 2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(noteid || ':' || noteno || ':' || coalesce(notetext, '-') || ':' "
                                    "|| coalesce(amount::text, '-'), ' ' ORDER BY noteid) FROM note")),
              QStringLiteral("1:N-1:บันทึกแรก:1234.5000 2:N-2:-:- 3:N-3:ข้อความ:10.0000"));
    // The next auto-number follows the copied rows.
    current.Execute(QStringLiteral("INSERT INTO Note (NoteNo) VALUES ('N-4')"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT noteid FROM note WHERE noteno = 'N-4'")), QStringLiteral("4"));
    EXPECT_EQ(errorNumberOf([&] { current.Execute(QStringLiteral("INSERT INTO Tag VALUES ('VAT', 0)")); }),
              ado::AdoErr::ProviderFailure);
}

TEST_F(PostgresCatalogTest, CopiedValuesTakeTheTypesOfTheServersColumns)
{
    // A database file keeps whatever a row was given; the server only
    // values of the column's type.
    AdoTestDatabase file(QStringLiteral(
        "CREATE TABLE Kinds (Id INTEGER PRIMARY KEY AUTOINCREMENT, Amount CURRENCY, Qty LONG, Paid BOOLEAN,"
        " IssuedOn DATETIME, Rate DOUBLE, Name VARCHAR(5) COLLATE NOCASE);"
        "INSERT INTO Kinds VALUES (1, '1,234.50', 2.0, 1, 45000, '0.5', 12345),"
        " (2, 10, '7', 0, '2023-03-15 10:30:00', 1, 'ก'),"
        " (3, NULL, NULL, NULL, '15/03/2023', NULL, NULL);"));
    ado::Connection fileConnection;
    fileConnection.Open(file.connectionString());
    Catalog catalog(current);
    EXPECT_EQ(catalog.createTableWithRows(Catalog(fileConnection).table(QStringLiteral("Kinds")), fileConnection), 3);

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
        EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(coalesce(%1::text, '-'), ' ' ORDER BY id) FROM kinds")
                             .arg(QLatin1String(c.column))),
                  QString::fromUtf8(c.values));
    }
}

TEST_F(PostgresCatalogTest, MakingOrCopyingTakesEffectWholeOrNotAtAll)
{
    Catalog catalog(current);
    const Catalog source(updateConnection);

    // A table of that name exists: nothing changes.
    CatalogTable clash = source.table(QStringLiteral("Note"));
    clash.name = QStringLiteral("Invoice");
    EXPECT_NE(errorNumberOf([&] { catalog.createTableLike(clash); }), 0);
    EXPECT_EQ(catalog.table(QStringLiteral("Invoice")).columns.size(), 21);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pg_indexes WHERE indexname = 'note_invoiceno'")),
              QStringLiteral("0"));

    // A column type the server has no form of: nothing is made.
    CatalogTable odd = source.table(QStringLiteral("Tag"));
    odd.columns[1].declaredType = QStringLiteral("BLOB");
    EXPECT_NE(errorNumberOf([&] { catalog.createTableLike(odd); }), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pg_class WHERE relname = 'tag'")), QStringLiteral("0"));

    // Rows the new unique index refuses, or a value that is no number for a
    // Currency column, stop the copy before any row stays.
    catalog.createTableLike(source.table(QStringLiteral("Note")));
    update.run(QStringLiteral("DROP INDEX NoteNo; UPDATE Note SET NoteNo = 'n-1' WHERE NoteId = 9"));
    EXPECT_EQ(errorNumberOf([&] { catalog.copyRows(updateConnection, QStringLiteral("Note")); }),
              ado::AdoErr::ProviderFailure);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM note")), QStringLiteral("0"));
    update.run(QStringLiteral("UPDATE Note SET NoteNo = 'N-3', Amount = 'ten' WHERE NoteId = 9"));
    QString why;
    EXPECT_NE(errorNumberOf([&] { catalog.copyRows(updateConnection, QStringLiteral("Note")); }, &why), 0);
    EXPECT_TRUE(why.contains(QStringLiteral("amount"), Qt::CaseInsensitive)) << why.toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM note")), QStringLiteral("0"));

    // And a table whose rows cannot be copied is not left behind, empty.
    update.run(QStringLiteral("UPDATE Tag SET Uses = 'many' WHERE TagName = 'vat'"));
    EXPECT_NE(errorNumberOf([&] { catalog.createTableWithRows(source.table(QStringLiteral("Tag")), updateConnection); }),
              0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM pg_class WHERE relname = 'tag'")), QStringLiteral("0"));
}

TEST_F(PostgresCatalogTest, EveryTableOfTheShippedDatabaseCanBeMadeWithItsRows)
{
    // An update bringing every table the program has, into a server
    // database that has none of them.
    PostgresTestDatabase empty;
    PostgresTestServer::run(empty.connect().get(), ado::jet::postgresFunctions());
    ado::Connection target;
    target.Open(QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=postgres")
                    .arg(PostgresTestServer::socketFolder(), empty.name()));
    TestDatabase::Options options;
    options.sqlFiles << QStringLiteral("db/seed.sql");
    const TestDatabase shipped(options);
    ado::Connection file;
    file.Open(shipped.connectionString());
    const Catalog source(file);
    Catalog catalog(target);
    qint64 rows = 0;
    for (const QString& name : source.tableNames()) {
        SCOPED_TRACE(name.toStdString());
        rows += catalog.createTableWithRows(source.table(name), file);
    }
    EXPECT_GT(rows, 0);
    // The same shape as the server database the set-up makes from the same file.
    for (const QString& name : source.tableNames()) {
        SCOPED_TRACE(name.toStdString());
        const CatalogTable made = catalog.table(name);
        const CatalogTable want = Catalog(current).table(name);
        ASSERT_EQ(made.columns.size(), want.columns.size());
        for (int i = 0; i < made.columns.size(); ++i) {
            const CatalogColumn& a = made.columns[i];
            const CatalogColumn& b = want.columns[i];
            EXPECT_EQ(QStringList({a.name, a.declaredType, a.collation, QString::number(a.autoIncrement),
                                   QString::number(a.nullable)}),
                      QStringList({b.name, b.declaredType, b.collation, QString::number(b.autoIncrement),
                                   QString::number(b.nullable)}));
        }
        QStringList madeIndexes;
        QStringList wantIndexes;
        for (const CatalogIndex& i : made.indexes)
            madeIndexes << i.name + (i.unique ? QStringLiteral(" unique ") : QStringLiteral(" ")) + i.columns.join(u',');
        for (const CatalogIndex& i : want.indexes) {
            if (!i.name.contains(QLatin1String("s_"), Qt::CaseInsensitive))
                wantIndexes << i.name + (i.unique ? QStringLiteral(" unique ") : QStringLiteral(" ")) + i.columns.join(u',');
        }
        EXPECT_EQ(madeIndexes, wantIndexes);
    }
    target.Close();
    file.Close();
}

}  // namespace
