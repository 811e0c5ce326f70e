/*
 * Checks which records a recordset filter lets through, how it refuses text it can't parse, and
 * how it behaves across Requery, Delete and AddNew. The fixture builds a four-row table and opens
 * one updatable recordset on it; a test sets a filter and compares the ids read back through the
 * recordset, its RecordCount or its position. The database and recordset are built anew for each
 * test and engine, so a test may delete or add rows freely.
 */
#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ado;

namespace {

// The INSERT names no id, so the rows are numbered 1 to 4 in the order written, and the tests
// expect those numbers. A new row belongs at the end. Row 3 differs from the others in letter case
// and holds apostrophes; row 4 holds the Nulls.
const QString kLines = QStringLiteral(R"(
CREATE TABLE ItemInvoice (
    id        INTEGER PRIMARY KEY AUTOINCREMENT,
    InvoiceNO VARCHAR(13) COLLATE NOCASE,
    ItemNo    VARCHAR(5) COLLATE NOCASE,
    ItemName  VARCHAR(50) COLLATE NOCASE,
    Code      CHAR(6),
    BIHARKNATIJAI_ID LONG,
    Amount    CURRENCY,
    PrintedAt DATETIME
);
INSERT INTO ItemInvoice (InvoiceNO, ItemNo, ItemName, Code, BIHARKNATIJAI_ID, Amount, PrintedAt) VALUES
 ('INV-1', '1', 'Rice 5 kg', 'R5', 12, 100, '2023-03-05 08:00:00'),
 ('INV-1', '2', 'Fish sauce', 'FS', 7, 35.5, '2023-03-05 23:59:59'),
 ('inv-2', '1', 'O''Neil''s soap', 'SO', 12, NULL, '2023-03-06 00:00:00'),
 ('INV-3', '1', NULL, NULL, NULL, 1000, NULL);
)");

class RecordsetFilter : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        db = std::make_unique<AdoTestDatabase>(kLines, GetParam());
        connection.Open(db->connectionString());
        rs.Open(QStringLiteral("SELECT * FROM ItemInvoice ORDER BY id"), connection, adOpenStatic,
                adLockOptimistic);
    }

    // The ids the filter lets through, in order.
    QString ids()
    {
        // Walks the cursor to the end, so a test that checks the position must not call this
        // first. With no records it skips the moves and gives an empty string.
        QStringList list;
        if (rs.RecordCount() > 0) {
            rs.MoveFirst();
            for (; !rs.IsEOF(); rs.MoveNext())
                list << vb::CStr(rs.value(QStringLiteral("id")));
        }
        return list.join(QLatin1Char(','));
    }

    // Members are destroyed in reverse order: the recordset goes first, then the connection, and
    // the database they read from last.
    std::unique_ptr<AdoTestDatabase> db;
    Connection connection;
    Recordset rs;
};

}  // namespace

TEST_P(RecordsetFilter, EveryFormTheWindowsWriteSelectsItsRecords)
{
    // The two dates bound one day as a half-open range: row 2 at 23:59:59 on 5 March is inside,
    // row 3 at midnight on 6 March is outside.
    const QString d = vb::Date::fromParts(2023, 3, 5).toString();
    const QString next = vb::Date::fromParts(2023, 3, 6).toString();
    struct Case {
        QString filter;
        QString ids;
    };
    // Some results hang on one row: Amount >= 100 leaves out row 3, whose Amount is Null, and the
    // parenthesized OR matches rows 2 and 4, but 35.5 fails Amount > 50, so only 4 stays. The last
    // case, an empty filter, lifts the one before it that matched nothing.
    const Case cases[] = {
        {QStringLiteral("InvoiceNO= 'INV-1'  AND ItemNo = '2'"), QStringLiteral("2")},
        {QStringLiteral("InvoiceNO= 'inv-1'  and ItemNo = '1' "), QStringLiteral("1")},
        {QStringLiteral("InvoiceNO= 'INV-2'"), QStringLiteral("3")},  // letter case ignored
        {QStringLiteral("ITEMNAME='fish sauce'"), QStringLiteral("2")},
        {QStringLiteral("BIHARKNATIJAI_ID = 12  "), QStringLiteral("1,3")},
        {QStringLiteral("BIHARKNATIJAI_ID= '12'  "), QStringLiteral("1,3")},  // quoted, numeric column
        {QStringLiteral("Code LIKE 'FS'"), QStringLiteral("2")},
        {QStringLiteral("ItemName LIKE  '%SAUCE%' "), QStringLiteral("2")},
        {QStringLiteral("ItemName like '%" "o''neil" "%'"), QStringLiteral("3")},
        {QStringLiteral("ItemName LIKE 'Rice*'"), QStringLiteral("1")},
        {QStringLiteral("Amount LIKE 35.5"), QStringLiteral("2")},
        {QStringLiteral("Amount >= 100"), QStringLiteral("1,4")},
        {QStringLiteral(" (PrintedAt >= ") + d + QStringLiteral(" AND PrintedAt < ") + next
             + QStringLiteral(") "),
         QStringLiteral("1,2")},
        {QStringLiteral("PrintedAt = #2023-03-06#"), QStringLiteral("3")},
        {QStringLiteral("PrintedAt = 05/03/2023 23:59:59"), QStringLiteral("2")},
        {QStringLiteral("ItemName = NULL"), QStringLiteral("4")},
        {QStringLiteral("(ItemNo = '2' OR InvoiceNO = 'INV-3') AND Amount > 50"), QStringLiteral("4")},
        {QStringLiteral("[Code] <> 'R5'"), QStringLiteral("2,3")},  // Null is no match either way
        {QStringLiteral("InvoiceNO = 'none'"), QString()},
        {QString(), QStringLiteral("1,2,3,4")},
    };
    for (const Case& c : cases) {
        rs.setFilter(c.filter);
        EXPECT_EQ(ids(), c.ids) << c.filter.toStdString();
        // The expected count is the commas plus one, so "1,3" gives 2; an empty list has no comma
        // either and needs its own 0.
        EXPECT_EQ(rs.RecordCount(), c.ids.isEmpty() ? 0 : int(c.ids.count(QLatin1Char(',')) + 1));
    }
}

TEST_P(RecordsetFilter, AValueQuotedByTheHelperFindsItsRecord)
{
    // QuoteText supplies the outer quotes as well as doubling the apostrophes, so nothing is put
    // around its result here.
    rs.setFilter(QStringLiteral("ItemName = ") + QuoteText(QStringLiteral("O'Neil's soap")));
    EXPECT_EQ(ids(), QStringLiteral("3"));
    EXPECT_EQ(QuoteText(QStringLiteral("it's")), QStringLiteral("'it''s'"));
}

TEST_P(RecordsetFilter, AFilterThatDoesNotParseRaisesAndChangesNothing)
{
    rs.setFilter(QStringLiteral("InvoiceNO = 'INV-1'"));
    // Moves to the second of the two INV-1 records, so a refused filter that reset the cursor to
    // the first would show in the position check at the end.
    rs.MoveNext();
    // Not all of these are broken syntax: an unknown column, a word compared with a numeric column
    // and an impossible date are refused too, as is > NULL, although = NULL is accepted.
    const QString bad[] = {
        QStringLiteral("ItemName = 'O'Neil's soap'"),  // a value with a lone apostrophe
        QStringLiteral("ItemName = 'unclosed"),
        QStringLiteral("ItemName LIKE '%") + QStringLiteral("it's") + QStringLiteral("%'"),
        QStringLiteral("Nope = '1'"),
        QStringLiteral("BIHARKNATIJAI_ID = 'abc'"),
        QStringLiteral("PrintedAt >= 32/13/2023"),
        QStringLiteral("(ItemNo = '1'"),
        QStringLiteral("ItemNo '1'"),
        QStringLiteral("ItemNo ="),
        QStringLiteral("ItemNo = '1' AND"),
        QStringLiteral("ItemNo > NULL"),
    };
    for (const QString& filter : bad) {
        QString description;
        EXPECT_EQ(errorNumberOf([&] { rs.setFilter(filter); }, &description), AdoErr::InvalidArgument)
            << filter.toStdString();
        EXPECT_TRUE(description.contains(QStringLiteral("filter"))) << description.toStdString();
    }
    EXPECT_EQ(rs.Filter(), QStringLiteral("InvoiceNO = 'INV-1'"));
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_EQ(rs.AbsolutePosition(), 2);
}

TEST_P(RecordsetFilter, TheFilterSurvivesRequeryAndCountsAddedRows)
{
    rs.setFilter(QStringLiteral("InvoiceNO= 'INV-1'"));
    // The lines of an invoice are cut down while the filtered count is too high.
    db->run(QStringLiteral("INSERT INTO ItemInvoice (InvoiceNO, ItemNo) VALUES ('INV-1', '3')"));
    // The row was inserted past the recordset, which reads it only on Requery; the count of 3
    // shows the filter still applies to the reread rows.
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 3);
    // Takes the count from 3 to 1, deleting the inserted row and then row 2, since the rows come
    // in id order.
    while (rs.RecordCount() >= 2) {
        rs.MoveLast();
        rs.Delete();
        rs.Requery();
    }
    EXPECT_EQ(ids(), QStringLiteral("1"));
    // A row added under a filter is shown until the filter is applied again.
    rs.AddNew();
    // INV-9 does not match the filter, yet the count rises from 1 to 2 until the same filter text
    // is set again.
    rs.setValue(QStringLiteral("InvoiceNO"), QStringLiteral("INV-9"));
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), 2);
    rs.setFilter(rs.Filter());
    EXPECT_EQ(rs.RecordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordsetFilter, bothEngines(), engineCaseName);
