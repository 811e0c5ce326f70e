/*
 * Checks the two stored forms of a login password, the repeatable legacy digest of EncodePassword
 * and the salted "$pbkdf2-sha256$" text of HashPassword, and the two functions that read them
 * back. PasswordMatches takes either form, and PasswordNeedsRehash tells when a stored value is
 * due for replacement. The number of rounds for new hashes is state shared by the tests: 0 selects
 * kPasswordHashIterations, another number is used as given. The cases count on 1000 rounds, so a
 * test that changes the number must put 1000 back.
 */
#include "shell/passwords/HashCode.h"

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
        // The list holds the digests of the passwords before this one, so each pair is compared
        // once; "admin" and "Admin" must differ too.
        EXPECT_FALSE(digests.contains(d)) << qPrintable(p);
        digests << d;
    }
    // A 15-character password of the highest code-page bytes still fits 32 bits.
    EXPECT_NO_THROW(EncodePassword(QString(15, QChar(0x0E5B))));
    // The stored column is 255 wide: a 15-character digest fits with room to spare.
    EXPECT_LE(EncodePassword(QString(15, QChar(0x0E5B))).size(), 255);
}

TEST(HashPassword, IsTaggedSaltedAndFitsTheColumn)
{
    // Both base64 parts come without "=" padding: 22 characters hold a 16-byte salt and 43 hold a
    // 32-byte key. With 1000 rounds the whole text has 15 + 4 + 1 + 22 + 1 + 43 = 86 characters.
    const QRegularExpression form(
        QStringLiteral("^\\$pbkdf2-sha256\\$[0-9]+\\$[A-Za-z0-9+/]{22}\\$[A-Za-z0-9+/]{43}$"));
    const QString longest = QString(15, QChar(0x0E5B));
    for (const QString& p : {QStringLiteral("a"), QStringLiteral("รหัสผ่าน"), longest}) {
        SCOPED_TRACE(p.toStdString());
        const QString first = HashPassword(p);
        const QString second = HashPassword(p);
        EXPECT_TRUE(form.match(first).hasMatch()) << qPrintable(first);
        EXPECT_LE(first.size(), 255);
        EXPECT_NE(first, second);  // a salt of its own each time
        EXPECT_TRUE(PasswordMatches(p, first));
        EXPECT_TRUE(PasswordMatches(p, second));
        // Never mistaken for a legacy digest.
        EXPECT_FALSE(first.contains(QRegularExpression(QStringLiteral("^[0-9A-Fa-f]+$"))));
    }
    // An empty password gets no salt and no hash; it stays empty, as with EncodePassword.
    EXPECT_EQ(HashPassword(QString()), QString());
}

TEST(HashPassword, NewPasswordsTakeTheNamedWorkFactor)
{
    SetPasswordHashIterationsForTests(0);
    const QString hash = HashPassword(QStringLiteral("secret"));
    // Set back before the checks, so they also show that a hash is verified with the rounds
    // written in it, not with the current setting.
    SetPasswordHashIterationsForTests(1000);
    EXPECT_TRUE(hash.startsWith(QStringLiteral("$pbkdf2-sha256$%1$").arg(kPasswordHashIterations)))
        << qPrintable(hash);
    EXPECT_TRUE(PasswordMatches(QStringLiteral("secret"), hash));
    EXPECT_FALSE(PasswordNeedsRehash(hash));
}

TEST(PasswordMatches, TellsPasswordsApartInEitherForm)
{
    const QString hash = HashPassword(QStringLiteral("secret"));
    const QString legacy = EncodePassword(QStringLiteral("secret"));
    struct Case { const char* what; QString password; QString stored; bool matches; };
    // The rows that replace "$1000$" need a hash made with 1000 rounds; otherwise nothing is
    // replaced and the intact hash matches. Lower case is harmless to the hexadecimal digest but
    // changes a base64 text. The row with 2000000000 rounds must be turned down by its count, as
    // computing it would take far too long.
    const Case cases[] = {
        {"hash, right password", QStringLiteral("secret"), hash, true},
        {"hash, other letter case", QStringLiteral("Secret"), hash, false},
        {"hash, empty password", QString(), hash, false},
        {"legacy, right password", QStringLiteral("secret"), legacy, true},
        {"legacy in lower case", QStringLiteral("secret"), legacy.toLower(), true},
        {"legacy, wrong password", QStringLiteral("secreT"), legacy, false},
        {"empty stored value", QStringLiteral("secret"), QString(), false},
        {"hash with its letters' case changed", QStringLiteral("secret"), hash.toLower(), false},
        {"hash cut short", QStringLiteral("secret"), hash.left(hash.size() - 4), false},
        {"hash of no rounds", QStringLiteral("secret"), QString(hash).replace(QStringLiteral("$1000$"), QStringLiteral("$0$")), false},
        {"hash of too many rounds", QStringLiteral("secret"),
         QString(hash).replace(QStringLiteral("$1000$"), QStringLiteral("$2000000000$")), false},
        {"salt not base64", QStringLiteral("secret"), QStringLiteral("$pbkdf2-sha256$1000$!!!!$") + hash.section(QLatin1Char('$'), -1), false},
        {"unknown tag", QStringLiteral("secret"), QString(hash).replace(QStringLiteral("sha256"), QStringLiteral("sha1")), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(PasswordMatches(c.password, c.stored), c.matches);
    }
}

TEST(PasswordMatches, PasswordsTheLegacyDigestConfusedAreToldApart)
{
    // Outside code page 874 every character became "?" in the legacy digest.
    const QString a = QStringLiteral("密码1");
    const QString b = QStringLiteral("口令1");
    ASSERT_EQ(EncodePassword(a), EncodePassword(b));
    EXPECT_TRUE(PasswordMatches(a, HashPassword(a)));
    EXPECT_FALSE(PasswordMatches(b, HashPassword(a)));
}

TEST(PasswordNeedsRehash, LegacyDigestsAndWeakerHashesAreReplaced)
{
    EXPECT_TRUE(PasswordNeedsRehash(EncodePassword(QStringLiteral("secret"))));
    const QString hash = HashPassword(QStringLiteral("secret"));
    EXPECT_FALSE(PasswordNeedsRehash(hash));
    // A hash is due when it has fewer rounds than the current setting: 1000 against 1000 is not,
    // 1000 against 2000 is.
    SetPasswordHashIterationsForTests(2000);
    EXPECT_TRUE(PasswordNeedsRehash(hash));
    SetPasswordHashIterationsForTests(1000);
}
