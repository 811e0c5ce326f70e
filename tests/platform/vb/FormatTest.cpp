#include "platform/vb/Format.h"
#include "platform/vb/Error.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

using namespace vb;

TEST(Format, NumberPatterns)
{
    struct Case { Variant value; const char* pattern; const char* expected; };
    const Case cases[] = {
        {1500.0, "#,##0.00", "1,500.00"},
        {1234.5, "#,##0.00", "1,234.50"},
        {QStringLiteral("1,234.5"), "#,##0.00", "1,234.50"},
        {-12.0, "#,##0.00", "-12.00"},
        {qint16(3), "#,##0.00", "3.00"},
        {0.0, "#,##0.00", "0.00"},
        {0.005, "#,##0.00", "0.01"},          // halves away from zero
        {-0.005, "#,##0.00", "-0.01"},
        {2.675, "#,##0.00", "2.68"},          // the number as written, not its binary neighbour
        {1.005, "0.00", "1.01"},
        {-0.001, "#,##0.00", "0.00"},         // no "-0.00"
        {999.995, "#,##0.00", "1,000.00"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {1024.0, "#,##0", "1,024"},
        {1024.5, "#,##0", "1,025"},
        {2.5, "0.00", "2.50"},
        {1.0, "0000", "0001"},
        {12345.0, "0000", "12345"},
        {QStringLiteral("7"), "000", "007"},
        {1000.0, "000", "1000"},
        {3.0, "00", "03"},
        {12.0, "00", "12"},
        {1234567.5, "#########0.00", "1234567.50"},
        {0.25, "#########0.00", "0.25"},
        {123456789012.34, "##############0.00", "123456789012.34"},
        {1234.5, "#########0", "1235"},
        {2097152.0, "###,###,###", "2,097,152"},
        {Currency::fromScaled(12345000), "#,##0.00", "1,234.50"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
    }
}

TEST(Format, TextThatIsNoNumberComesBackUnchanged)
{
    EXPECT_EQ(Format(QStringLiteral("ไม่มี"), QStringLiteral("#,##0.00")), QStringLiteral("ไม่มี"));
    EXPECT_EQ(Format(QStringLiteral(""), QStringLiteral("#,##0.00")), QString());
    EXPECT_EQ(Format(Variant(Null), QStringLiteral("#,##0.00")), QString());
    EXPECT_EQ(Format(Variant(), QStringLiteral("0000")), QString());
}

TEST(Format, DatePatterns)
{
    const Date d = Date::fromParts(2023, 3, 5, 14, 7, 9);
    struct Case { const char* pattern; const char* expected; };
    const Case cases[] = {
        {"dd/mm/yyyy", "05/03/2023"},
        {"dd/MM/yyyy", "05/03/2023"},
        {"dd/mm/yy", "05/03/23"},
        {"yyyy", "2023"},
        {"mm", "03"},
        {" hh:MM:ss", " 14:07:09"},   // minutes after an hour
        {"hh:mm", "14:07"},
        {"DD-MMM-yy", "05-Mar-23"},
        {"DD-MMM-yy hh:mm:ss", "05-Mar-23 14:07:09"},
        {"d/m/yyyy", "5/3/2023"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(Format(d, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
    }
    // A date text is read day-first before it is formatted.
    EXPECT_EQ(Format(QStringLiteral("5/3/2023"), QStringLiteral("dd/mm/yyyy")), QStringLiteral("05/03/2023"));
    EXPECT_EQ(Format(QStringLiteral("อะไร"), QStringLiteral("dd/mm/yyyy")), QStringLiteral("อะไร"));
}

TEST(Format, ADatePatternOfAValueOutsideTheRunTimesDatesRaisesOverflow)
{
    // These read month and day names from outside their tables once.
    struct Case { const char* what; Variant value; };
    const Case cases[] = {
        {"a stored date-time of 1e15", Date::fromSerial(1e15)},
        {"a date before the year 100", Date::fromSerial(-1e6)},
        {"the number 1e15", 1e15},
        {"number text", QStringLiteral("1e15")},
        {"NaN", std::numeric_limits<double>::quiet_NaN()},
    };
    for (const Case& c : cases) {
        for (const char* pattern : {"dd/mm/yyyy", "DD-MMM-yy", "dddd d mmmm yyyy hh:mm"}) {
            SCOPED_TRACE(std::string(c.what) + " " + pattern);
            try {
                const QString text = Format(c.value, QString::fromLatin1(pattern));
                ADD_FAILURE() << "formatted as " << qPrintable(text);
            } catch (const Error& e) {
                EXPECT_EQ(e.number(), ErrNo::Overflow);
            }
        }
    }
    // The edges of the range still format.
    EXPECT_EQ(Format(Date::fromSerial(-657434.0), QStringLiteral("dddd d mmmm yyyy")),
              QStringLiteral("Friday 1 January 100"));
    EXPECT_EQ(Format(Date::fromSerial(2958465.0), QStringLiteral("ddd dd-mmm-yyyy")),
              QStringLiteral("Fri 31-Dec-9999"));
}

TEST(Format, NumberPatternsWithSections)
{
    struct Case { Variant value; const char* pattern; const char* expected; };
    const Case cases[] = {
        {1234.5, "#,##0.00;(#,##0.00)", "1,234.50"},
        {-1234.5, "#,##0.00;(#,##0.00)", "(1,234.50)"},
        {0.0, "#,##0.00;(#,##0.00)", "0.00"},                // two sections: zero takes the first
        {-0.001, "#,##0.00;(#,##0.00)", "0.00"},             // rounds to zero: never "(0.00)"
        {0.0, "#,##0.00;(#,##0.00);-", "-"},
        {0.001, "#,##0.00;(#,##0.00);-", "-"},               // shows as zero, so the zero section
        {-5.0, "#,##0.00;(#,##0.00);-", "(5.00)"},
        {-5.0, "0;;\"Zero\"", "-5"},                         // an empty negative section: the first, signed
        {0.0, "0;;\"Zero\"", "Zero"},
        {0.0, "0;(0);", "0"},                                // an empty zero section: the first
        {-7.25, "0.0;-0.0 \"Cr\"", "-7.3 Cr"},
        {0.0, "#,##0;-#,##0;\\N\\i\\l", "Nil"},            // escaped letters are no date pattern
        {-42.0, "\"Dr \"#,##0;\"Cr \"#,##0", "Cr 42"},
        {QStringLiteral("-1234.5"), "#,##0.00;(#,##0.00)", "(1,234.50)"},
        {Currency::fromScaled(-12345000), "#,##0.00;(#,##0.00)", "(1,234.50)"},
        {Variant(Null), "0;(0);-;\"n/a\"", "n/a"},
        {Variant(Null), "0;(0);-", ""},
        {QStringLiteral("ไม่มี"), "#,##0.00;(#,##0.00)", "ไม่มี"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.expected);
        EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected));
    }
    EXPECT_EQ(FormatNumber(-1234.5, QStringLiteral("#,##0.00;(#,##0.00)")),
              QStringLiteral("(1,234.50)"));
}
