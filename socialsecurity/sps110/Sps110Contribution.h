#pragma once

#include "core/lines/LineValue.h"
#include "core/values/Money.h"

#include "platform/vb/Variant.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace ado {
class Connection;
}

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

// The wage floor and ceiling as the company profile holds them: nothing
// when there is no Company row, and each limit only when it is a number.
struct CompanyWageLimits {
    bool companyFound = false;
    std::optional<Money> lowSalary;   // PSP_LOWSALARY
    std::optional<Money> highSalary;  // PSP_HIGHSALARY
};

// Reads the floor and ceiling of the first Company row ("select * from
// Company"); a Null, blank or non-numeric limit is left out.
CompanyWageLimits getLowHiData(ado::Connection& connection);

// The contribution rule as a grid fill applies it: the company's limits
// and the return's insured rate (box 26). When a setting is missing (no
// Company row, a floor or ceiling without a number, a rate that is empty,
// no number or not above 0) the wages still show but every contribution
// stays empty, and `missingSetting` says once, in Thai, what to set in
// the company profile.
class ContributionRule {
public:
    ContributionRule(const CompanyWageLimits& limits, const QString& insuredRate);

    bool canCompute() const { return m_missing.isEmpty(); }
    // Empty when the rule can compute.
    QString missingSetting() const;
    // Only when canCompute().
    const WageLimits& limits() const { return m_limits; }
    vb::Currency rate() const { return m_rate; }

    // The wage cell and the contribution cell of an employee whose SALARY is
    // `salary`: both empty for Null; the wage (an Amount column holds it
    // to the satang) and, when the rule can compute, the contribution in
    // whole baht (held in the WholeBaht form, shown "#,##0"); a salary
    // that is no number is held as it stands (unreadable) and contributes
    // nothing.
    struct Cells {
        LineValue wage;
        LineValue contribution;
    };
    Cells cells(const vb::Variant& salary) const;

private:
    QStringList m_missing;
    bool m_companyFound = false;
    WageLimits m_limits;
    vb::Currency m_rate;
};

}  // namespace sps110
