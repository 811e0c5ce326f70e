// Exact amounts: reading, writing, arithmetic and the named rounding rules,
// with the sums a double gets wrong.

#include "core/values/Money.h"
#include "core/values/modGen_Func.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using R = Money::Rounding;

// Checks Money with tables of cases, each pairing an input with the exact text, scaled integer or
// error number expected. Amounts and factors are written as decimal texts and read by the two
// short helpers here, so no double gets into a case by accident. Arithmetic results are compared
// through format(), failures through errorOf, which turns a raised error into its number.
Money m(const char* text) { return Money::parse(QString::fromUtf8(text)); }
// For quantities, percentages and rates: it gives a Currency rather than a Money, the type the
// cases pass to times, percent, dividedBy and scaledBy when the factor has decimals.
vb::Currency factor(const char* text) { return Money::parseFactor(QString::fromUtf8(text)); }

// The error number a step raises, 0 when it runs through.
int errorOf(const std::function<void()>& step)
{
    // Only vb::Error becomes a number; any other exception passes through and fails the test.
    try {
        step();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

// A social-security contribution: `rate` percent of the wage held between
// the floor and the ceiling, in whole baht.
Money contribution(Money wage, qint64 rate)
{
    // A wage of 1,000 counts as 1,650 and one of 20,000 as 15,000, so at 5 % they give 82.50 and
    // 750.
    const Money base = std::clamp(wage, Money::fromWhole(1650), Money::fromWhole(15000));
    // The last argument is the number of decimals kept: 82.50 becomes 83, and 493.50, from a wage
    // of 9,870, becomes 494.
    return base.percent(rate, R::HalfAwayFromZero, 0);
}

}  // namespace

TEST(Money, ReadsAmountTexts)
{
    // scaled is the amount in ten-thousandths, the unit Money counts in: 1,234.56 is 12345600.
    struct Case { const char* text; qint64 scaled; };
    // Past the fourth decimal the text is rounded to the nearest unit, ties to even: 0.00005 is
    // half a unit and gives 0, 0.00015 is one and a half and gives 2, and 0.000051 is just over
    // half and gives 1. The last two rows are the exact ends of the 64-bit range.
    const Case cases[] = {
        {"1,234.56", 12345600},
        {"-1,234.56", -12345600},
        {"1234.5", 12345000},
        {" 7 ", 70000},
        {"+3.00", 30000},
        {"- 5", -50000},
        {".5", 5000},
        {"5.", 50000},
        {"1,2,3", 1230000},     // grouping is not checked, as the run time does not
        {"-0", 0},
        {"0.00005", 0},         // past four decimals: halves to even
        {"0.00015", 2},
        {"0.000051", 1},
        {"922,337,203,685,477.5807", std::numeric_limits<qint64>::max()},
        {"-922,337,203,685,477.5808", std::numeric_limits<qint64>::min()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(m(c.text).scaled(), c.scaled);
        // Both readers have to accept the same texts and give the same number.
        EXPECT_EQ(factor(c.text).scaled(), c.scaled);
    }
}

TEST(Money, TextThatIsNoAmountFailsNamingIt)
{
    // A comma is passed over between digits, as in 1,2,3 above, but not ahead of the first digit.
    // An exponent is refused here, though ToMoney accepts one.
    const char* const bad[] = {"", "   ", "12a", "1..2", "1,2,3.4.5", "-", ".", "1e3", ",5",
                               "1 2", "--1", "฿5", "(5)", "1.2.3"};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        try {
            m(text);
            // Reached only when the text was read without an error, which is itself the failure.
            ADD_FAILURE() << "read as an amount";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
            // The message has to quote the text exactly as given, blanks included, so that the
            // user can find the bad entry.
            EXPECT_TRUE(e.description().contains(QLatin1Char('"') + QString::fromUtf8(text) + QLatin1Char('"')))
                << e.description().toStdString();
        }
        EXPECT_EQ(errorOf([&] { factor(text); }), vb::ErrNo::TypeMismatch);
        // The trying reads give nothing instead.
        EXPECT_FALSE(Money::tryParse(QString::fromUtf8(text)));
        EXPECT_FALSE(Money::tryParseFactor(QString::fromUtf8(text)));
    }
    // One unit above the largest amount. The same digits with a minus sign are valid, because the
    // negative range reaches one unit further.
    EXPECT_EQ(errorOf([] { m("922,337,203,685,477.5808"); }), vb::ErrNo::Overflow);
    EXPECT_EQ(errorOf([] { m("99999999999999999999999999"); }), vb::ErrNo::Overflow);
    // The trying read also gives nothing for an amount too large, not only for malformed text.
    EXPECT_FALSE(Money::tryParse(QStringLiteral("99999999999999999999999999")));
    EXPECT_EQ(Money::tryParse(QStringLiteral(" 1,234.50 ")), m("1234.5"));
    EXPECT_EQ(Money::tryParseFactor(QStringLiteral("7")), factor("7"));
}

TEST(Money, FormatsAsFormatDoes)
{
    struct Case { const char* value; const char* text; };
    // Halves go away from zero at the second decimal: 1234.565 gives 1,234.57 and -0.005 gives
    // -0.01, while 0.0049 falls short of half and gives 0.00.
    const Case cases[] = {
        {"0", "0.00"},
        {"0.5", "0.50"},
        {"12", "12.00"},
        {"999.99", "999.99"},
        {"1000", "1,000.00"},
        {"1234.565", "1,234.57"},
        {"4.515", "4.52"},
        {"999.995", "1,000.00"},
        {"1234567.891", "1,234,567.89"},
        {"-1234.56", "-1,234.56"},
        {"-1234.565", "-1,234.57"},
        {"0.0049", "0.00"},
        {"-0.0049", "0.00"},    // rounds to zero: no "-0.00"
        {"-0.004", "0.00"},
        {"-0.005", "-0.01"},
        {"0.005", "0.01"},
        {"-999.995", "-1,000.00"},
        {"922,337,203,685,477.5807", "922,337,203,685,477.58"},
        {"-922,337,203,685,477.5808", "-922,337,203,685,477.58"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const Money amount = m(c.value);
        EXPECT_EQ(amount.format(), QString::fromUtf8(c.text));
        // Ties format() to the run time's own Format, so the two cannot drift apart without a
        // failure here.
        EXPECT_EQ(amount.format(), vb::Format(vb::Variant(amount.toCurrency()), QStringLiteral("#,##0.00")));
        EXPECT_EQ(m(c.text).format(), QString::fromUtf8(c.text));  // reads back unchanged
    }
    // The plain text has no grouping, drops trailing zeros and keeps up to four decimals.
    EXPECT_EQ(m("123.50").toPlainString(), QStringLiteral("123.5"));
    EXPECT_EQ(m("-3.0001").toPlainString(), QStringLiteral("-3.0001"));
}

TEST(Money, ComputesExactlyWithNamedRounding)
{
    // A default Money is zero, so the sum can start from it.
    Money thousandLines;
    for (int i = 0; i < 1000; ++i)
        thousandLines += m("0.01");
    // Each contribution is rounded before the sum: 83 + 494 + 750 = 1,327. Rounding only the total
    // of 82.50 + 493.50 + 750 would give 1,326.
    const Money wages = contribution(m("1,000.00"), 5) + contribution(m("9,870.00"), 5)
                        + contribution(m("20,000.00"), 5);

    // got is worked out while the table is being built, so an error raised by one row ends the
    // test before any row is compared.
    struct Case { const char* what; Money got; const char* expected; };
    // Calls that name no number of decimals round to two. The rules part only on exact halves or
    // when cutting: 2.5 x 0.25 is 0.625, giving 0.63 away from zero but 0.62 to even or cut; 3 %
    // of 175.50 is 5.265, giving 5.27 or 5.26. scaledBy multiplies by the new rate and divides by
    // the old with one rounding at the end: 1,327 x 4.5 / 3 is 1,990.5, which becomes 1,991.
    const Case cases[] = {
        // Sums a double gets wrong.
        {"0.1 + 0.2", m("0.1") + m("0.2"), "0.30"},
        {"a thousand lines of 0.01", thousandLines, "10.00"},
        {"1,234.565 to satang", m("1,234.565").rounded(2, R::HalfAwayFromZero), "1,234.57"},
        {"1.10 - 1.00", m("1.10") - m("1.00"), "0.10"},
        // Line amounts: quantity x unit price, rounded once.
        {"3 x 19.99", m("19.99") * 3, "59.97"},
        {"1.5 x 33.33", m("33.33").times(factor("1.5"), R::HalfAwayFromZero), "50.00"},
        {"2.5 x 0.25 away", m("0.25").times(factor("2.5"), R::HalfAwayFromZero), "0.63"},
        {"2.5 x 0.25 even", m("0.25").times(factor("2.5"), R::HalfEven), "0.62"},
        {"2.5 x 0.25 cut", m("0.25").times(factor("2.5"), R::Truncate), "0.62"},
        {"-2.5 x 0.25 away", m("0.25").times(factor("-2.5"), R::HalfAwayFromZero), "-0.63"},
        // Discount percent and VAT 7 %.
        {"10 % of 1,234.50", m("1,234.50").percent(factor("10"), R::HalfAwayFromZero), "123.45"},
        {"VAT of 1,000.00", m("1,000.00").percent(7, R::HalfAwayFromZero), "70.00"},
        {"VAT of 999.99", m("999.99").percent(7, R::HalfAwayFromZero), "70.00"},
        {"VAT of 10.50", m("10.50").percent(factor("7"), R::HalfAwayFromZero), "0.74"},
        {"VAT of 1,234.56", m("1,234.56").percent(factor("7.00"), R::HalfAwayFromZero), "86.42"},
        {"VAT out of 107.00", m("107.00").dividedBy(factor("1.07"), R::HalfAwayFromZero), "100.00"},
        // Withholding at 1, 2, 3 and 5 %.
        {"1 % of 12,345.67", m("12,345.67").percent(1, R::HalfAwayFromZero), "123.46"},
        {"2 % of 12,345.67", m("12,345.67").percent(2, R::HalfAwayFromZero), "246.91"},
        {"3 % of 12,345.67", m("12,345.67").percent(factor("3.00"), R::HalfAwayFromZero), "370.37"},
        {"5 % of 12,345.67", m("12,345.67").percent(5, R::HalfAwayFromZero), "617.28"},
        {"3 % of 150.50", m("150.50").percent(3, R::HalfAwayFromZero), "4.52"},
        {"3 % of 150.50 cut", m("150.50").percent(3, R::Truncate), "4.51"},
        {"3 % of 175.50 even", m("175.50").percent(3, R::HalfEven), "5.26"},
        {"3 % of 175.50 away", m("175.50").percent(3, R::HalfAwayFromZero), "5.27"},
        {"3 % of -150.50", m("-150.50").percent(3, R::HalfAwayFromZero), "-4.52"},
        // Social security at 5 %: floor 1,650, ceiling 15,000 of wages, whole baht.
        {"wage 1,000.00", contribution(m("1,000.00"), 5), "83.00"},
        {"wage 9,870.00", contribution(m("9,870.00"), 5), "494.00"},
        {"wage 12,345.00", contribution(m("12,345.00"), 5), "617.00"},
        {"wage 15,000.00", contribution(m("15,000.00"), 5), "750.00"},
        {"wage 20,000.00", contribution(m("20,000.00"), 5), "750.00"},
        {"three contributions", wages, "1,327.00"},
        {"employer 4.5 % of 26,540", m("26,540").percent(factor("4.5"), R::HalfAwayFromZero, 0), "1,194.00"},
        // Division.
        {"100.00 / 3", m("100.00").dividedBy(3, R::HalfAwayFromZero), "33.33"},
        {"200.00 / 3", m("200.00").dividedBy(3, R::HalfAwayFromZero), "66.67"},
        {"-200.00 / 3", m("-200.00").dividedBy(3, R::HalfAwayFromZero), "-66.67"},
        {"0.05 / 2 away", m("0.05").dividedBy(2, R::HalfAwayFromZero), "0.03"},
        {"0.05 / 2 even", m("0.05").dividedBy(2, R::HalfEven), "0.02"},
        {"0.05 / -2 away", m("0.05").dividedBy(-2, R::HalfAwayFromZero), "-0.03"},
        // One amount moved from one rate to another, rounded once.
        {"1,327 at 5 % moved to 4.5 %", m("1,327").scaledBy(factor("4.5"), factor("5"), R::HalfAwayFromZero, 0),
         "1,194.00"},
        {"494 at 3 % moved to 4.5 %", m("494").scaledBy(factor("4.5"), factor("3"), R::HalfAwayFromZero, 0), "741.00"},
        {"1,327 at 3 % moved to 4.5 %", m("1,327").scaledBy(factor("4.5"), factor("3"), R::HalfAwayFromZero, 0),
         "1,991.00"},
        {"100.00 x 1 / 3", m("100.00").scaledBy(factor("1"), factor("3"), R::HalfAwayFromZero), "33.33"},
        // Whole numbers by each rule.
        {"2.5 away", m("2.5").rounded(0, R::HalfAwayFromZero), "3.00"},
        {"2.5 even", m("2.5").rounded(0, R::HalfEven), "2.00"},
        {"3.5 even", m("3.5").rounded(0, R::HalfEven), "4.00"},
        {"-2.5 away", m("-2.5").rounded(0, R::HalfAwayFromZero), "-3.00"},
        {"-2.5 even", m("-2.5").rounded(0, R::HalfEven), "-2.00"},
        {"-2.9 cut", m("-2.9").rounded(0, R::Truncate), "-2.00"},
        {"617.25 away", m("617.25").rounded(0, R::HalfAwayFromZero), "617.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.got.format(), QString::fromUtf8(c.expected));
    }
    // The premise: a double misses these.
    EXPECT_NE(0.1 + 0.2, 0.3);
    double doubleLines = 0;
    for (int i = 0; i < 1000; ++i)
        doubleLines += 0.01;
    // 0.01 has no exact binary form, and the small error of each addition adds up over the
    // thousand.
    EXPECT_NE(doubleLines, 10.0);
    // Rounded by its binary value, a half written in decimals may go down.
    EXPECT_EQ(QString::number(150.50 * 3 / 100, 'f', 2), QStringLiteral("4.51"));
    // The double nearest to 1.005 lies just below it, so it rounds down; Money holds exactly 10050
    // units and rounds up to 1.01.
    EXPECT_EQ(QString::number(1.005, 'f', 2), QStringLiteral("1.00"));
    EXPECT_EQ(m("1.005").rounded(2, R::HalfAwayFromZero).format(), QStringLiteral("1.01"));

    // Four decimals are all a Money holds, so rounding to four changes nothing, even when cutting.
    EXPECT_EQ(m("1.2345").rounded(4, R::Truncate), m("1.2345"));
    // An exact half at the fourth decimal: to even keeps the 4 instead of going up to 1.235.
    EXPECT_EQ(m("1.2345").rounded(3, R::HalfEven).toPlainString(), QStringLiteral("1.234"));
    EXPECT_LT(m("-0.01"), Money());
    EXPECT_EQ(std::max(m("1,000"), m("999.99")), m("1000"));
}

TEST(Money, FailsInsteadOfWrapping)
{
    // The two ends of the range, 922,337,203,685,477.5807 and -922,337,203,685,477.5808; the
    // negative end is one unit larger in size, which is why negating it overflows.
    const Money most = Money::fromScaled(std::numeric_limits<qint64>::max());
    const Money least = Money::fromScaled(std::numeric_limits<qint64>::min());
    struct Case { const char* what; std::function<void()> step; int error; };
    // Whole baht are multiplied by 10,000, so 10^15 becomes 10^19, past the 64-bit limit of about
    // 9.22 x 10^18. Rounding the largest amount up would need ...478, which does not fit, while
    // cutting to ...477 does. Error 11 is the run time's division by zero. Decimals from 0 to 4
    // are accepted in these tests; 5 and -1 are refused. The rows expecting 0 must run through.
    const Case cases[] = {
        {"max + 0.0001", [&] { most + m("0.0001"); }, vb::ErrNo::Overflow},
        {"min - 0.0001", [&] { least - m("0.0001"); }, vb::ErrNo::Overflow},
        {"-min", [&] { -least; }, vb::ErrNo::Overflow},
        {"max x 2", [&] { most * 2; }, vb::ErrNo::Overflow},
        {"max x 1.5", [&] { most.times(factor("1.5"), R::HalfEven); }, vb::ErrNo::Overflow},
        {"max / 0.5", [&] { most.dividedBy(factor("0.5"), R::HalfEven); }, vb::ErrNo::Overflow},
        {"max rounded up", [&] { most.rounded(0, R::HalfAwayFromZero); }, vb::ErrNo::Overflow},
        {"10^15 baht", [] { Money::fromWhole(1'000'000'000'000'000); }, vb::ErrNo::Overflow},
        {"a double beyond", [] { Money::fromDouble(1e300); }, vb::ErrNo::Overflow},
        {"divided by 0", [] { m("1").dividedBy(0, R::HalfEven); }, 11},
        {"divided by 0.00", [] { m("1").dividedBy(factor("0.00"), R::HalfEven); }, 11},
        {"moved from a rate of 0", [] { m("1").scaledBy(factor("5"), factor("0"), R::HalfEven); }, 11},
        {"max moved to twice the rate", [&] { most.scaledBy(factor("10"), factor("5"), R::HalfEven); },
         vb::ErrNo::Overflow},
        {"five places", [] { m("1").rounded(5, R::HalfEven); }, vb::ErrNo::InvalidProcedureCall},
        {"minus one place", [] { m("1").percent(7, R::HalfEven, -1); }, vb::ErrNo::InvalidProcedureCall},
        {"max - max", [&] { most - most; }, 0},
        {"max rounded down", [&] { most.rounded(0, R::Truncate); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorOf(c.step), c.error);
    }
}

TEST(Money, ToMoneyRoundsOnceToSatang)
{
    struct Case { const char* what; vb::Variant value; const char* expected; };
    // Null, Empty, blanks and text that is no number count as zero instead of raising an error,
    // unlike Money::parse. Rounding happens once, straight to two decimals: 1.00495 gives 1.00,
    // whereas going by way of four decimals would make it 1.0050 and then 1.01.
    const Case cases[] = {
        {"Null", vb::Variant(vb::Null), "0.00"},
        {"Empty", vb::Variant(), "0.00"},
        {"empty text", QStringLiteral(""), "0.00"},
        {"blanks", QStringLiteral("   "), "0.00"},
        {"not a number", QStringLiteral("abc"), "0.00"},
        {"12.5", 12.5, "12.50"},
        {"4.515 as a double", 4.515, "4.52"},
        {"1,234.565 as text", QStringLiteral("1,234.565"), "1,234.57"},
        {"1.00495 rounded once", QStringLiteral("1.00495"), "1.00"},
        {"-0.005", QStringLiteral("-0.005"), "-0.01"},
        {"an exponent", QStringLiteral("1e3"), "1,000.00"},
        {"a Currency", vb::Variant(vb::Currency::fromScaled(10050)), "1.01"},
        {"a whole number", vb::Variant(qint32(42)), "42.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ToMoney(c.value).format(), QString::fromUtf8(c.expected));
    }
    // A number too large still raises Overflow; only values that are no number turn into zero.
    EXPECT_EQ(errorOf([] { ToMoney(QStringLiteral("1e20")); }), vb::ErrNo::Overflow);
}
