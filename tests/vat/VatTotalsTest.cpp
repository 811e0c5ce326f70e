/*
 * Checks the arithmetic on register lines with no window or database. Lines are built from raw
 * text, put into a LineTable with the grid's own columns and row mapping, and handed to vattotals,
 * which sums them, refuses them or names the first bad row. Whether a line counts depends on its
 * VAT text, and several cases sit on that boundary. The last test covers the reading and
 * formatting of single amounts.
 */
#include "core/lines/LineTable.h"
#include "platform/vb/Error.h"
#include "vat/registerdata/VatAmounts.h"
#include "vat/registers/VatLineGrid.h"
#include "vat/registerdata/VatTotals.h"

#include <gtest/gtest.h>

namespace {

// The amounts stay as typed text, so a case can pass something that is no number.
VatLine line(const char* invoice, const char* value, const char* vat)
{
    VatLine l;
    l.invoiceNo = QString::fromUtf8(invoice);
    l.value = QString::fromUtf8(value);
    l.vat = QString::fromUtf8(vat);
    return l;
}

// The lines in a register's line table, their stored texts read.
LineTable table(const std::vector<VatLine>& lines)
{
    // Columns and toRow both come from VatLineGrid, so the cells land in the columns the totals
    // read.
    LineTable t(VatLineGrid::columns(QStringLiteral("วันที่")), VatLineGrid::ColInvoiceNo);
    t.assign(lineRows(lines, &VatLineGrid::toRow));
    return t;
}

TEST(VatTotals, OnlyCountedLinesEnterTheTotals)
{
    // An empty VAT leaves the whole line out, value included: 500.00 with no VAT totals 0.00, but
    // with VAT 0.00 it totals 500.00. An uncounted line's "1-2" therefore raises no error. A
    // missing invoice number does not exclude a line here.
    struct Case {
        const char* name;
        std::vector<VatLine> rows;
        const char* value;
        const char* vat;
    } cases[] = {
        {"three lines", {line("A", "100.10", "7.01"), line("B", "100.10", "7.01"), line("C", "100.10", "7.01")},
         "300.30", "21.03"},
        {"empty VAT adds nothing", {line("A", "500.00", "")}, "0.00", "0.00"},
        {"VAT 0.00 counts", {line("A", "500.00", "0.00")}, "500.00", "0.00"},
        {"no line", {}, "0.00", "0.00"},
        {"a line without invoice number", {line("", "5.00", "0.35")}, "5.00", "0.35"},
        {"an uncounted cell that is no number", {line("A", "1-2", ""), line("B", "1.00", "0.07")}, "1.00", "0.07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const vattotals::Sums s = vattotals::sum(table(c.rows));
        EXPECT_EQ(vatamounts::format(s.value), QString::fromLatin1(c.value));
        EXPECT_EQ(vatamounts::format(s.vat), QString::fromLatin1(c.vat));
    }
}

TEST(VatTotals, ACountedCellThatIsNoNumberStopsTheTotalNamingItsLine)
{
    // The line number in the message counts from 1, and the message names the column and quotes
    // the text as typed.
    struct Case {
        const char* name;
        std::vector<VatLine> rows;
        const char* refusal;
    } cases[] = {
        {"a value", {line("A", "100.00", "7.00"), line("B", "1-2", "7.00")},
         "บรรทัดที่ 2 ช่อง มูลค่า: \"1-2\" ไม่ใช่จำนวนเงิน"},
        {"a VAT", {line("A", "1,000.00", "x")}, "บรรทัดที่ 1 ช่อง ภาษี: \"x\" ไม่ใช่จำนวนเงิน"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            vattotals::sum(table(c.rows));
            // Without this, a sum that returned normally would let the case pass unchecked.
            ADD_FAILURE() << "summed as if it were a number";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
            EXPECT_EQ(e.description(), QString::fromUtf8(c.refusal));
        }
    }
}

TEST(VatTotals, TheVatFromTheValueTotalRoundsHalvesAwayFromZero)
{
    // 7% of 300.30 is 21.021, which rounds to 21.02. Three lines of 100.10 with VAT 7.01 each add
    // up to 21.03, so the two ways of reaching the VAT can differ by a satang.
    EXPECT_EQ(vattotals::vatFromValue(Money::parse(QStringLiteral("300.30")), QStringLiteral("7"))->format(),
              QStringLiteral("21.02"));
    EXPECT_EQ(vattotals::vatFromValue(Money::parse(QStringLiteral("0.50")), QStringLiteral("7"))->format(),
              QStringLiteral("0.04"));  // 0.035
    // -0.035 goes to -0.04, not -0.03: the sign does not change the size of the result.
    EXPECT_EQ(vattotals::vatFromValue(Money::parse(QStringLiteral("-0.50")), QStringLiteral("7"))->format(),
              QStringLiteral("-0.04"));
    // An empty or unreadable rate gives no result instead of zero, so a caller must check before
    // using it.
    EXPECT_FALSE(vattotals::vatFromValue(Money(), QString()));
    EXPECT_FALSE(vattotals::vatFromValue(Money(), QStringLiteral("seven")));
}

TEST(VatTotals, TheSaveRefusesTheFirstLineThatIsNoNumber)
{
    // The expected row counts from 1, and 0 means nothing to refuse. An empty value is refused
    // only when the line has a VAT. Unlike the sum, this check passes over a line without an
    // invoice number, even with "x" and "y" as amounts.
    struct Case {
        const char* name;
        std::vector<VatLine> rows;
        int row;
    } cases[] = {
        {"all numbers", {line("A", "1.00", "0.07"), line("B", "2.00", "")}, 0},
        {"a value of two minus signs", {line("A", "1.00", "0.07"), line("B", "--5", "0.35")}, 2},
        {"a VAT that is no number", {line("A", "1.00", "1-2")}, 1},
        {"a counted line without a value", {line("A", "", "0.07")}, 1},
        {"a line without VAT or value", {line("A", "", "")}, 0},
        {"a line without invoice number is no line", {line("", "x", "y")}, 0},
        {"no line", {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(vattotals::firstUnreadableRow(table(c.rows)), c.row);
    }
}

TEST(VatAmounts, ReadAndShow)
{
    EXPECT_EQ(vatamounts::formatText(QStringLiteral("1234.5")), QStringLiteral("1,234.50"));
    EXPECT_EQ(vatamounts::formatText(QStringLiteral("-7")), QStringLiteral("-7.00"));
    // Empty text stays empty instead of becoming 0.00, and text that cannot be read comes back
    // unchanged.
    EXPECT_EQ(vatamounts::formatText(QString()), QString());
    EXPECT_EQ(vatamounts::formatText(QStringLiteral("1-2")), QStringLiteral("1-2"));
    EXPECT_EQ(vatamounts::formatText(QStringLiteral("0.005")), QStringLiteral("0.01"));
    EXPECT_FALSE(vatamounts::read(QStringLiteral(".")));
}

}  // namespace
