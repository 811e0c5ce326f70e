#pragma once

#include "core/values/Money.h"

#include <QString>

#include <optional>

namespace sps110 {

// Every contribution and the employer's share are whole baht, halves up:
// the core's RoundHalfUp, applied to the exact amount (never negative here).
inline constexpr Money::Rounding ContributionRounding = Money::Rounding::HalfAwayFromZero;

// The wage floor and ceiling of the contribution, from the company profile.
struct WageLimits {
    Money lowSalary;
    Money highSalary;
};

// The wage a contribution is taken on: the floor when the wage lies below
// it, else the ceiling when the wage lies above that, else the wage itself.
// Both tests are strict, the floor tested first.
Money contributionBase(Money wage, const WageLimits& limits);

// ContributionRounding of base x rate / 100, in whole baht; `rate` is the
// insured persons' rate in percent.
Money contribution(Money wage, const WageLimits& limits, vb::Currency rate);

// A computed contribution as its cell shows it: "#,##0", no decimals.
QString formatContribution(Money contribution);

}  // namespace sps110
