// The register's rules without a window: what counts as an amount, the
// words in both languages, and the date as it is stored.
#include "cheques/chequedata/ChequeEntry.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The two expectations part ways at zero and below: reading still yields a number there, while a
// cheque amount is absent, so "-5" reads as -50000 but cannot be written on a cheque.
struct AmountCase {
    const char* typed;
    std::optional<qint64> amount;       // scaled by 10000, none: no amount
    std::optional<qint64> chequeAmount; // what a cheque may be written for
};

TEST(ChequeEntry, AnAmountIsReadInTheProgramsNumberFormatAndMustBeAboveZero)
{
    // A scale of 10000 turns 1500 into 15000000 and one satang, 0.01, into 100. Grouping commas
    // and outer blanks are accepted. The whole text has to be a plain number: "12a" is not cut to
    // 12, nor "1e3" taken as 1000.
    const AmountCase cases[] = {
        {"1500", 15000000, 15000000},
        {"1,500.00", 15000000, 15000000},
        {" 1,500.50 ", 15005000, 15005000},
        {"0.01", 100, 100},
        {"0", 0, std::nullopt},
        {"0.00", 0, std::nullopt},
        {"-5", -50000, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"12a", std::nullopt, std::nullopt},
        {"1e3", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<Money> read = cheque::ReadAmount(QString::fromUtf8(c.typed));
        // Asserted, not expected: once both sides agree on having a value, *c.amount below cannot
        // dereference an empty optional.
        ASSERT_EQ(read.has_value(), c.amount.has_value());
        if (read) {
            EXPECT_EQ(read->scaled(), *c.amount);
        }
        const std::optional<Money> cheque = cheque::ChequeAmount(QString::fromUtf8(c.typed));
        ASSERT_EQ(cheque.has_value(), c.chequeAmount.has_value());
        if (cheque) {
            EXPECT_EQ(cheque->scaled(), *c.chequeAmount);
        }
    }
}

struct WordsCase {
    const char* typed;
    bool english;
    const char* words;
};

TEST(ChequeEntry, TheWordsFollowTheAmountInEitherLanguage)
{
    // Thai closes a whole amount with ถ้วน and names the satang. English closes it with Only, or
    // writes the satang over 100. Unreadable or empty text gives an error text in the chosen
    // language, never an empty string.
    const WordsCase cases[] = {
        {"1500", false, "หนึ่งพันห้าร้อยบาทถ้วน"},
        {"1,500.00", false, "หนึ่งพันห้าร้อยบาทถ้วน"},
        {"21.25", false, "ยี่สิบเอ็ดบาทยี่สิบห้าสตางค์"},
        {"1500", true, "One Thousand Five Hundred Only"},
        {"1,234.50", true, "One Thousand Two Hundred Thirty Four And 50/100"},
        {"abc", false, "ใส่จำนวนเงินไม่ถูกต้อง.."},
        {"", false, "ใส่จำนวนเงินไม่ถูกต้อง.."},
        {"abc", true, "Incorrect amount.."},
        {"1,5x", true, "Incorrect amount.."},
    };
    for (const WordsCase& c : cases) {
        // The language is part of the trace because "1500" and "abc" occur once for each.
        SCOPED_TRACE(std::string(c.typed) + (c.english ? " English" : " Thai"));
        EXPECT_EQ(cheque::AmountWords(QString::fromUtf8(c.typed), c.english), QString::fromUtf8(c.words));
    }
}

TEST(ChequeEntry, WordsThatAreEmptyOrAnErrorTextAreFilledAtSave)
{
    // The two error texts are the ones AmountWords returns for an unreadable amount, so the
    // wordings have to stay the same in both functions.
    for (const char* words : {"", "  ", "ใส่จำนวนเงินไม่ถูกต้อง..", "Incorrect amount.."}) {
        SCOPED_TRACE(words);
        EXPECT_TRUE(cheque::WordsNeedFilling(QString::fromUtf8(words)));
    }
    for (const char* words : {"หนึ่งพันบาทถ้วน", "One Thousand Only", "typed by hand"}) {
        SCOPED_TRACE(words);
        EXPECT_FALSE(cheque::WordsNeedFilling(QString::fromUtf8(words)));
    }
}

struct DateCase {
    const char* typed;
    const char* stored;  // nullptr: no date
};

TEST(ChequeEntry, ADateIsStoredPaddedWithItsBuddhistYear)
{
    // The two calendars lie 543 years apart: 2024 is stored as 2567, and 2500, taken as Christian,
    // becomes 3043. Leap days follow the Christian year, so 29/02/2566 fails because 2023 has no
    // such day.
    const DateCase cases[] = {
        {"5/1/2567", "05/01/2567"},
        {"05/01/2567", "05/01/2567"},
        {"25/12/2567", "25/12/2567"},
        {"5-1-2567", "05/01/2567"},
        {" 5/1/2567 ", "05/01/2567"},
        {"5/1/2024", "05/01/2567"},          // a Christian year, as the calendar writes it
        {"1/1/2500", "01/01/3043"},          // 2500 counts as Christian
        {"29/02/2567", "29/02/2567"},        // 2024 is a leap year
        {"29/02/2566", nullptr},
        {"31/04/2567", nullptr},
        {"0/1/2567", nullptr},
        {"5/13/2567", nullptr},
        {"5/1/67", nullptr},
        {"5/1", nullptr},
        {"05012567", nullptr},
        {"abc", nullptr},
        {"", nullptr},
    };
    for (const DateCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<QString> stored = cheque::StoredDate(QString::fromUtf8(c.typed));
        // The continue keeps cases without a date away from the dereference below. A date stored
        // by mistake is printed in the failure message.
        if (!c.stored) {
            EXPECT_FALSE(stored.has_value()) << stored.value_or(QString()).toStdString();
            continue;
        }
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(*stored, QString::fromUtf8(c.stored));
    }
}

}  // namespace
