/*
 * Reads the lower and upper wage limits from the first row of the Company table, keeping a missing
 * row distinct from a row whose limits are not set.
 */
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "socialsecurity/sps110/Sps110Contribution.h"

namespace sps110 {

namespace {

// Null gives no limit rather than a limit of zero.
std::optional<Money> limit(const vb::Variant& value)
{
    if (value.isNull())
        return std::nullopt;
    return Money::tryParse(vb::TextOf(value));
}

}  // namespace

CompanyWageLimits getLowHiData(ado::Connection& connection)
{
    CompanyWageLimits limits;
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from Company"), connection, ado::adOpenKeyset, ado::adLockOptimistic,
            ado::adCmdText);
    // Without a row companyFound is not set here and both limits keep their initial state.
    if (!rs.IsEOF()) {
        limits.companyFound = true;
        limits.lowSalary = limit(rs.value(QStringLiteral("PSP_LOWSALARY")));
        limits.highSalary = limit(rs.value(QStringLiteral("PSP_HIGHSALARY")));
    }
    rs.Close();
    return limits;
}

}  // namespace sps110
