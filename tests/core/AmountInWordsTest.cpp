/*
 * Spells amounts in Thai and in English words and compares each result with a fixed text. Every
 * table row goes through both the double overload and the Money overload, so the two must agree on
 * rounding and limits. Amounts finer than a satang are also parsed straight into Money, which
 * keeps a double's binary error out of the rounding. The last test gives the double overloads
 * values that are no number and expects an overflow error.
 */
#include "core/text/Thai_baht.h"
#include "core/text/engbaht.h"
#include "core/values/Money.h"
#include "platform/vb/Error.h"

#include <limits>

#include <gtest/gtest.h>

TEST(ThaiBahtText, SpellsAmounts)
{
    struct Case { double amount; const char* words; };
    // Zero is spelled out, but a negative amount gives an empty text. A million million is still
    // spelled, by repeating the word for million; ten times that gives the "too large" text, whose
    // leading space is part of the expected result.
    const Case cases[] = {
        {0, "ศูนย์บาทถ้วน"},
        {-5, ""},
        {1, "หนึ่งบาทถ้วน"},
        {10, "สิบบาทถ้วน"},
        {11, "สิบเอ็ดบาทถ้วน"},
        {21, "ยี่สิบเอ็ดบาทถ้วน"},
        {101, "หนึ่งร้อยหนึ่งบาทถ้วน"},
        {1000001, "หนึ่งล้านหนึ่งบาทถ้วน"},
        {11000000, "สิบเอ็ดล้านบาทถ้วน"},
        {20000000, "ยี่สิบล้านบาทถ้วน"},
        {100000000, "หนึ่งร้อยล้านบาทถ้วน"},
        {0.25, "ยี่สิบห้าสตางค์"},
        {0.01, "หนึ่งสตางค์"},
        {1.11, "หนึ่งบาทสิบเอ็ดสตางค์"},
        {1250.50, "หนึ่งพันสองร้อยห้าสิบบาทห้าสิบสตางค์"},
        {1234567.89, "หนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ดบาทแปดสิบเก้าสตางค์"},
        {9999999999.0, "เก้าพันเก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าบาทถ้วน"},
        {1000000000000.0, "หนึ่งล้านล้านบาทถ้วน"},
        {10000000000000.0, " ค่าเงินมีจำนวนมากเกิน"},
        {0.005, "หนึ่งสตางค์"},  // the third decimal rounds away from zero
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(ThaiBahtText(c.amount), QString::fromUtf8(c.words));
        EXPECT_EQ(ThaiBahtText(Money::fromDouble(c.amount)), QString::fromUtf8(c.words));
    }
    // Only the amount's sign decides, before rounding to satang.
    EXPECT_EQ(ThaiBahtText(Money::parse(QStringLiteral("-0.001"))), QString());
    // 0.004 rounds to no satang but is not negative, so it reads as zero baht, where -0.001 gives
    // an empty text.
    EXPECT_EQ(ThaiBahtText(Money::parse(QStringLiteral("0.004"))), QStringLiteral("ศูนย์บาทถ้วน"));
    EXPECT_EQ(ThaiBahtText(Money::parse(QStringLiteral("21.125"))), QStringLiteral("ยี่สิบเอ็ดบาทสิบสามสตางค์"));
}

TEST(EngBahtText, SpellsAmounts)
{
    struct Case { double amount; const char* words; };
    // Unlike the Thai words, zero gives an empty text here. "Only" closes whole amounts; satang
    // follow as two digits over 100, and stand alone below one baht. The words stop just short of
    // a million million, which gives an empty text.
    const Case cases[] = {
        {0, ""},
        {-5, ""},
        {15, "Fifteen Only"},
        {100, "One Hundred Only"},
        {1234, "One Thousand Two Hundred Thirty Four Only"},
        {21000, "Twenty One Thousand Only"},
        {100000, "One Hundred Thousand Only"},
        {1000000, "One Million Only"},
        {1002000, "One Million Two Thousand Only"},
        {2000000000, "Two Billion Only"},
        {1234.50, "One Thousand Two Hundred Thirty Four And 50/100"},
        {7.05, "Seven And 05/100"},
        {0.50, "50/100"},
        {999999999999.0, "Nine Hundred Ninety Nine Billion Nine Hundred Ninety Nine Million Nine Hundred "
                         "Ninety Nine Thousand Nine Hundred Ninety Nine Only"},
        {1000000000000.0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(EngBahtText(c.amount), QString::fromUtf8(c.words));
        EXPECT_EQ(EngBahtText(Money::fromDouble(c.amount)), QString::fromUtf8(c.words));
    }
    // The half satang rounds up, 7.045 to 7.05, and the leading zero of "05" is kept.
    EXPECT_EQ(EngBahtText(Money::parse(QStringLiteral("7.045"))), QStringLiteral("Seven And 05/100"));
}

TEST(AmountInWords, NaNAndInfinitiesAreNoAmount)
{
    // They used to read as zero: "ศูนย์บาทถ้วน" and "Only".
    const double values[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (const double amount : values) {
        SCOPED_TRACE(amount);
        using Words = QString (*)(double);
        // Both functions are overloaded for Money, so the cast is needed to pick the double
        // version.
        for (Words words : {static_cast<Words>(&ThaiBahtText), static_cast<Words>(&EngBahtText)}) {
            try {
                const QString text = words(amount);
                // Reached only when nothing was thrown; the failure is not fatal, so the remaining
                // values are still tried.
                ADD_FAILURE() << "gave " << qPrintable(text);
            } catch (const vb::Error& e) {
                EXPECT_EQ(e.number(), vb::ErrNo::Overflow);
            }
        }
    }
}
