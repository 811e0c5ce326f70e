// The totals block worked out from the lines' amounts and the texts of the
// boxes.
#include "documents/documentdata/DocumentTotals.h"
#include "core/values/Money.h"

#include <gtest/gtest.h>

namespace {

QString t(const char* text)
{
    return QString::fromUtf8(text);
}

Money m(const char* amount)
{
    return Money::parse(QString::fromUtf8(amount));
}

}  // namespace

// The first case traced: 1,000.00 + 234.50 = 1,234.50; 10 percent of it is 123.45, leaving
// 1,111.05; 7 percent of that is 77.7735, written 77.77; the net total is 1,111.05 + 77.77 =
// 1,188.82.
TEST(DocumentTotals, EachStepReadsTheRoundedTextOfTheStepBefore)
{
    // The amounts are values that may hold more than two decimals; percent, amount and rate are
    // box texts and may be empty or unreadable, which counts as zero. The lines are summed before
    // rounding: 0.004 + 0.004 = 0.008 becomes 0.01, where rounding each first would give 0.00.
    struct Case {
        const char* what;
        std::vector<Money> amounts;
        const char* percent;
        const char* amount;
        bool vat;
        const char* rate;
        TotalsTexts expected;
    } cases[] = {
        {"a percent discount", {m("1,000.00"), m("234.50"), Money()}, "10", "", true, "7",
         {t("1,234.50"), t("123.45"), t("77.77"), t("1,188.82")}},
        {"the VAT rounds half away from zero", {m("10.75")}, "", "", true, "7",
         {t("10.75"), t("0.00"), t("0.75"), t("11.50")}},
        {"a percent capped to 100", {m("1,234.50")}, "100", "", true, "7",
         {t("1,234.50"), t("1,234.50"), t("0.00"), t("0.00")}},
        {"a discount larger than the grand total: no VAT below zero", {m("1,000.00")}, "", "2,000.00", true, "7",
         {t("1,000.00"), t("2,000.00"), t("0.00"), t("-1,000.00")}},
        {"a typed amount is written in its form", {m("1,000.00")}, "", "150", true, "7",
         {t("1,000.00"), t("150.00"), t("59.50"), t("909.50")}},
        {"thousands in a typed amount", {m("5,000.00")}, "", "1,000", false, "7",
         {t("5,000.00"), t("1,000.00"), t("0.00"), t("4,000.00")}},
        {"the percent wins over the amount", {m("200.00")}, "12.5", "99", true, "7",
         {t("200.00"), t("25.00"), t("12.25"), t("187.25")}},
        {"VAT not charged", {m("1,000.00")}, "", "", false, "7",
         {t("1,000.00"), t("0.00"), t("0.00"), t("1,000.00")}},
        {"a lone point as percent, no rate", {m("1,000.00")}, ".", "", true, "",
         {t("1,000.00"), t("0.00"), t("0.00"), t("1,000.00")}},
        {"a bad discount amount and rate", {m("500")}, "", "1.2.3", true, "x",
         {t("500.00"), t("0.00"), t("0.00"), t("500.00")}},
        {"no lines", {}, "", "", true, "7", {t("0.00"), t("0.00"), t("0.00"), t("0.00")}},
        {"negative lines: no VAT below zero", {m("-250.00"), m("100.00")}, "", "", true, "7",
         {t("-150.00"), t("0.00"), t("0.00"), t("-150.00")}},
        {"a discount of the whole total: a free document", {m("15,999.99")}, "", "15,999.99", true, "7",
         {t("15,999.99"), t("15,999.99"), t("0.00"), t("0.00")}},
        {"the sum of cells with more decimals is rounded once", {m("0.004"), m("0.004")}, "", "", false, "7",
         {t("0.01"), t("0.00"), t("0.00"), t("0.01")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TotalsTexts got = doctotals::compute(c.amounts, t(c.percent), t(c.amount), c.vat, t(c.rate));
        // The results are compared as text, so the form counts as well as the value: a typed 150
        // has to come back as 150.00.
        EXPECT_EQ(got.grandTotal, c.expected.grandTotal);
        EXPECT_EQ(got.discountAmount, c.expected.discountAmount);
        EXPECT_EQ(got.vat, c.expected.vat);
        EXPECT_EQ(got.netTotal, c.expected.netTotal);
    }
}

// Net is grand total less discount plus VAT, with an empty box or a lone point read as zero.
// Unlike compute, which holds its own VAT at zero or above, this takes a negative typed VAT as it
// stands: 1,000.00 - 2,000.00 - 70.00 = -1,070.00.
TEST(DocumentTotals, TheNetTotalTakesTheVatAsTyped)
{
    EXPECT_EQ(doctotals::netTotal(t("1,000.00"), t("0.00"), t("100.5")), t("1,100.50"));
    EXPECT_EQ(doctotals::netTotal(t("1,000.00"), t(""), t("")), t("1,000.00"));
    EXPECT_EQ(doctotals::netTotal(t(""), t("."), t("70.00")), t("70.00"));
    EXPECT_EQ(doctotals::netTotal(t("1,000.00"), t("2,000.00"), t("-70.00")), t("-1,070.00"));
}

// The expected VAT is worked out again from rate, grand total and discount, then compared with the
// box. At 7 percent, 1,234.50 less 123.45 is 1,111.05 and gives 77.77, so that text is unedited.
// Inputs that cannot be read give 0.00, which is then the unedited text.
TEST(DocumentTotals, AVatBoxIsHandEditedWhenItsTextDiffers)
{
    struct Case {
        const char* rate;
        const char* grand;
        const char* discount;
        const char* vat;
        bool edited;
    } cases[] = {
        {"7", "1,000.00", "0.00", "70.00", false},
        {"7", "1,000.00", "0.00", "75.00", true},
        {"7", "1,000.00", "0.00", "70", true},  // compared as text
        {"7", "1,234.50", "123.45", "77.77", false},
        {"", "1,000.00", "0.00", "0.00", false},  // no rate: 0
        {"7", "", "", "0.00", false},             // an emptied box: 0
        {"7", ".", "0.00", "0.00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.grand) + " / " + c.vat);
        EXPECT_EQ(doctotals::isVatHandEdited(t(c.rate), t(c.grand), t(c.discount), t(c.vat)), c.edited);
    }
}

// The limit is judged by value, but a percent within it keeps its typed text: 100.01 becomes 100,
// while 100.00 is not shortened. Text that is no number is left alone too, so the box does not
// change under a half-typed entry.
TEST(DocumentTotals, APercentAbove100BecomesIt)
{
    struct Case {
        const char* typed;
        const char* left;
    } cases[] = {
        {"150", "100"}, {"100.01", "100"}, {"100", "100"}, {"100.00", "100.00"}, {"12.5", "12.5"},
        {"", ""},       {".", "."},        {"1.2.3", "1.2.3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(doctotals::cappedPercent(t(c.typed)), t(c.left));
    }
}

// Keys are character codes, so Ctrl combinations arrive as control characters and have to be let
// through by number; otherwise copying and pasting in the box would stop working.
TEST(DocumentTotals, TheAmountBoxesKeepDigitsPointAndBackspace)
{
    // Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+X: the box's own select, copy, paste and cut.
    for (int key : std::initializer_list<int>{'0', '5', '9', '.', 8, 1, 3, 22, 24})
        EXPECT_TRUE(doctotals::keepsAmountKey(key)) << key;
    // The comma is refused as a key although compute reads 1,000 as a thousand, and the minus is
    // refused although netTotal accepts a negative VAT: this filter judges single keys, not the
    // text in the box. Digits outside 0 to 9 are refused as well, as are Enter (13), Escape (27)
    // and Ctrl+Z (26).
    for (int key : std::initializer_list<int>{'-', ',', '+', 'a', 'E', ' ', 13, 27, 0, 26, 0x0E51 /* Thai digit one */})
        EXPECT_FALSE(doctotals::keepsAmountKey(key)) << key;
}
