// The catalogue: what it tells of the shipped database, and the update
// merge's two steps between two database files: make a table like the
// update database's, and copy its rows.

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
    const auto it = std::find_if(table.indexes.cbegin(), table.indexes.cend(),
                                 [&](const CatalogIndex& i) { return i.name == name; });
    return it == table.indexes.cend() ? nullptr : &*it;
}

TEST(Catalog, DescribesTheShippedDatabase)
{
    AdoTestDatabase db;
    ado::Connection connection;
    connection.Open(db.connectionString());
    const Catalog catalog(connection);

    const QStringList tables = catalog.tableNames();
    EXPECT_EQ(tables.size(), 49);
    EXPECT_TRUE(tables.contains(QStringLiteral("BIHARKNATIJAI")));
    for (const ado::CatalogEntry& entry : catalog.entries()) {
        if (entry.name == QLatin1String("sqlite_sequence")) {
            EXPECT_EQ(entry.type, QLatin1String("SYSTEM TABLE"));
        }
    }
    EXPECT_FALSE(tables.contains(QStringLiteral("sqlite_sequence")));

    const CatalogTable invoice = catalog.table(QStringLiteral("invoice"));
    EXPECT_EQ(invoice.name, QLatin1String("Invoice"));
    EXPECT_EQ(invoice.columns.size(), 21);
    const CatalogColumn& id = columnOf(invoice, QStringLiteral("InvoiceId"));
    EXPECT_TRUE(id.autoIncrement);
    EXPECT_EQ(id.type, ado::adInteger);
    const CatalogColumn& number = columnOf(invoice, QStringLiteral("InvoiceNo"));
    EXPECT_EQ(number.type, ado::adVarWChar);
    EXPECT_EQ(number.definedSize, 20);
    EXPECT_EQ(number.collation, QLatin1String("NOCASE"));
    EXPECT_TRUE(number.nullable);
    ASSERT_TRUE(indexOf(invoice, QStringLiteral("PrimaryKey")));
    EXPECT_EQ(indexOf(invoice, QStringLiteral("PrimaryKey"))->columns, QStringList{QStringLiteral("InvoiceId")});
    ASSERT_TRUE(indexOf(invoice, QStringLiteral("InvoiceNo")));
    EXPECT_TRUE(indexOf(invoice, QStringLiteral("InvoiceNo"))->unique);
    EXPECT_FALSE(indexOf(invoice, QStringLiteral("InvoiceNo"))->primaryKey);

    const CatalogTable login = catalog.table(QStringLiteral("LOGIN"));
    ASSERT_TRUE(indexOf(login, QStringLiteral("PrimaryKey")));
    EXPECT_TRUE(indexOf(login, QStringLiteral("PrimaryKey"))->primaryKey);
    EXPECT_EQ(indexOf(login, QStringLiteral("PrimaryKey"))->columns, QStringList{QStringLiteral("USERNAME")});
    EXPECT_FALSE(columnOf(login, QStringLiteral("USERNAME")).nullable);
    EXPECT_EQ(columnOf(login, QStringLiteral("Admin")).type, ado::adBoolean);

    const CatalogTable certificates = catalog.table(QStringLiteral("BIHARKNATIJAI"));
    const CatalogIndex* key = indexOf(certificates, QStringLiteral("primarykeyindex"));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->columns, (QStringList{QStringLiteral("BOOK_NUMBER"), QStringLiteral("NUMBER")}));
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

struct TwoDatabases {
    AdoTestDatabase current;
    AdoTestDatabase update{QString::fromUtf8(kUpdate)};
    ado::Connection currentConnection;
    ado::Connection updateConnection;

    TwoDatabases()
    {
        currentConnection.Open(current.connectionString());
        updateConnection.Open(update.connectionString());
    }
};

TEST(Catalog, MakesATableLikeAnotherDatabasesAndCopiesItsRows)
{
    TwoDatabases dbs;
    Catalog current(dbs.currentConnection);
    const Catalog update(dbs.updateConnection);

    QStringList missing;
    for (const QString& name : update.tableNames()) {
        if (!current.tableNames().contains(name))
            missing << name;
    }
    EXPECT_EQ(missing, (QStringList{QStringLiteral("Note"), QStringLiteral("Tag")}));
    for (const ado::CatalogEntry& entry : update.entries()) {
        if (entry.name == QLatin1String("BigNotes")) {
            EXPECT_EQ(entry.type, QLatin1String("VIEW"));
        }
    }

    for (const QString& name : missing)
        current.createTableLike(update.table(name));
    const CatalogTable note = current.table(QStringLiteral("Note"));
    ASSERT_EQ(note.columns.size(), 6);
    EXPECT_TRUE(columnOf(note, QStringLiteral("NoteId")).autoIncrement);
    EXPECT_EQ(columnOf(note, QStringLiteral("NoteNo")).definedSize, 10);
    EXPECT_FALSE(columnOf(note, QStringLiteral("NoteNo")).nullable);
    EXPECT_EQ(columnOf(note, QStringLiteral("NoteText")).collation, QLatin1String("NOCASE"));
    EXPECT_EQ(columnOf(note, QStringLiteral("Amount")).defaultValue, QLatin1String("0"));
    // As the old merge did: only a Currency column keeps its default.
    EXPECT_TRUE(columnOf(note, QStringLiteral("NoteText")).defaultValue.isEmpty());
    EXPECT_TRUE(columnOf(note, QStringLiteral("Copies")).defaultValue.isEmpty());
    EXPECT_TRUE(indexOf(note, QStringLiteral("NoteNo")));
    EXPECT_FALSE(indexOf(note, QStringLiteral("Notes_byDate")));  // "s_" in its name
    // The name InvoiceNo belongs to the invoices' index here.
    EXPECT_TRUE(indexOf(note, QStringLiteral("Note_InvoiceNo")));
    const CatalogTable tag = current.table(QStringLiteral("Tag"));
    ASSERT_TRUE(indexOf(tag, QStringLiteral("PrimaryKey")));
    EXPECT_EQ(indexOf(tag, QStringLiteral("PrimaryKey"))->columns, QStringList{QStringLiteral("TagName")});

    EXPECT_EQ(current.copyRows(dbs.updateConnection, QStringLiteral("Note")), 3);
    EXPECT_EQ(current.copyRows(dbs.updateConnection, QStringLiteral("Tag")), 2);
    // Auto-numbers are given anew in the order of the rows; values keep their kinds.
    EXPECT_EQ(dbs.current.scalar(QStringLiteral("SELECT group_concat(NoteId || ':' || NoteNo || ':' || "
                                                "ifnull(NoteText, '-') || ':' || ifnull(Amount, '-') || ':' || "
                                                "typeof(Amount), ' ') FROM (SELECT * FROM Note ORDER BY NoteId)")),
              QStringLiteral("1:N-1:บันทึกแรก:1234.5:real 2:N-2:-:-:null 3:N-3:ข้อความ:10:integer"));
    // The copied keys still compare ignoring letter case.
    EXPECT_EQ(errorNumberOf([&] { dbs.currentConnection.Execute(QStringLiteral("INSERT INTO Tag VALUES ('VAT', 0)")); }),
              ado::AdoErr::ProviderFailure);
}

TEST(Catalog, MakingOrCopyingTakesEffectWholeOrNotAtAll)
{
    TwoDatabases dbs;
    Catalog current(dbs.currentConnection);
    const Catalog update(dbs.updateConnection);

    // A table of that name exists: nothing changes.
    CatalogTable clash = update.table(QStringLiteral("Note"));
    clash.name = QStringLiteral("Invoice");
    EXPECT_NE(errorNumberOf([&] { current.createTableLike(clash); }), 0);
    EXPECT_EQ(current.table(QStringLiteral("Invoice")).columns.size(), 21);

    // A unique index the rows break stops the copy before any row stays.
    current.createTableLike(update.table(QStringLiteral("Note")));
    dbs.update.run(QStringLiteral("DROP INDEX NoteNo; UPDATE Note SET NoteNo = 'n-1' WHERE NoteId = 9"));
    EXPECT_EQ(errorNumberOf([&] { current.copyRows(dbs.updateConnection, QStringLiteral("Note")); }),
              ado::AdoErr::ProviderFailure);
    EXPECT_EQ(dbs.current.scalar(QStringLiteral("SELECT count(*) FROM Note")), QStringLiteral("0"));

    // A source without one of the table's columns cannot be copied.
    dbs.update.run(QStringLiteral("ALTER TABLE Note DROP COLUMN Copies"));
    EXPECT_NE(errorNumberOf([&] { current.copyRows(dbs.updateConnection, QStringLiteral("Note")); }), 0);
}

}  // namespace
