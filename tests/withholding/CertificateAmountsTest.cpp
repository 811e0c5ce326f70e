// The certificate's arithmetic: the tax of a row, the totals and their
// look, the book and number a record may carry.

#include "withholding/certificates/CertificateAmounts.h"

#include <QString>

#include <gtest/gtest.h>

using namespace certificate;

// The rate and the amount go to TaxOfRow as typed texts. The kind is compared in each case, the
// text just where a tax is set, so the text column of the Keep and Empty cases is not looked at.
TEST(CertificateTax, FollowsRateAndAmountRoundedHalfAwayFromZero)
{
    using K = TaxChange::Kind;
    // Half a satang moves away from zero, not upwards: 3 % of 150.50 is 4.515 and gives 4.52, and
    // the same amount negative gives -4.52. With `saving` true, a readable rate and amount leave
    // the shown tax alone (Keep), yet an empty rate still empties it.
    struct Case {
        const char* rate;
        const char* amount;
        bool saving;
        K kind;
        const char* text;
    } cases[] = {
        {"3.00", "10,000.00", false, K::Set, "300.00"},
        {"3", "150.50", false, K::Set, "4.52"},  // 4.515 rounds up
        {"1.5", "1000", false, K::Set, "15.00"},
        {"3", "150.49", false, K::Set, "4.51"},  // 4.5147
        {"3", "-150.50", false, K::Set, "-4.52"},
        {"5", "1,234,567.89", false, K::Set, "61,728.39"},  // 61,728.3945
        {"", "1,000.00", false, K::Empty, ""},
        {"", "1,000.00", true, K::Empty, ""},  // emptied while saving too
        {"3", "1,000.00", true, K::Keep, ""},
        {"3", "12abc", true, K::Keep, ""},  // the save's to refuse
        {"150", "1,000.00", false, K::Empty, ""},  // a rate no certificate takes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.rate) + " of " + c.amount);
        const TaxChange change = TaxOfRow(QString::fromUtf8(c.rate), QString::fromUtf8(c.amount), c.saving);
        EXPECT_EQ(change.kind, c.kind);
        if (c.kind == K::Set) {
            EXPECT_EQ(change.text, QString::fromUtf8(c.text));
        }
    }
}

// While a row's amount or rate is no figure, or one typed only in part,
// the row shows no tax: none is worked from the figure it begins with.
TEST(CertificateTax, NoneFromATextThatIsNoFigureEndToEnd)
{
    using K = TaxChange::Kind;
    // Each text is tried twice, as an amount at 3 % and as a rate, and the one column `taxAt3`
    // decides both outcomes. Commas must part groups of three: "1,200.50" is read and its 36.015
    // becomes 36.02, while "1,2" and "12,3,4" are refused.
    struct Case {
        const char* text;
        const char* taxAt3;  // nullptr: no tax shown
    } cases[] = {
        {"12abc", nullptr}, {"1.2.3", nullptr}, {"-", nullptr},    {"abc", nullptr},
        {"12,3,4", nullptr}, {"", nullptr},      {" ", nullptr},    {"1,2", nullptr},
        {"12", "0.36"},      {"1,200.50", "36.02"}, {"0.5", "0.02"}, {" 7 ", "0.21"},
        {"1,234,567", "37,037.01"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        {
            // The inner braces end this trace before the "rate" trace below begins, so a failure
            // names just the use it came from.
            SCOPED_TRACE(std::string("amount ") + c.text);
            const TaxChange change = TaxOfRow(QStringLiteral("3"), text, false);
            EXPECT_EQ(change.kind, c.taxAt3 ? K::Set : K::Empty);
            EXPECT_EQ(change.text, QString::fromLatin1(c.taxAt3 ? c.taxAt3 : ""));
        }
        SCOPED_TRACE(std::string("rate ") + c.text);
        // ReadRate tells whether the text is a number, not whether a certificate may carry it:
        // "1,234,567" is read here, while TaxOfRow empties the tax for a rate of 150 in the test
        // above.
        EXPECT_EQ(ReadRate(text).has_value(), c.taxAt3 != nullptr);
        if (!c.taxAt3) {
            // The amount is a good one, so an empty tax can come from the rate alone.
            EXPECT_EQ(TaxOfRow(text, QStringLiteral("100.00"), false).kind, K::Empty);
        }
    }
}

TEST(CertificateTotals, SumAndSizeByTheAmountSumAtTheBoundaries)
{
    // The limits belong to the lower step: a sum of exactly 10,000,000.00 keeps size 12 and one
    // satang more drops it to 10; above 100,000,000.00 both totals go to 8 and lose their bold.
    // The tax total is 1,501.00 in each case, so its size is shown to follow the amount sum and
    // not its own.
    struct Case {
        const char* amount;
        const char* amountText;
        int amountSize;
        int taxSize;
        bool bold;
    } cases[] = {
        {"100,000,000.00", "100,000,000.00", 10, 10, true},
        {"100,000,000.01", "100,000,000.01", 8, 8, false},
        {"10,000,000.01", "10,000,000.01", 10, 10, true},
        {"10,000,000.00", "10,000,000.00", 12, 10, true},
        {"0.00", "0.00", 12, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        std::vector<QString> amounts(19, QStringLiteral("0.00"));
        // The amount stands in the last of the nineteen places and the taxes in the first and
        // sixth, so a sum that stops early or reads a single row fails.
        amounts[18] = QString::fromUtf8(c.amount);
        std::vector<QString> taxes(19, QStringLiteral("0.00"));
        taxes[0] = QStringLiteral("1,500.25");
        taxes[5] = QStringLiteral("0.75");
        const std::optional<Totals> totals = CalcTotals(amounts, taxes);
        ASSERT_TRUE(totals);
        EXPECT_EQ(totals->amountText, QString::fromUtf8(c.amountText));
        EXPECT_EQ(totals->taxText, QStringLiteral("1,501.00"));
        EXPECT_EQ(totals->amountFontSize, c.amountSize);
        EXPECT_EQ(totals->taxFontSize, c.taxSize);
        EXPECT_EQ(totals->bold, c.bold);
    }
}

TEST(CertificateTotals, ATextThatIsNoFigureCountsNothing)
{
    std::vector<QString> amounts(19, QStringLiteral("0.00"));
    std::vector<QString> taxes(19, QStringLiteral("0.00"));
    amounts[0] = QStringLiteral("1,000.00");
    taxes[0] = QStringLiteral("30.00");
    // Row 8 typed only in part: its tax emptied, its amount no figure.
    amounts[7] = QStringLiteral("12abc");
    taxes[7] = QString();
    // Misplaced commas make the text no figure, so it adds nothing, not 100.
    amounts[8] = QStringLiteral("1,0,0");
    std::optional<Totals> totals = CalcTotals(amounts, taxes);
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->amountText, QStringLiteral("1,000.00"));
    EXPECT_EQ(totals->taxText, QStringLiteral("30.00"));
    // Sums beyond the range of an amount leave the totals as they were.
    amounts[1] = amounts[2] = QStringLiteral("900,000,000,000,000.00");
    // The two large amounts and the 1,000.00 of row 1 add up to 1,800,000,000,001,000.00.
    // CalcTotals then returns no value at all, so a caller must test the result before reading it.
    EXPECT_FALSE(CalcTotals(amounts, taxes));
}

TEST(CertificateKeys, BookAndNumberAreWholeNumbersFrom1To32767)
{
    // The upper limit is the largest qint16. Leading zeros and outer spaces do not count, so
    // "000001" is 1 although it is longer than "32767", and "99999999999", too large even for 32
    // bits, is refused and not wrapped round. Zero can mark a refusal here because it is itself no
    // valid key.
    struct Case {
        const char* text;
        int value;  // 0: refused
    } cases[] = {{"1", 1}, {"001", 1}, {" 12 ", 12}, {"32767", 32767}, {"32768", 0}, {"99999", 0}, {"0", 0},
                 {"-1", 0}, {"1.5", 0}, {"A1", 0}, {"", 0}, {"000001", 1}, {"99999999999", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<qint16> n = KeyNumber(QString::fromUtf8(c.text));
        EXPECT_EQ(n.value_or(0), c.value);
    }
}

TEST(CertificateTaxBox, LeavingItFormatsNumbersOnly)
{
    EXPECT_EQ(FormatMoneyText(QStringLiteral("2500")), QStringLiteral("2,500.00"));
    EXPECT_EQ(FormatMoneyText(QStringLiteral("1,234.5")), QStringLiteral("1,234.50"));
    EXPECT_EQ(FormatMoneyText(QStringLiteral("-12")), QStringLiteral("-12.00"));
    // A text that cannot be read comes back unchanged, so leaving the box does not wipe what was
    // typed.
    EXPECT_EQ(FormatMoneyText(QStringLiteral("abc")), QStringLiteral("abc"));
    EXPECT_EQ(FormatMoneyText(QString()), QString());
}
