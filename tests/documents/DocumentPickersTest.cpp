// The statements behind the document windows' lists and reads, run on a
// small database of each engine: what each gives, every value bound.
#include "DocumentEngineSupport.h"

#include "core/globals/sysGlobal.h"
#include "documents/documentdata/DocumentPickStatements.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from the three invoices SetUp stores and runs statements built by docpick
// through gConnection, so the SQL text and its bound parameters are tried together on each engine.
// rows() flattens a result into strings for whole-row comparison, and storeItem() adds the lines
// the item history needs. Two tests open their own recordset instead, because they read columns by
// name. The last test runs no statement of its own: it checks that the builders throw before there
// is one.
struct Pickers : doctest::EngineSchemaFixture {
    void SetUp() override
    {
        doctest::EngineSchemaFixture::SetUp();
        // A skip raised in the base SetUp leaves only that function, so without this check the
        // inserts would still run.
        if (IsSkipped())
            return;
        // Stored neither ascending nor descending, so the expected order 67010, 67002, 67001 can
        // come neither from storage order nor from its reverse.
        for (const char* number : {"IV67002", "IV67010", "IV67001"})
            gConnection->Execute(QStringLiteral("insert into Invoice (InvoiceNo, InvoiceName) values (?, ?)"),
                                 {QString::fromUtf8(number), QStringLiteral("ร้าน ") + QString::fromUtf8(number)});
    }

    // The rows a statement gives, each "column|column|...".
    static QStringList rows(const docpick::Statement& statement, int columns)
    {
        ado::Recordset rs;
        rs.Open(statement.sql, *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText,
                statement.parameters);
        QStringList out;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            QStringList row;
            for (int i = 0; i < columns; ++i) {
                const vb::Variant v = rs.value(i);
                // A null gets its own marker, so a comparison cannot mistake it for an empty
                // string.
                row.append(v.isNull() ? QStringLiteral("<null>") : vb::CStr(v));
            }
            out.append(row.join(QLatin1Char('|')));
        }
        rs.Close();
        return out;
    }
    static void storeItem(const char* quotation, const char* name, const char* price)
    {
        gConnection->Execute(QStringLiteral("insert into Item (QuotationNo, ItemName, ItemDescription, ItemQuantity, "
                                            "ItemUnitPrice, ItemUOM) values (?, ?, 'd', '1', ?, 'ชิ้น')"),
                             {QString::fromUtf8(quotation), QString::fromUtf8(name), QString::fromUtf8(price)});
    }
};

}  // namespace

TEST_P(Pickers, TheItemHistoryGivesTheLineStoredLastOfEachName)
{
    storeItem("QT67001", "โต๊ะ", "100.00");
    storeItem("QT67001", "เก้าอี้", "50.00");
    storeItem("QT67002", "โต๊ะ", "120.00");
    QStringList found = rows(docpick::itemHistory(QStringLiteral("Item")), 5);
    // The test leaves the statement's order open. Sorting goes by code unit, which puts "เ"
    // (U+0E40) before "โ" (U+0E42).
    found.sort();
    EXPECT_EQ(found, (QStringList{QStringLiteral("เก้าอี้|d|1|50.00|ชิ้น"), QStringLiteral("โต๊ะ|d|1|120.00|ชิ้น")}));
}

TEST_P(Pickers, TheInvoiceListNewestFirstOrAsStored)
{
    EXPECT_EQ(rows(docpick::invoiceList(true), 1).size(), 3);
    const QStringList newest = [] {
        QStringList numbers;
        // Section 1 is the second column: "x|IV67010|name" yields "IV67010". The first column is
        // left out of the comparison.
        for (const QString& row : rows(docpick::invoiceList(true), 3))
            numbers.append(row.section(QLatin1Char('|'), 1, 1));
        return numbers;
    }();
    EXPECT_EQ(newest, (QStringList{QStringLiteral("IV67010"), QStringLiteral("IV67002"), QStringLiteral("IV67001")}));
    QStringList all = rows(docpick::invoiceList(false), 3);
    EXPECT_EQ(all.size(), 3);
    // Without the newest-first flag no order is asserted, only the row count and that number and
    // name stand side by side.
    EXPECT_TRUE(all.join(QLatin1Char(',')).contains(QStringLiteral("IV67002|ร้าน IV67002")));
}

TEST_P(Pickers, AHeaderIsReadByItsNumberAsABoundValue)
{
    const struct {
        const char* number;
        QStringList found;
    } cases[] = {
        {"IV67002", {QStringLiteral("IV67002|ร้าน IV67002")}},
        {"iv67002x", {}},
        // A quote in the number is a value, never a part of the statement.
        {"IV67002' or '1'='1", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const docpick::Statement read =
            docpick::documentHeader(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"), QString::fromUtf8(c.number));
        // The number must travel in the parameters alone. Were the third case spliced into the
        // text, its condition would hold for each row and three invoices would be found instead of
        // none.
        EXPECT_FALSE(read.sql.contains(QString::fromUtf8(c.number)));
        ado::Recordset rs;
        rs.Open(read.sql, *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, read.parameters);
        QStringList found;
        for (; !rs.IsEOF(); rs.MoveNext())
            found.append(vb::CStr(rs.value(QStringLiteral("InvoiceNo"))) + QLatin1Char('|')
                         + vb::CStr(rs.value(QStringLiteral("InvoiceName"))));
        rs.Close();
        EXPECT_EQ(found, c.found);
    }
}

TEST_P(Pickers, TheStoredDocumentsHighestNumberFirst)
{
    ado::Recordset rs;
    // Only the SQL text is passed on, so this statement must hold no placeholder.
    rs.Open(docpick::storedDocuments(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo")).sql, *gConnection,
            ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText);
    QStringList order;
    for (; !rs.IsEOF(); rs.MoveNext())
        order.append(vb::CStr(rs.value(QStringLiteral("InvoiceNo"))));
    EXPECT_EQ(order, (QStringList{QStringLiteral("IV67010"), QStringLiteral("IV67002"), QStringLiteral("IV67001")}));
}

TEST_P(Pickers, ANameThatIsNoPlainNameMakesNoStatement)
{
    // Table and column names cannot be bound as values and end up in the text itself, hence the
    // refusal. The bad name is tried as a table twice and as a column once.
    const QString bad = QStringLiteral("Invoice; drop table Invoice");
    EXPECT_THROW(docpick::itemHistory(bad), vb::Error);
    EXPECT_THROW(docpick::documentHeader(bad, QStringLiteral("InvoiceNo"), QStringLiteral("1")), vb::Error);
    EXPECT_THROW(docpick::storedDocuments(QStringLiteral("Invoice"), bad), vb::Error);
}

INSTANTIATE_TEST_SUITE_P(Engines, Pickers, bothEngines(), engineCaseName);
