#include "platform/vb/Format.h"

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
