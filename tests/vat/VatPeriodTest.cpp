/*
 * Checks date rules without a database or window: the month before a given day, the year before
 * it, the two-digit month text and the span of a year list. Days come with Buddhist or Christian
 * years; the expected years are Buddhist.
 */
#include "vat/registerdata/VatPeriod.h"

#include "platform/vb/Error.h"

#include <gtest/gtest.h>

namespace {

TEST(VatPeriod, AddTakesTheMonthBeforeInEitherEra)
{
    // A Christian year gains 543: 10/01/2025 goes back to December 2024, which is 2567. Dashes are
    // read like slashes.
    struct Case {
        const char* today;
        int month;
        const char* year;
    } cases[] = {
        {"15/03/2567", 2, "2567"},  // Buddhist year on the clock
        {"15/03/2024", 2, "2567"},  // Christian year on the clock
        {"01/12/2566", 11, "2566"},
        {"10/01/2025", 12, "2567"},  // January: December of the year before
        {"10/01/2568", 12, "2567"},
        {"31-01-2568", 12, "2567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.today);
        const vatperiod::Period p = vatperiod::addDefault(QString::fromLatin1(c.today));
        EXPECT_EQ(p.month, c.month);
        EXPECT_EQ(p.year, QString::fromLatin1(c.year));
    }
}

TEST(VatPeriod, PreviousYearAndTwoDigitMonth)
{
    EXPECT_EQ(vatperiod::PreviousYearText(QStringLiteral("05/01/2568")), QStringLiteral("2567"));
    EXPECT_EQ(vatperiod::PreviousYearText(QStringLiteral("05/01/2025")), QStringLiteral("2567"));
    EXPECT_THROW(vatperiod::PreviousYearText(QStringLiteral("no date")), vb::Error);
    EXPECT_EQ(vatperiod::TwoDigitMonth(1), QStringLiteral("01"));
    EXPECT_EQ(vatperiod::TwoDigitMonth(9), QStringLiteral("09"));
    EXPECT_EQ(vatperiod::TwoDigitMonth(12), QStringLiteral("12"));
}

TEST(VatPeriod, TheYearListAlwaysHoldsTheAddDefaultYear)
{
    // The first year is the smaller of stored minimum and default year, the last is this year plus
    // five: with 2568, 2568 and 2567 the list runs from 2567 to 2573.
    struct Case {
        int storedMinimum, thisYear, defaultYear, first, last;
    } cases[] = {
        {2562, 2568, 2567, 2562, 2573},
        {2568, 2568, 2567, 2567, 2573},  // January: every register of this year
        {2563, 2568, 2568, 2563, 2573},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedMinimum);
        const vatperiod::YearRange r = vatperiod::yearRange(c.storedMinimum, c.thisYear, c.defaultYear);
        EXPECT_EQ(r.first, c.first);
        EXPECT_EQ(r.last, c.last);
    }
}

}  // namespace
