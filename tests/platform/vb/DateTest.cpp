#include "platform/vb/Convert.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"

#include <limits>

#include <gtest/gtest.h>

using namespace vb;

TEST(Date, ParsesDayFirst)
{
    struct Case { const char* text; int y, m, d; };
    const Case valid[] = {
        {"05/03/2023", 2023, 3, 5},  {"5/3/2023", 2023, 3, 5},   {"31/12/2566", 2566, 12, 31},
        {"29/02/2024", 2024, 2, 29}, {"01/02/2567", 2567, 2, 1}, {"05-Mar-23", 2023, 3, 5},
        {" 05/03/23 ", 2023, 3, 5},  {"5/3/99", 1999, 3, 5},     {"29/02/2564", 2564, 2, 29},
    };
    for (const Case& c : valid) {
        SCOPED_TRACE(c.text);
        const auto d = parseDate(QString::fromUtf8(c.text));
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->year(), c.y);
        EXPECT_EQ(d->month(), c.m);
        EXPECT_EQ(d->day(), c.d);
    }
    // 2567 read as a Christian year is no leap year, so its 29 February is no date.
    for (const char* text : {"29/02/2567", "31/04/2023", "00/01/2023", "12/13/2023", "", "2023",
                             "05/03", "abc", "05/03/202", "32/01/2023"})
        EXPECT_FALSE(IsDate(QString::fromUtf8(text))) << text;
}

TEST(Date, KeepsTimeAndAddsDays)
{
    const auto d = parseDate(QStringLiteral("28/02/2023 14:07:09"));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->hour(), 14);
    EXPECT_EQ(d->minute(), 7);
    EXPECT_EQ(d->second(), 9);
    EXPECT_EQ(d->addDays(1).date(), QDate(2023, 3, 1));
    EXPECT_EQ(d->toString(), QStringLiteral("28/02/2023 14:07:09"));
    EXPECT_EQ(Date::fromParts(1899, 12, 30).serial(), 0);
    EXPECT_EQ(Date::fromParts(1900, 1, 1).serial(), 2);
    EXPECT_LT(Date::fromParts(2023, 1, 1), Date::fromParts(2023, 1, 2));
}

TEST(Date, TodayIsTheClock)
{
    EXPECT_EQ(Today().date(), QDate::currentDate());
    EXPECT_FALSE(Today().hasTime());
}

TEST(Date, AValueOutsideTheRunTimesDatesHasNoDayAndNoText)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const double serial : {1e15, -1e15, 1e300, 2958466.0, -657435.0, nan}) {
        SCOPED_TRACE(serial);
        const Date d = Date::fromSerial(serial);
        EXPECT_FALSE(d.isValid());
        EXPECT_FALSE(d.date().isValid());
        EXPECT_FALSE(d.hasTime());
        EXPECT_EQ(d.month(), 0);
        try {
            (void)d.toString();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), ErrNo::Overflow);
        }
        try {
            (void)Date::fromNumber(serial);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), ErrNo::Overflow);
        }
    }
    EXPECT_TRUE(Date::fromSerial(2958465.5).isValid());
    EXPECT_EQ(Date::fromNumber(2958465.5).toString(), QStringLiteral("31/12/9999 12:00:00"));
}
