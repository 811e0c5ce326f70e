/*
 * Turns a wage into a contribution and its cell text: the wage is first held between floor and
 * ceiling, then the rate is applied.
 */
#include "socialsecurity/Sps110Contribution.h"

#include "platform/vb/Format.h"

namespace sps110 {

Money contributionBase(Money wage, const WageLimits& limits)
{
    if (wage < limits.lowSalary)
        return limits.lowSalary;
    if (wage > limits.highSalary)
        return limits.highSalary;
    return wage;
}

Money contribution(Money wage, const WageLimits& limits, vb::Currency rate)
{
    // With limits 2000 and 10000 and a rate of 5, a wage of 12000 counts as 10000 and gives 500; a
    // wage of 2050 gives 102.5, rounded to 103.
    return contributionBase(wage, limits).percent(rate, ContributionRounding, 0);
}

QString formatContribution(Money contribution)
{
    return vb::Format(contribution.toCurrency(), QStringLiteral("#,##0"));
}

}  // namespace sps110
