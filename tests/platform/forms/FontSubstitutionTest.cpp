/*
 * Checks how a requested font name becomes a substitute family and a size factor, using the fonts
 * installed on the machine that runs the tests. A table drives lookup; single cases then cover the
 * fallback flag, a name kept as it is, the scaled QFont and the Wingdings texts.
 */
#include "platform/os/FontSubstitution.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QList>

#include <gtest/gtest.h>

using os::FontSubstitution;

TEST(FontSubstitution, OriginalNamesMapToInstalledThaiFonts)
{
    struct Case {
        const char* original;
        const char* family;
        double scale;
    };
    // The spellings vary in case, trailing space, a Bold suffix and a Thai digit, and must still
    // match: "AngsanaUPC " and "AngsanaUPC Bold" both give Kinnari at 0.67.
    const Case cases[] = {
        {"Tahoma", "Loma", 1.0},
        {"MS Sans Serif", "Loma", 1.0},
        {"ms sans serif", "Loma", 1.0},
        {"AngsanaUPC ", "Kinnari", 0.67},  // as stored in cheque templates
        {"AngsanaUPC Bold", "Kinnari", 0.67},
        {"Angsana New", "Kinnari", 0.67},
        {"BrowalliaUPC", "Garuda", 0.68},
        {"CordiaUPC", "Umpush", 0.65},
        {"Times New Roman", "Norasi", 1.0},
        {"Courier New", "Tlwg Mono", 1.0},
        {"TH SarabunPSK", "Laksaman", 0.66},
        {"TH SarabunIT๙", "Laksaman", 0.66},
        {"TH Sarabun New", "Laksaman", 0.66},
        {"TH SarabunIT9 Bold", "Laksaman", 0.66},
        {"Sarabun", "Laksaman", 0.88},
        {"No Such Font At All", "Loma", 1.0},
        {"", "Loma", 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.original);
        const auto e = FontSubstitution::lookup(QString::fromUtf8(c.original));
        EXPECT_EQ(e.family, QString::fromUtf8(c.family));
        EXPECT_DOUBLE_EQ(e.scale, c.scale);
        if (e.family != QLatin1String("DejaVu Sans")) {
            // The right name is not enough: the family must be installed with Thai support.
            EXPECT_TRUE(QFontDatabase::writingSystems(e.family).contains(QFontDatabase::Thai))
                << "substitute not installed with Thai: " << qPrintable(e.family);
        }
    }
}

TEST(FontSubstitution, OnlyANameNeitherKnownNorInstalledFallsBack)
{
    // An unknown name and an empty one both give Loma at 1.0, so only this flag tells them apart.
    EXPECT_TRUE(FontSubstitution::lookup(QStringLiteral("No Such Font At All")).fallback);
    EXPECT_FALSE(FontSubstitution::lookup(QStringLiteral("TH SarabunIT๙")).fallback);
    EXPECT_FALSE(FontSubstitution::lookup(QStringLiteral("Garuda")).fallback);
    EXPECT_FALSE(FontSubstitution::lookup(QString()).fallback);  // the default asked for
}

TEST(FontSubstitution, InstalledThaiFontIsUsedAsNamed)
{
    EXPECT_EQ(FontSubstitution::family(QStringLiteral("Garuda")), QStringLiteral("Garuda"));
}

TEST(FontSubstitution, FontScalesTheSizeAndResolvesToTheFamily)
{
    const QFont f = FontSubstitution::font(QStringLiteral("AngsanaUPC"), 14, true);
    // 14 points times 0.67 is 9.38.
    EXPECT_NEAR(f.pointSizeF(), 14 * 0.67, 0.01);
    EXPECT_TRUE(f.bold());
    // QFontInfo reports the font really matched, where QFont::family() would repeat the request.
    EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Kinnari"));
    EXPECT_EQ(QFontInfo(FontSubstitution::defaultFont()).family(), QStringLiteral("Loma"));
}

TEST(FontSubstitution, WingdingsTickTextsBecomeBoxes)
{
    EXPECT_TRUE(FontSubstitution::isSymbolFont(QStringLiteral("Wingdings")));
    EXPECT_EQ(FontSubstitution::WingdingsToUnicode(QStringLiteral("q")), QString(QChar(0x2610)));
    EXPECT_EQ(FontSubstitution::WingdingsToUnicode(QString(QChar(0xF8C7))), QString(QChar(0x2611)));
    // A text of two ordinary letters comes back unchanged.
    EXPECT_EQ(FontSubstitution::WingdingsToUnicode(QStringLiteral("ab")), QStringLiteral("ab"));
}
