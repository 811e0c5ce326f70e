// A text holding U+0000 cannot be stored whole on either engine (the server
// ends it there, SQLite reads a statement only up to it): every way a value
// reaches the database refuses it, names the column when it knows it, and
// leaves the rows as they were.

#include "AdoTestDatabase.h"

#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ado;

namespace {

const QString kNul = QString(QChar(u'\0'));

class UnstorableText : public InvoiceSchemaTest {
public:
    // What the rows hold, to see that a refused write changed nothing.
    QString rows() const
    {
        return db->scalar(db->sql(
            QStringLiteral("SELECT group_concat(InvoiceNo || ':' || ifnull(CustName, '-') || ':' || "
                           "ifnull(Note, '-'), ',') FROM (SELECT * FROM Invoice ORDER BY InvoiceId)"),
            QStringLiteral("SELECT string_agg(InvoiceNo || ':' || coalesce(CustName, '-') || ':' || "
                           "coalesce(Note, '-'), ',' ORDER BY InvoiceId) FROM Invoice")));
    }
};

TEST_P(UnstorableText, EveryWayIntoTheDatabaseRefusesItAndChangesNothing)
{
    const QString before = rows();
    const struct {
        const char* name;
        const char* column;  // named in the message, or empty
        std::function<void(UnstorableText&)> write;
    } cases[] = {
        {"a field of a row read", "CustName",
         [](UnstorableText& t) {
             Recordset rs;
             t.openInvoices(rs);
             rs.Fields(QStringLiteral("CustName")).setValue(QStringLiteral("Som") + kNul + QStringLiteral("chai"));
             rs.Update();
         }},
        {"a long text of a new row", "Note",
         [](UnstorableText& t) {
             Recordset rs;
             t.openInvoices(rs);
             rs.AddNew();
             rs.Fields(QStringLiteral("InvoiceNo")).setValue(QStringLiteral("C-004"));
             rs.Fields(QStringLiteral("Note")).setValue(kNul);
             rs.Update();
         }},
        {"a bound parameter", "",
         [](UnstorableText& t) {
             t.connection.Execute(QStringLiteral("UPDATE Invoice SET CustName = ? WHERE InvoiceNo = 'A-001'"),
                                  {vb::Variant(QStringLiteral("x") + kNul)});
         }},
        {"a text pasted into the statement", "",
         [](UnstorableText& t) {
             t.connection.Execute(QStringLiteral("UPDATE Invoice SET CustName = 'x") + kNul
                                  + QStringLiteral("' WHERE InvoiceNo = 'A-001'"));
         }},
        // Read up to the NUL, this would delete every invoice.
        {"a statement cut short by it", "",
         [](UnstorableText& t) {
             t.connection.Execute(QStringLiteral("DELETE FROM Invoice") + kNul
                                  + QStringLiteral(" WHERE InvoiceNo = 'none'"));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString description;
        EXPECT_EQ(errorNumberOf([&] { c.write(*this); }, &description), AdoErr::FieldValue);
        EXPECT_TRUE(description.contains(QStringLiteral("U+0000"))) << qPrintable(description);
        EXPECT_TRUE(description.contains(QStringLiteral("อักขระที่เก็บไม่ได้"))) << qPrintable(description);
        EXPECT_TRUE(description.contains(QLatin1String(c.column), db->nameCase())) << qPrintable(description);
        EXPECT_EQ(rows(), before);
    }
}

// A refused assignment leaves the row as it was and the recordset usable:
// the next value is taken and written.
TEST_P(UnstorableText, ARefusedAssignmentLeavesTheRecordsetUsable)
{
    Recordset rs;
    openInvoices(rs);
    EXPECT_EQ(errorNumberOf([&] {
                  rs.Fields(QStringLiteral("CustName")).setValue(QStringLiteral("a") + kNul);
              }),
              AdoErr::FieldValue);
    EXPECT_EQ(rs.value(QStringLiteral("CustName")), vb::Variant(QStringLiteral("Somchai Co.")));
    rs.Fields(QStringLiteral("CustName")).setValue(QStringLiteral("Somchai Ltd."));
    rs.Update();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT CustName FROM Invoice WHERE InvoiceNo = 'A-001'")),
              QStringLiteral("Somchai Ltd."));
}

// An update database file may hold such a text: its table is not made, and
// the message names the table and column.
TEST_P(UnstorableText, AnUpdateFilesRowHoldingItIsNotCopied)
{
    AdoTestDatabase update(QStringLiteral(
        "CREATE TABLE Remark (RemarkNo VARCHAR(10) COLLATE NOCASE, Body VARCHAR(50) COLLATE NOCASE);"
        "INSERT INTO Remark VALUES ('R1', 'fine'), ('R2', CAST(x'61006200' AS TEXT));"));
    Connection updateConnection;
    updateConnection.Open(update.connectionString());
    Catalog current(connection);
    const Catalog source(updateConnection);

    QString description;
    EXPECT_EQ(errorNumberOf([&] { current.createTableWithRows(source.table(QStringLiteral("Remark")), updateConnection); },
                            &description),
              AdoErr::FieldValue);
    EXPECT_TRUE(description.contains(QStringLiteral("Remark.Body"), Qt::CaseInsensitive)) << qPrintable(description);
    EXPECT_FALSE(current.tableNames().contains(QStringLiteral("Remark"), Qt::CaseInsensitive));
}

INSTANTIATE_TEST_SUITE_P(Engines, UnstorableText, bothEngines(), engineCaseName);

}  // namespace
