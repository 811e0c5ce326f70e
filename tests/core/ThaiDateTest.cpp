#include "core/text/ThaiDate.h"
#include "core/values/modGen_Func.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

TEST(FormatDateText, Modes)
{
    struct Case { const char* date; int mode; const char* result; const char* after; };
    const Case cases[] = {
        {"05-01-2550", 4, "05/01/2550", "05/01/2550"},
        {"05-01-2550", 3, "05/01/50", "05/01/2550"},
        {"05-01-2550", 2, "05 มกราคม 2550", "05/01/2550"},
        {"05/01/2007", 4, "05/01/2550", "05/01/2007"},
        {"05/01/2007", 3, "05/01/50", "05/01/2007"},
        {"05/01/2550", 8, "2549", "05/01/2550"},
        {"05/01/2550", 9, "", "05/01/2550"},
        {"05/01/2550", 5, "05", "05/01/2550"},
        {"05/01/2550", 6, "01", "05/01/2550"},
        {"05/01/2550", 7, "2550", "05/01/2550"},
        {"05/01/2550", 1, "05/01/50", "05/01/2550"},
        {"05/01/50", 3, "05/01/50", "05/01/50"},
        {"05/01/50", 4, "05/01/50", "05/01/50"},
        {"29/02/2551", 2, "29 กุมภาพันธ์ 2551", "01/02/2551"},
        {"15/07/2566", 2, "15 กรกฏาคม 2566", "15/07/2566"},
    };
    for (const Case& c : cases) {
        QString date = QString::fromUtf8(c.date);
        EXPECT_EQ(FormatDateText(date, qint16(c.mode)), QString::fromUtf8(c.result)) << c.date << " " << c.mode;
        EXPECT_EQ(date, QString::fromUtf8(c.after)) << c.date << " " << c.mode;
    }
}

TEST(FormatDateText, UnreadableTextsRaise)
{
    QString notADate = QStringLiteral("31/02/2023");
    EXPECT_THROW(FormatDateText(notADate, 1), vb::Error);
    QString twoParts = QStringLiteral("05/01");
    EXPECT_THROW(FormatDateText(twoParts, 7), vb::Error);
    QString badYear = QStringLiteral("05/01/25x0");
    EXPECT_THROW(FormatDateText(badYear, 4), vb::Error);
}

// 29 February of a Buddhist leap year (its year less 543 a leap year) is no
// day to the run time's CDate, which reads 2567 as a Christian common year;
// the helpers that read a date read it as that day. A text CDate reads, or
// one that is no day of either count, gives what it gave.
TEST(FormatDateText, ReadsTheLeapDayOfABuddhistYear)
{
    struct Case {
        const char* date;
        const char* ddmmyy;  // mode 1; nullptr: raises
        const char* year;    // GetBuddhistYear; nullptr: raises
    };
    const Case cases[] = {
        {"29/02/2567", "29/02/67", "2567"},  // 2024
        {"29/2/2567", "29/02/67", "2567"},
        {"29-02-2571", "29/02/71", "2571"},  // 2028
        {" 29/02/2543 ", "29/02/43", "2543"},  // 2000, a leap year of 400
        {"29/02/2943", "29/02/43", "2943"},  // 2400
        {"28/02/2567", "28/02/67", "2567"},
        {"01/03/2567", "01/03/67", "2567"},
        {"29/02/2024", "29/02/24", "2567"},  // a Christian leap year
        {"29/02/2566", nullptr, "2566"},     // 2023: no leap day
        {"29/02/2443", nullptr, "2986"},     // 1900 (or a Christian 2443): no leap day
        {"29/02/2500", nullptr, "3043"},     // 2500 and below count as Christian
        {"30/02/2567", nullptr, nullptr},
        {"29/02/2567 x", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        QString date = QString::fromUtf8(c.date);
        if (c.ddmmyy)
            EXPECT_EQ(FormatDateText(date, 1), QString::fromUtf8(c.ddmmyy));
        else
            EXPECT_THROW(FormatDateText(date, 1), vb::Error);
        date = QString::fromUtf8(c.date);
        if (c.year)
            EXPECT_EQ(GetBuddhistYear(date), QString::fromUtf8(c.year));
        else
            EXPECT_THROW(GetBuddhistYear(date), vb::Error);
    }
    // Mode 2 names the day, the month and the year.
    QString leapDay = QStringLiteral("29/02/2567");
    EXPECT_EQ(FormatDateText(leapDay, 2), QStringLiteral("29 กุมภาพันธ์ 2567"));
}

TEST(StoredThaiDate, TakesDaysOfTheCalendarOnly)
{
    struct Case { const char* typed; const char* stored; };  // nullptr: refused
    const Case cases[] = {
        {"5/1/2567", "05/01/2567"},
        {" 05-01-2567 ", "05/01/2567"},
        {"29/02/2567", "29/02/2567"},  // 2024: a leap year
        {"29/02/2566", nullptr},       // 2023: none
        {"31/02/2567", nullptr},
        {"31/04/2567", nullptr},
        {"00/01/2567", nullptr},
        {"01/13/2567", nullptr},
        {"15/07/2023", "15/07/2566"},  // a Christian year
        {"15/07/67", nullptr},
        {"\t5/1/2567\n", "05/01/2567"},                      // blanks of any kind around
        {"\xc2\xa0" "05/01/2567\xc2\xa0", "05/01/2567"},    // no-break spaces
        {"5-1/2567", "05/01/2567"},                           // the separators mixed
        {"29/02/2000", "29/02/2543"},                         // a Christian leap year
        {"29/02/2001", nullptr},                              // a Christian common year
        {"29/02/2543", "29/02/2543"},                         // 2000 in the Buddhist era
        {"29/02/2500", nullptr},                              // 2500 counts as Christian: no leap year
        {"01/01/2500", "01/01/3043"},
        {"01/01/2501", "01/01/2501"},
        {"01/01/0001", "01/01/0544"},
        {"01/01/0000", nullptr},
        {"31/12/9999", "31/12/9999"},
        {"005/01/2567", nullptr},
        {"05/001/2567", nullptr},
        {"05/01/25670", nullptr},
        {"05/01/2567/", nullptr},
        {"05//01/2567", nullptr},
        {"5 /1/2567", nullptr},
        {"/01/2567", nullptr},
        {"\xe0\xb9\x90\xe0\xb9\x95/01/2567", nullptr},  // Thai digits
        {"15.07.2567", nullptr},
        {"abc", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<QString> stored = StoredThaiDate(QString::fromUtf8(c.typed));
        if (c.stored) {
            EXPECT_EQ(stored, QString::fromUtf8(c.stored));
        } else {
            EXPECT_FALSE(stored.has_value()) << stored->toStdString();
        }
    }
}

TEST(BuddhistEra, YearsAndMonths)
{
    EXPECT_EQ(ToBuddhistYear(QStringLiteral("2500")), QStringLiteral("3043"));
    EXPECT_EQ(ToBuddhistYear(QStringLiteral("2501")), QStringLiteral("2501"));
    EXPECT_EQ(ToBuddhistYear(QStringLiteral("2023")), QStringLiteral("2566"));
    EXPECT_EQ(ExpandBuddhistYear(QStringLiteral("05/01/50")), QStringLiteral("05/01/2550"));
    EXPECT_EQ(ExpandBuddhistYear(QStringLiteral("5/1/2550")), QStringLiteral("5/1/2550"));
    EXPECT_EQ(ExpandBuddhistYear(QStringLiteral("05/01/2550")), QStringLiteral("05/01/2550"));
    QString leap = QStringLiteral("29/02/2551");
    EXPECT_EQ(GetBuddhistYear(leap), QStringLiteral("2551"));
    EXPECT_EQ(leap, QStringLiteral("01/02/2551"));
    QString christian = QStringLiteral("01/02/2023");
    EXPECT_EQ(GetBuddhistYear(christian), QStringLiteral("2566"));
    EXPECT_EQ(GetThaiMonthName(QStringLiteral("1")), QString());
    EXPECT_EQ(GetThaiMonthName(QStringLiteral("13")), QString());
    EXPECT_EQ(GetThaiMonthName(QStringLiteral("12")), QStringLiteral("ธันวาคม"));
}

TEST(DocYearDigits, FollowsTheRunningNumberEra)
{
    EXPECT_EQ(DocYearDigits(2550, 0), QStringLiteral("50"));
    EXPECT_EQ(DocYearDigits(2550, 1), QStringLiteral("07"));
    EXPECT_EQ(DocYearDigits(2007, 0), QStringLiteral("50"));
    EXPECT_EQ(DocYearDigits(2007, 1), QStringLiteral("07"));
}

TEST(ValueHelpers, RoundingBlanksAndFlags)
{
    EXPECT_EQ(RoundHalfUp(12.5), 13);
    EXPECT_EQ(RoundHalfUp(12.49), 12);
    EXPECT_EQ(RoundHalfUp(12), 12);
    EXPECT_EQ(RoundHalfUp(82.5), 83);
    EXPECT_EQ(RoundHalfUp(-12.5), -13);
    EXPECT_TRUE(IsBlank(QStringLiteral("   ")));
    EXPECT_TRUE(IsBlank(vb::Variant()));
    EXPECT_FALSE(IsBlank(vb::Variant(vb::Null)));
    EXPECT_FALSE(IsBlank(QStringLiteral(" x ")));
    EXPECT_TRUE(ToMoney(vb::Variant(vb::Null)).isZero());
    EXPECT_TRUE(ToMoney(QStringLiteral("")).isZero());
    EXPECT_TRUE(ToMoney(QStringLiteral("abc")).isZero());
    EXPECT_EQ(ToMoney(12.5).toPlainString(), QStringLiteral("12.5"));
    EXPECT_EQ(ToWholeNumber(QStringLiteral("12.5")), 13);
    EXPECT_EQ(ToWholeNumber(QStringLiteral(" ")), 0);
    EXPECT_EQ(TextToCheckValue(QStringLiteral("1 ")), 0);
    EXPECT_EQ(TextToCheckValue(QStringLiteral("1")), 1);
    EXPECT_TRUE(TextToOptionValue(QStringLiteral("1")));
    EXPECT_EQ(NullToEmpty(vb::Variant(vb::Null)), QString());
    EXPECT_EQ(NullToEmpty(qint16(5)), QStringLiteral("5"));
}

// A two-digit year of an eight-character date gets its century; any other
// shape keeps the split-and-rebuild rules: parts past the third dropped, a
// year neither two nor four long left empty, a year read as a number (a
// blank or a sign included), one that is no number raised.
TEST(BuddhistEra, ExpandsTwoDigitYearsOfEveryShape)
{
    struct Case {
        const char* date;
        const char* expanded;
    };
    const Case cases[] = {
        {"05/01/51", "05/01/2551"}, {"31/12/99", "31/12/2599"}, {"01/01/00", "01/01/2500"},
        {"05/01/07", "05/01/2507"}, {"5/1/2551", "5/1/2551"},   {"5/01/051", "5/01/"},
        {"0///1/51", "0//"},        {"05/1/551", "05/1/"},      {"a1/b2/66", "a1/b2/2566"},
        {"05/01/5", "05/01/5"},     {"", ""},                   {"05/01/ 5", "05/01/2505"},
        {"05/01/-1", "05/01/2499"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        EXPECT_EQ(ExpandBuddhistYear(QString::fromUtf8(c.date)), QString::fromUtf8(c.expanded));
    }
    for (const char* date : {"05/01/5a", "05/01/x1"}) {
        SCOPED_TRACE(date);
        EXPECT_THROW(ExpandBuddhistYear(QString::fromUtf8(date)), vb::Error);
    }
}
