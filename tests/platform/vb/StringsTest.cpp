/*
 * Checks string functions that count from one in UTF-16 units, and a Thai code page that turns a
 * text into one byte a character and back. The tests share no state and can run in any order. The
 * last one ties both halves together, since Asc and Chr work with the same byte values as encode
 * and decode. An argument outside the allowed range throws Error, while a start past the end or a
 * length beyond it just gives a shorter or empty text.
 */
#include "platform/vb/CodePage874.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

#include <gtest/gtest.h>

using namespace vb;

TEST(Strings, CountUtf16UnitsFromOne)
{
    const QString thai = QStringLiteral("บริษัท ก้าวหน้า จำกัด");
    // Vowel signs and tone marks are units of their own: 6 + 1 + 8 + 1 + 5 = 21.
    EXPECT_EQ(Len(thai), 21);
    EXPECT_EQ(Left(thai, 6), QStringLiteral("บริษัท"));
    // The word has 8 units, so a length of 7 drops its last vowel.
    EXPECT_EQ(Mid(thai, 8, 7), QStringLiteral("ก้าวหน้า").left(7));
    EXPECT_EQ(Right(QStringLiteral("1,234.50"), 2), QStringLiteral("50"));
    EXPECT_EQ(Left(QStringLiteral("1,234.50"), 5), QStringLiteral("1,234"));
    EXPECT_EQ(Mid(QStringLiteral("abc"), 5), QString());
    EXPECT_EQ(Left(QStringLiteral("abc"), 10), QStringLiteral("abc"));
    EXPECT_THROW(Mid(QStringLiteral("abc"), 0), Error);
    EXPECT_THROW(Left(QStringLiteral("abc"), -1), Error);
}

TEST(Strings, SearchReplaceSplitTrim)
{
    EXPECT_EQ(InStr(QStringLiteral("10034:a:b"), QStringLiteral(":")), 6);
    // The search starts past the first colon at 6, yet the 8 is still counted from the start of
    // the text.
    EXPECT_EQ(InStr(7, QStringLiteral("10034:a:b"), QStringLiteral(":")), 8);
    EXPECT_EQ(InStr(QStringLiteral("abc"), QStringLiteral("x")), 0);
    EXPECT_EQ(Replace(QStringLiteral("select a from t"), QStringLiteral("SELECT "),
                      QStringLiteral("SELECT TOP 1 "), Compare::Text),
              QStringLiteral("SELECT TOP 1 a from t"));
    // Without Compare::Text the case must match, so nothing is replaced.
    EXPECT_EQ(Replace(QStringLiteral("select a"), QStringLiteral("SELECT "), QStringLiteral("x"))
                  , QStringLiteral("select a"));
    EXPECT_EQ(Replace(QStringLiteral("29/02/2567"), QStringLiteral("29/02"), QStringLiteral("01/02")),
              QStringLiteral("01/02/2567"));
    EXPECT_EQ(Split(QStringLiteral("admin  secret")), (QStringList{"admin", "", "secret"}));
    EXPECT_TRUE(Split(QString()).isEmpty());
    EXPECT_EQ(Split(QStringLiteral("1:2:3"), QStringLiteral(":")).size(), 3);
    // A tab is no space to Trim: the blank after it goes, and the one before it stays.
    EXPECT_EQ(Trim(QStringLiteral("  a b \t ")), QStringLiteral("a b \t"));
    EXPECT_EQ(RTrim(QStringLiteral("x  ")), QStringLiteral("x"));
    EXPECT_EQ(LTrim(QStringLiteral("  x ")), QStringLiteral("x "));
    EXPECT_EQ(StrComp(QStringLiteral("ABC"), QStringLiteral("abc"), Compare::Text), 0);
    EXPECT_NE(StrComp(QStringLiteral("ABC"), QStringLiteral("abc")), 0);
    EXPECT_EQ(Space(3), QStringLiteral("   "));
}

TEST(CodePage874, RoundTripsThaiAndTheTick)
{
    const QString text = QStringLiteral("ภาษีเงินได้ หัก ณ ที่จ่าย 1,234.50 ฿") + QChar(cp874::TickMark);
    const QByteArray bytes = cp874::encode(text);
    EXPECT_EQ(bytes.size(), text.size());  // one byte a character
    EXPECT_EQ(static_cast<unsigned char>(bytes.back()), 0xFE);
    EXPECT_EQ(cp874::decode(bytes), text);
    EXPECT_EQ(static_cast<unsigned char>(cp874::encode(QStringLiteral("ก")).at(0)), 0xA1);
    EXPECT_EQ(static_cast<unsigned char>(cp874::encode(QStringLiteral("฿")).at(0)), 0xDF);
    EXPECT_EQ(cp874::encode(QStringLiteral("€")), QByteArray("\x80"));
    EXPECT_EQ(cp874::encode(QStringLiteral("中")), QByteArray("?"));
    // Byte 0xDB has no character in this code page, so it decodes to U+FFFD.
    EXPECT_EQ(cp874::decode(QByteArray("\xDB")), QString(QChar(0xFFFD)));
}

TEST(CodePage874, AscAndChr)
{
    EXPECT_EQ(Asc(QStringLiteral("A")), 65);
    EXPECT_EQ(Asc(QStringLiteral("ก")), 0xA1);
    EXPECT_EQ(Asc(QString(QChar(cp874::TickMark))), 0xFE);
    EXPECT_EQ(Chr(0xA1), QStringLiteral("ก"));
    EXPECT_EQ(Chr(13), QStringLiteral("\r"));
    EXPECT_THROW(Asc(QString()), Error);
    EXPECT_THROW(Chr(256), Error);
    for (int b = 0; b < 256; ++b) {
        const QString c = Chr(b);
        // Bytes without a character come back from Chr as U+FFFD, which no longer tells which byte
        // it was, so they are left out of the round trip.
        if (c != QChar(0xFFFD)) {
            EXPECT_EQ(Asc(c), b) << b;
        }
    }
}
