#include "shell/HashCode.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(EncodePassword, EmptyPasswordGivesEmptyDigest)
{
    EXPECT_EQ(EncodePassword(QString()), QString());
}

TEST(EncodePassword, DigestIsStableUpperHexAndTellsPasswordsApart)
{
    const QRegularExpression hex(QStringLiteral("^[0-9A-F]+$"));
    const QStringList passwords = {
        QStringLiteral("a"), QStringLiteral("admin"), QStringLiteral("Admin"), QStringLiteral("admin1"),
        QStringLiteral("รหัสผ่าน"), QStringLiteral("~!@#$%^&*()_+{}"), QStringLiteral("ภาษีมูลค่าเพิ่ม๑๒๓๔"),
    };
    QStringList digests;
    for (const QString& p : passwords) {
        const QString d = EncodePassword(p);
        EXPECT_TRUE(hex.match(d).hasMatch()) << qPrintable(p) << " " << qPrintable(d);
        EXPECT_EQ(d, EncodePassword(p));
        EXPECT_FALSE(digests.contains(d)) << qPrintable(p);
        digests << d;
    }
    // A 15-character password of the highest code-page bytes still fits 32 bits.
    EXPECT_NO_THROW(EncodePassword(QString(15, QChar(0x0E5B))));
    // The stored column is 255 wide: a 15-character digest fits with room to spare.
    EXPECT_LE(EncodePassword(QString(15, QChar(0x0E5B))).size(), 255);
}
