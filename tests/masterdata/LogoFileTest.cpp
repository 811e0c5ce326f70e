// A logo file's name, its place in the images folder and the letterhead's
// proportion, without a window.

#include "QStringPrinting.h"
#include "masterdata/records/LogoFile.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

// Tries two rules of LogoFile against tables of cases, with no window open. The first test covers
// the width-to-height proportion and the text that states a size; the second covers which names
// count as bare file names, and that PathOf throws for each of the others.
TEST(LogoFileTest, TheLetterheadProportionIsTheOnlyOneWithoutAWarning)
{
    // Only the ratio counts: 730 by 240 is 365 by 120 doubled and fits, while one unit more of
    // width, 366 by 120, does not. A size of 0 by 0 has no ratio and must give false.
    const struct {
        double width, height;
        bool fits;
    } cases[] = {{365, 120, true}, {730, 240, true}, {400, 120, false}, {366, 120, false}, {0, 0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(LogoFile::HasLetterheadProportion(c.width, c.height), c.fits) << c.width << " x " << c.height;
    // At most one decimal is printed and a zero decimal is dropped: 364.96 rounds to 365.0 and
    // reads 365. The tie 365.25 goes to 365.2, not 365.3.
    EXPECT_EQ(LogoFile::SizeText(364.96, 120.04), QStringLiteral("ขนาด 365 X 120"));
    EXPECT_EQ(LogoFile::SizeText(365.25, 0), QStringLiteral("ขนาด 365.2 X 0"));
}

TEST(LogoFileTest, OnlyABareFileNameNamesALogo)
{
    const struct {
        const char* name;
        bool bare;
    } cases[] = {{"logo.png", true},    {"โลโก้ บริษัท.jpg", true}, {"", false},
                 {"../secret.png", false}, {"/etc/passwd", false},   {"C:\\logo.bmp", false},
                 {"images\\logo.bmp", false}, {"C:logo.bmp", false},  {"..", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(LogoFile::IsBareName(QString::fromUtf8(c.name)), c.bare) << c.name;
        if (!c.bare) {
            try {
                LogoFile::PathOf(QString::fromUtf8(c.name));
                // Reached only when PathOf did not throw. ADD_FAILURE records that without leaving
                // the loop, so the remaining names are still tried.
                ADD_FAILURE() << c.name << " was taken";
            } catch (const vb::Error& e) {
                EXPECT_EQ(e.number(), 52);
            }
        }
    }
}
