// The contribution rule: the wage clamped to the floor, then the ceiling
// (both strict), times the insured rate, rounded to whole baht halves up.
#include "socialsecurity/sps110/Sps110Contribution.h"

#include "core/values/modGen_Func.h"

#include <gtest/gtest.h>

namespace {

const sps110::WageLimits limits{Money::fromWhole(1650), Money::fromWhole(15000)};

TEST(Sps110ContributionTest, ClampsToTheLimitsAndRoundsHalvesUp)
{
    struct Case {
        const char* wage;
        const char* base;
        const char* shown;
    };
    const Case cases[] = {
        {"1,000.00", "1,650.00", "83"},     // below the floor: 82.5 rounds up
        {"1,649.99", "1,650.00", "83"},
        {"1,650.00", "1,650.00", "83"},     // at the floor: used unchanged
        {"1,650.01", "1,650.01", "83"},     // 82.5005
        {"9,870.00", "9,870.00", "494"},    // 493.5
        {"12,345.00", "12,345.00", "617"},  // 617.25
        {"14,999.99", "14,999.99", "750"},  // 749.9995
        {"15,000.00", "15,000.00", "750"},  // at the ceiling
        {"15,000.01", "15,000.00", "750"},
        {"20,000.00", "15,000.00", "750"},
        {"0.00", "1,650.00", "83"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wage);
        const Money wage = Money::parse(QString::fromLatin1(c.wage));
        EXPECT_EQ(sps110::contributionBase(wage, limits).format(), QString::fromLatin1(c.base));
        const Money paid = sps110::contribution(wage, limits, vb::Currency::fromScaled(5 * Money::Scale));
        EXPECT_EQ(sps110::formatContribution(paid), QString::fromLatin1(c.shown));
        // The same whole baht as the core's RoundHalfUp of the product.
        EXPECT_EQ(paid, Money::fromWhole(RoundHalfUp(sps110::contributionBase(wage, limits).toDouble() * 5 / 100)));
    }
}

TEST(Sps110ContributionTest, FloorIsTestedBeforeTheCeiling)
{
    // A misconfigured company, floor above ceiling: below the floor takes the
    // floor, anything else above the ceiling takes the ceiling.
    const sps110::WageLimits crossed{Money::fromWhole(5000), Money::fromWhole(3000)};
    struct Case {
        int wage;
        int base;
    };
    for (const Case c : {Case{1000, 5000}, Case{4000, 5000}, Case{5000, 3000}, Case{9000, 3000}, Case{3000, 5000}}) {
        SCOPED_TRACE(c.wage);
        EXPECT_EQ(sps110::contributionBase(Money::fromWhole(c.wage), crossed), Money::fromWhole(c.base));
    }
}

TEST(Sps110ContributionTest, ShowsThousandsWithoutDecimals)
{
    EXPECT_EQ(sps110::formatContribution(Money::fromWhole(1327)), QStringLiteral("1,327"));
    EXPECT_EQ(sps110::formatContribution(Money::fromWhole(0)), QStringLiteral("0"));
}

}  // namespace
