#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace vb;

namespace {

int errorOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

TEST(Convert, CIntRoundsHalvesToEvenAndChecksRange)
{
    struct Case { Variant in; int expected; int error; };
    const Case cases[] = {
        {2.5, 2, 0},          {3.5, 4, 0},          {-2.5, -2, 0},     {0.5, 0, 0},
        {1.5, 2, 0},          {QStringLiteral("2.5"), 2, 0},           {QStringLiteral(" 1,234 "), 1234, 0},
        {32767.0, 32767, 0},  {32767.5, 0, 6},      {-32768.0, -32768, 0}, {-32768.6, 0, 6},
        {QStringLiteral("40000"), 0, 6},            {QStringLiteral("abc"), 0, 13},
        {QStringLiteral(""), 0, 13},                {QStringLiteral("-"), 0, 13},
        {Variant(Null), 0, 94},                     {Variant(), 0, 0},
        {true, -1, 0},        {Currency::fromScaled(25000), 2, 0}, {Currency::fromScaled(35000), 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(TypeName(c.in) + QLatin1Char(' ') + TextOf(c.in)));
        qint16 got = 0;
        EXPECT_EQ(errorOf([&] { got = CInt(c.in); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got, c.expected);
        }
    }
}

TEST(Convert, CLngIsThirtyTwoBit)
{
    EXPECT_EQ(CLng(QStringLiteral("2147483647")), 2147483647);
    EXPECT_EQ(errorOf([] { CLng(2147483647.5); }), 6);
    EXPECT_EQ(CLng(82.5), 82);
    EXPECT_EQ(CLng(83.5), 84);
    EXPECT_EQ(errorOf([] { CLng(Variant(Null)); }), 94);
}

TEST(Convert, CDblReadsLocaleNumbers)
{
    struct Case { const char* in; double expected; int error; };
    const Case cases[] = {
        {"1,234.50", 1234.5, 0}, {" -12 ", -12, 0}, {"+3", 3, 0}, {".5", 0.5, 0},
        {"5.", 5, 0},            {"1e3", 1000, 0},  {"", 0, 13},   {".", 0, 13},
        {"-", 0, 13},            {"1.2.3", 0, 13},  {"12a", 0, 13}, {"1 2", 0, 13},
        // Beyond a double's range: overflow, never an infinity.
        {"1e309", 0, 6},         {"-1e309", 0, 6},  {"1.8e308", 0, 6}, {"1.7e308", 1.7e308, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        double got = 0;
        EXPECT_EQ(errorOf([&] { got = CDbl(QString::fromUtf8(c.in)); }), c.error);
        if (c.error == 0) {
            EXPECT_DOUBLE_EQ(got, c.expected);
        }
    }
}

TEST(Convert, IsNumericFollowsOneRule)
{
    for (const char* yes : {"0", "1,234.50", " 12 ", "-1", "+1.5", ".5", "1,000,000", "3."})
        EXPECT_TRUE(IsNumeric(QString::fromUtf8(yes))) << yes;
    for (const char* no : {"", " ", "-", ".", "+", "1.2.3", "abc", "1-", "๑๒", "12 34", ",5"})
        EXPECT_FALSE(IsNumeric(QString::fromUtf8(no))) << no;
    EXPECT_FALSE(IsNumeric(Variant()));
    EXPECT_FALSE(IsNumeric(Variant(Null)));
    EXPECT_TRUE(IsNumeric(Variant(qint16(3))));
}

TEST(Convert, CStrWritesTheRunTimesText)
{
    EXPECT_EQ(CStr(82.5), QStringLiteral("82.5"));
    EXPECT_EQ(CStr(0.1 + 0.2), QStringLiteral("0.3"));  // 15 significant digits
    EXPECT_EQ(CStr(1.0 / 3), QStringLiteral("0.333333333333333"));
    EXPECT_EQ(CStr(123456789012345.0), QStringLiteral("123456789012345"));
    EXPECT_EQ(CStr(1e20), QStringLiteral("1E+20"));
    EXPECT_EQ(CStr(0.00001), QStringLiteral("1E-05"));
    EXPECT_EQ(CStr(-0.0), QStringLiteral("0"));
    EXPECT_EQ(CStr(Currency::fromScaled(30000)), QStringLiteral("3"));
    EXPECT_EQ(CStr(Currency::fromScaled(15000)), QStringLiteral("1.5"));
    EXPECT_EQ(CStr(Currency::fromScaled(100000000)), QStringLiteral("10000"));
    EXPECT_EQ(CStr(Currency::fromScaled(-12345)), QStringLiteral("-1.2345"));
    EXPECT_EQ(CStr(true), QStringLiteral("True"));
    EXPECT_EQ(CStr(Variant()), QString());
    EXPECT_EQ(errorOf([] { CStr(Variant(Null)); }), 94);
    EXPECT_EQ(CStr(Date::fromParts(2023, 3, 5)), QStringLiteral("05/03/2023"));
}

TEST(Convert, NullAndEmptyInConcatenation)
{
    EXPECT_EQ(Concat({Variant(Null), QStringLiteral("")}), QString());
    EXPECT_EQ(Concat({QStringLiteral("A"), Variant(Null), Variant(), 1.5, qint16(2)}),
              QStringLiteral("A1.52"));
    EXPECT_TRUE(IsEmpty(Variant()));
    EXPECT_FALSE(IsEmpty(Variant(Null)));
    EXPECT_TRUE(IsNull(Variant(Null)));
}

TEST(Convert, CCurKeepsFourDecimalsExactly)
{
    EXPECT_EQ(CCur(QStringLiteral("10,000")).scaled(), 100000000);
    EXPECT_EQ(CCur(QStringLiteral("1,234.50")).scaled(), 12345000);
    EXPECT_EQ(CCur(QStringLiteral("0.00005")).scaled(), 0);  // half to even
    EXPECT_EQ(CCur(QStringLiteral("0.00015")).scaled(), 2);
    EXPECT_EQ(CCur(0.1).scaled(), 1000);
    EXPECT_EQ((CCur(0.1) + CCur(0.2)).scaled(), CCur(0.3).scaled());
    EXPECT_EQ(errorOf([] { CCur(QStringLiteral("x")); }), 13);
    EXPECT_EQ(errorOf([] { CCur(QStringLiteral("99999999999999999999")); }), 6);
}

TEST(Convert, RoundIntFixAndHex)
{
    EXPECT_DOUBLE_EQ(Round(2.5), 2);
    EXPECT_DOUBLE_EQ(Round(3.5), 4);
    EXPECT_DOUBLE_EQ(Round(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(Round(0.135, 2), 0.14);
    EXPECT_DOUBLE_EQ(Round(1.2345, 3), 1.234);
    EXPECT_DOUBLE_EQ(Int(-1.5), -2);
    EXPECT_DOUBLE_EQ(Fix(-1.5), -1);
    EXPECT_DOUBLE_EQ(Int(1024.0 / 1024 + 0.999), 1);
    EXPECT_EQ(Hex(0), QStringLiteral("0"));
    EXPECT_EQ(Hex(255), QStringLiteral("FF"));
    EXPECT_EQ(Hex(-1), QStringLiteral("FFFFFFFF"));
    EXPECT_EQ(Mod(70000, 65536), 4464);
    EXPECT_EQ(Mod(-7, 3), -1);
}

TEST(Convert, CheckedArithmeticOverflows)
{
    EXPECT_EQ(AddInt(32766, 1), 32767);
    EXPECT_EQ(errorOf([] { AddInt(32767, 1); }), 6);
    EXPECT_EQ(MulLng(46340, 46340), 2147395600);
    EXPECT_EQ(errorOf([] { MulLng(46341, 46341); }), 6);
    EXPECT_EQ(errorOf([] { AddLng(2147483647, 1); }), 6);
    EXPECT_EQ(errorOf([] { SubLng(-2147483647 - 1, 1); }), 6);
}

TEST(Convert, BooleansAndDates)
{
    EXPECT_TRUE(CBool(QStringLiteral("True")));
    EXPECT_FALSE(CBool(QStringLiteral("0")));
    EXPECT_TRUE(CBool(-1.0));
    EXPECT_EQ(errorOf([] { CBool(QStringLiteral("yes")); }), 13);
    EXPECT_EQ(CDate(QStringLiteral("05/03/2023")).month(), 3);
    EXPECT_EQ(errorOf([] { CDate(QStringLiteral("29/02/2567")); }), 13);
    EXPECT_EQ(errorOf([] { CDate(Variant(Null)); }), 94);
}

TEST(Convert, CDateAcceptsTheYears100To9999AndRaisesOverflowBeyond)
{
    struct Case { const char* what; Variant value; int error; QDate expected; };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"1 January 100", -657434.0, 0, QDate(100, 1, 1)},
        {"1 January 100, evening", -657434.75, 0, QDate(100, 1, 1)},
        {"31 December 9999, late", 2958465.99, 0, QDate(9999, 12, 31)},
        {"the day before 100", -657435.0, 6, {}},
        {"the day after 9999", 2958466.0, 6, {}},
        {"a stored 1e15", 1e15, 6, {}},
        {"-1e15", -1e15, 6, {}},
        {"NaN", nan, 6, {}},
        {"infinity", infinity, 6, {}},
        {"a date value out of range", Date::fromSerial(1e15), 6, {}},
        {"number text is no date text", QStringLiteral("45000"), 13, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Date got;
        EXPECT_EQ(errorOf([&] { got = CDate(c.value); }), c.error);
        if (c.error == 0) {
            EXPECT_EQ(got.date(), c.expected);
        }
    }
}

// Money as text: the whole part, then the places of the fraction without
// their trailing zeros, a minus before a negative amount.
TEST(Convert, CurrencyTextDropsTrailingZerosOfTheFraction)
{
    struct Case {
        qint64 scaled;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {1, "0.0001"},
        {10, "0.001"},
        {1000, "0.1"},
        {1001, "0.1001"},
        {10100, "1.01"},
        {99990000, "9999"},
        {123456789, "12345.6789"},
        {-1, "-0.0001"},
        {-10000, "-1"},
        {std::numeric_limits<qint64>::max(), "922337203685477.5807"},
        {std::numeric_limits<qint64>::min(), "-922337203685477.5808"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CStr(Currency::fromScaled(c.scaled)), QString::fromLatin1(c.text));
    }
}
