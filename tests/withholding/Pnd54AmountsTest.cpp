// The PND54 computations without a window: each section's tax and total,
// the amounts as the boxes keep them, the rates the income types propose,
// and what counts as a rate.
#include "withholding/pnd54data/Pnd54Amounts.h"

#include <gtest/gtest.h>

using namespace pnd54;

namespace {

// Checks the PND54 arithmetic as text in and text out, the way the boxes hold it. The two section
// tests share this case type and walk their tables, naming the failing case through its trace. The
// later tests cover the pieces beneath: how an amount is formatted, which rate an income type
// proposes, what passes as a rate and how exactly a rate is read. Amounts are rounded to two
// decimals, while a rate with more decimals than are kept is refused rather than rounded.
struct TaxCase {
    const char* what;
    const char* income;
    // nullptr in the section 70 bis cases, whose calculation takes no rate.
    const char* rate;
    const char* surcharge;
    // An empty text means the box stays empty, which is different from "0.00".
    const char* tax;
    const char* total;
    // Tells a total left empty because it is too large from one left empty because a text could
    // not be read.
    bool beyondRange = false;
};

}  // namespace

TEST(Pnd54Amounts, Section70TaxIsTheRateOfTheIncomeAndTheTotalAddsTheSurcharge)
{
    // Unreadable income or rate empties both results, an unreadable surcharge just the total. An
    // empty or refused rate gives a tax of 0.00, so the total is the surcharge: 100.01 with 5.00
    // gives 5.00. Rounding is by halves away from zero: 33.33 at 12.5 is 4.16625 and shows 4.17.
    // The upper limit is that of a 64-bit count of ten-thousandths, 922,337,203,685,477.5807:
    // 477.00 at its end fits, and adding 1.00 does not.
    const TaxCase cases[] = {
        {"income, rate and surcharge", "1,000.00", "15", "25.50", "150.00", "175.50"},
        {"typed without separators", "1000", "15", "0", "150.00", "150.00"},
        {"dividends at 10", "100,000.00", "10", "0.00", "10,000.00", "10,000.00"},
        {"a rate with decimals, exactly", "33.33", "12.5", "0.00", "4.17", "4.17"},
        {"a half satang rounds away from zero", "0.10", "15", "0.00", "0.02", "0.02"},
        {"the total adds the tax as shown", "0.03", "15", "0.005", "0.00", "0.01"},
        // Nothing is worked out from a text that is no figure end to end:
        // not from the figure it begins with, nor as a 0.
        {"an income of letters", "abc", "15", "12.00", "", ""},
        {"an income typed only in part", "12abc", "15", "12.00", "", ""},
        {"an income of misplaced separators", "12,3,4", "15", "0.00", "", ""},
        {"an empty income counts as 0", "", "15", "0.00", "0.00", "0.00"},
        {"a rate of letters", "1,000.00", "x", "5.00", "", ""},
        {"a rate typed only in part", "1,000.00", "1.5.", "5.00", "", ""},
        {"an empty rate works out no tax", "1,000.00", "", "0.00", "0.00", "0.00"},
        {"a surcharge of letters", "1,000.00", "15", "abc", "150.00", ""},
        {"a surcharge typed only in part", "1,000.00", "15", "5x", "150.00", ""},
        {"an empty surcharge counts as 0", "1,000.00", "15", "", "150.00", "150.00"},
        {"a surcharge of blanks counts as 0", "15,000.00", "15", "  ", "2,250.00", "2,250.00"},
        {"a large income", "98,765,432.10", "15", "1,234.56", "14,814,814.82", "14,816,049.38"},
        {"a rate of two decimals, exactly", "1,000,000.00", "12.35", "0.00", "123,500.00", "123,500.00"},
        {"zeros after the kept decimals change nothing", "1,000,000.00", "12.3400", "0.00", "123,400.00",
         "123,400.00"},
        // The tax shown never comes from a rate other than the one shown.
        {"a rate of more decimals than kept counts as 0", "1,000,000.00", "12.34567", "5.00", "0.00", "5.00"},
        {"a third decimal is more than kept", "1,000,000.00", "12.345", "0.00", "0.00", "0.00"},
        // A rate the box refuses works out no tax.
        {"a rate above 100", "922,337,203,685.00", "1000000", "0.00", "0.00", "0.00"},
        {"a rate just above 100", "1,000.00", "100.01", "5.00", "0.00", "5.00"},
        {"a rate below 0", "1,000.00", "-15", "0.00", "0.00", "0.00"},
        // Beyond what an amount holds: empty boxes, never an error.
        {"a total beyond range", "922,337,203,685,477.00", "100", "1.00", "922,337,203,685,477.00", "", true},
        {"the largest total", "922,337,203,685,476.00", "100", "1.00", "922,337,203,685,476.00",
         "922,337,203,685,477.00"},
    };
    for (const TaxCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SectionTax result = Section70Tax(QString::fromUtf8(c.income), QString::fromUtf8(c.rate),
                                               QString::fromUtf8(c.surcharge));
        EXPECT_EQ(result.tax, QString::fromLatin1(c.tax));
        EXPECT_EQ(result.total, QString::fromLatin1(c.total));
        // Checked in all cases, so an income of letters must not be reported as out of range.
        EXPECT_EQ(result.beyondRange, c.beyondRange);
    }
}

TEST(Pnd54Amounts, Section70BisTaxIsATenthOfTheProfit)
{
    // A tenth of 0.05 is 0.005 and rounds to 0.01. In the last case the tax of
    // 92,233,720,368,547.70 fits, but with the surcharge it comes to 992,233,720,368,547.70, above
    // the limit, so the tax stays and the total is empty.
    const TaxCase cases[] = {
        {"profit 2500", "2500", nullptr, "0.00", "250.00", "250.00"},
        {"with a surcharge", "2,500.00", nullptr, "12.50", "250.00", "262.50"},
        {"a half satang rounds away from zero", "0.05", nullptr, "0.00", "0.01", "0.01"},
        {"a profit of letters", "abc", nullptr, "7.00", "", ""},
        {"a profit typed only in part", "2500.0.0", nullptr, "7.00", "", ""},
        {"a surcharge of letters", "2500", nullptr, "x", "250.00", ""},
        {"an empty surcharge counts as 0", "2500", nullptr, "", "250.00", "250.00"},
        {"a total beyond range", "922,337,203,685,477.00", nullptr, "900,000,000,000,000.00",
         "92,233,720,368,547.70", "", true},
    };
    for (const TaxCase& c : cases) {
        SCOPED_TRACE(c.what);
        const SectionTax result = Section70BisTax(QString::fromUtf8(c.income), QString::fromUtf8(c.surcharge));
        EXPECT_EQ(result.tax, QString::fromLatin1(c.tax));
        EXPECT_EQ(result.total, QString::fromLatin1(c.total));
        EXPECT_EQ(result.beyondRange, c.beyondRange);
    }
}

TEST(Pnd54Amounts, TypedAmountsAreKeptAsTheFormSplitsThem)
{
    // Blanks around the figure are dropped and a minus sign is accepted. An empty text gives no
    // amount here, whereas the section taxes count an empty income as 0.
    const std::pair<const char*, const char*> cases[] = {
        {"500", "500.00"},         {"1234.5", "1,234.50"}, {" 12,500 ", "12,500.00"},
        {"0.005", "0.01"},         {"-3", "-3.00"},        {"abc", nullptr},
        {"", nullptr},             {"1.2.3", nullptr},     {"12,3,4", nullptr},
        {"12abc", nullptr},
    };
    for (const auto& [typed, kept] : cases) {
        SCOPED_TRACE(typed);
        // nullptr in the table stands for no value at all, so an empty text returned for "abc"
        // would fail.
        EXPECT_EQ(FormattedAmount(QString::fromLatin1(typed)),
                  kept ? std::optional<QString>(QString::fromLatin1(kept)) : std::nullopt);
    }
}

TEST(Pnd54Amounts, EachIncomeTypeProposesItsRate)
{
    // Goes through all options from 0 to BoxCount, so one that should propose nothing is checked
    // as well as those with a rate.
    for (int option = 0; option <= BoxCount; ++option) {
        SCOPED_TRACE(option);
        std::optional<QString> expected;
        // Asked before the range below, so dividends get 10 whether or not their number lies
        // within it.
        if (option == BoxDividends)
            expected = QStringLiteral("10");
        else if (option >= 18 && option <= 28)
            expected = QStringLiteral("15");
        EXPECT_EQ(DefaultRate(option), expected);
    }
}

TEST(Pnd54Amounts, ARateIsAPercentageFrom0To100)
{
    // Both ends belong to the range. An empty text is no rate here, although Section70Tax takes it
    // without emptying its boxes.
    const std::pair<const char*, bool> cases[] = {
        {"15", true}, {"0", true},   {"100", true}, {"12.5", true}, {" 10 ", true},
        {"-1", false}, {"100.01", false}, {"", false}, {"15%", false}, {"ห้า", false},
    };
    for (const auto& [text, rate] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(IsRate(QString::fromUtf8(text)), rate);
    }
}

TEST(Pnd54Amounts, ARateIsReadWholeOrNotAtAll)
{
    struct Case {
        const char* text;
        // 12.5 is 125000. Four decimals would fit this scale, yet a rate keeps two: 12.3400 passes
        // because its last digits are zeros, and 12.345 does not.
        std::optional<qint64> scaled;  // the rate read, in ten-thousandths
        // Separates a figure that is too fine from a text that is no figure; both read as no rate.
        // Section70Tax shows 0.00 for the first and an empty box for the second.
        bool tooManyDecimals;
    } cases[] = {
        {"15", 150000, false},         {"12.5", 125000, false},      {"0.75", 7500, false},
        {"12.3400", 123400, false},    {" 7.50 ", 75000, false},     {"12.345", std::nullopt, true},
        {"12.34567", std::nullopt, true}, {"0.00001", std::nullopt, true}, {"abc", std::nullopt, false},
        {"", std::nullopt, false},     {"1.2.3", std::nullopt, false}, {"1,5", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const QString text = QString::fromLatin1(c.text);
        const std::optional<vb::Currency> rate = ReadRate(text);
        // A rate that was not read is compared as no value, so it cannot pass for a rate of 0.
        EXPECT_EQ(rate ? std::optional<qint64>(rate->scaled()) : std::nullopt, c.scaled);
        EXPECT_EQ(HasMoreDecimalsThanKept(text), c.tooManyDecimals);
    }
}
