/*
 * Tests the texts of the company window in a fixed order and stops at the first that fails,
 * handing back a message code and the box. RateFailure applies the rate rules to a single box with
 * the same codes, so a code changed in one function must be changed in the other. Texts come in
 * through a callback or as an argument, and nothing is stored or shown here.
 */
#include "masterdata/records/CompanySaveChecks.h"

#include "core/text/ThaiDate.h"
#include "core/values/IdentityNumber.h"
#include "core/values/UnsignedAmount.h"
#include "masterdata/records/SaveCheck.h"
#include "platform/vb/Convert.h"

// For ContributionRate, "abc" gives 11038, "120" gives 11093 and "5" gives an empty code. A box
// that is not one of the four rates passes.
QString CompanySaveChecks::RateFailure(int box, const QString& text)
{
    switch (box) {
    case ContributionRate: return SaveCheck::TypedRateCode(text, QStringLiteral("11038"), QStringLiteral("11093"));
    case DeductionRate: return SaveCheck::TypedRateCode(text, QStringLiteral("11040"), QStringLiteral("11094"));
    // Shares 11040 with DeductionRate for a text that is no number; only the range codes tell the
    // two apart.
    case EmployerRate: return SaveCheck::TypedRateCode(text, QStringLiteral("11040"), QStringLiteral("11095"));
    case VatRate: return SaveCheck::TypedRateCode(text, QStringLiteral("11080"), QStringLiteral("11092"));
    default: return {};
    }
}

CompanySaveChecks::Failure CompanySaveChecks::First(const std::function<QString(int)>& text)
{
    const auto numeric = [&](int box) { return vb::IsNumeric(text(box)); };
    if (text(BranchName).isEmpty())
        return {QStringLiteral("11082"), BranchName};
    // The tax id and the social-security account are identity numbers:
    // digits only.
    if (!IsDigitsOnly(text(TaxId)))
        return {QStringLiteral("11002"), TaxId};
    // Refused only when both lengths fail, so a 13-digit or a 10-digit number will do.
    if (!IsIdentityNumber(text(TaxId), 13) && !IsIdentityNumber(text(TaxId), 10))
        return {QStringLiteral("11027"), TaxId};
    if (!IsDigitsOnly(text(SocialSecurityAccount)))
        return {QStringLiteral("11035"), SocialSecurityAccount};
    // Asked before IsPercent, which is also false for a text that is no number: in the other order
    // "abc" would be reported as out of range.
    if (!numeric(ContributionRate))
        return {QStringLiteral("11038"), ContributionRate};
    if (!SaveCheck::IsPercent(text(ContributionRate)))
        return {QStringLiteral("11093"), ContributionRate};
    if (!numeric(DeductionRate))
        return {QStringLiteral("11040"), DeductionRate};
    // Both rates must be numbers before the range of either is looked at. With "120" for the
    // deduction and "x" for the employer, the employer's 11040 comes first.
    if (!numeric(EmployerRate))
        return {QStringLiteral("11040"), EmployerRate};
    if (!SaveCheck::IsPercent(text(DeductionRate)))
        return {QStringLiteral("11094"), DeductionRate};
    if (!SaveCheck::IsPercent(text(EmployerRate)))
        return {QStringLiteral("11095"), EmployerRate};
    if (!numeric(SocialSecurityBranch))
        return {QStringLiteral("11043"), SocialSecurityBranch};
    if (!numeric(LowestWage))
        return {QStringLiteral("11046"), LowestWage};
    if (!numeric(HighestWage))
        return {QStringLiteral("11047"), HighestWage};
    // The wages that bound a contribution are never below zero (the forms
    // print wages and contributions with no sign).
    if (IsNegativeAmount(text(LowestWage)))
        return {QStringLiteral("11087"), LowestWage};
    if (IsNegativeAmount(text(HighestWage)))
        return {QStringLiteral("11088"), HighestWage};
    // An empty text would fail the numeric test too; asking first gives it a code of its own,
    // 11079 instead of 11080.
    if (text(VatRate).isEmpty())
        return {QStringLiteral("11079"), VatRate};
    if (!numeric(VatRate))
        return {QStringLiteral("11080"), VatRate};
    if (!SaveCheck::IsPercent(text(VatRate)))
        return {QStringLiteral("11092"), VatRate};
    if (!SaveCheck::IsBranchNumber(text(TaxBranch)))
        return {QStringLiteral("11096"), TaxBranch};
    // Blanks alone count as no date and pass.
    if (!text(LetterDate).trimmed().isEmpty() && !StoredThaiDate(text(LetterDate)))
        return {QStringLiteral("11097"), LetterDate};
    // Last, where the record's own required-box test used to find it: an
    // empty name is refused before anything is written.
    if (text(Name).isEmpty())
        return {QStringLiteral("11041"), Name};
    return {};
}
