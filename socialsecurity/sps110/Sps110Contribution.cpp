/*
 * Works out an employee's contribution from the wage, and decides whether it can be worked out at
 * all. The ContributionRule constructor sorts the company's limits and the rate into usable values
 * and a list of missing settings. That list then drives both cells, which leaves the contribution
 * empty while anything is missing, and missingSetting, which words the message.
 */
#include "socialsecurity/sps110/Sps110Contribution.h"

#include "core/lines/LineColumn.h"
#include "platform/vb/Convert.h"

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
    // With a floor of 1,000, a ceiling of 10,000 and a rate of 5, a wage of 600 is raised to 1,000
    // and gives 50, and a wage of 12,000 is cut to 10,000 and gives 500.
    return contributionBase(wage, limits).percent(rate, ContributionRounding, 0);
}

QString formatContribution(Money contribution)
{
    return lineAmountText(contribution, LineAmountForm::WholeBaht);
}

}  // namespace sps110

namespace sps110 {

ContributionRule::ContributionRule(const CompanyWageLimits& limits, const QString& insuredRate)
    : m_companyFound(limits.companyFound)
{
    if (!limits.companyFound) {
        m_missing << QStringLiteral("ข้อมูลบริษัท");
        // Without a company the rate is not looked at either, so the list holds this one entry.
        return;
    }
    if (limits.lowSalary)
        m_limits.lowSalary = *limits.lowSalary;
    else
        m_missing << QStringLiteral("ค่าจ้างขั้นต่ำที่ใช้คำนวณเงินสมทบ");
    if (limits.highSalary)
        m_limits.highSalary = *limits.highSalary;
    else
        m_missing << QStringLiteral("ค่าจ้างขั้นสูงที่ใช้คำนวณเงินสมทบ");
    const std::optional<vb::Currency> rate = Money::tryParseFactor(insuredRate);
    if (rate && rate->scaled() > 0)
        m_rate = *rate;
    else
        m_missing << QStringLiteral("อัตราเงินสมทบของผู้ประกันตน (ร้อยละ)");
}

QString ContributionRule::missingSetting() const
{
    if (m_missing.isEmpty())
        return {};
    if (!m_companyFound)
        return QStringLiteral("ไม่พบข้อมูลบริษัท: กรุณาบันทึกข้อมูลบริษัทพร้อมค่าจ้างขั้นต่ำ ค่าจ้างขั้นสูง "
                              "และอัตราเงินสมทบประกันสังคม ระบบจึงจะคำนวณเงินสมทบได้");
    return QStringLiteral("ข้อมูลบริษัทยังไม่ได้กำหนด%1: กรุณากำหนดในข้อมูลบริษัท ระบบจึงจะคำนวณเงินสมทบได้")
        .arg(m_missing.join(QStringLiteral(", ")));
}

ContributionRule::Cells ContributionRule::cells(const vb::Variant& salary) const
{
    Cells cells;
    if (salary.isNull())
        return cells;
    const std::optional<Money> wage = Money::tryParse(vb::TextOf(salary));
    if (!wage) {
        const QString stored = vb::TextOf(salary);
        // An empty text ends like Null, with both cells empty; only a text with content is kept as
        // unreadable.
        if (!stored.isEmpty())
            cells.wage = LineValue::unreadable(stored);
        return cells;
    }
    cells.wage = *wage;
    if (canCompute())
        cells.contribution = LineValue(contribution(*wage, m_limits, m_rate), LineAmountForm::WholeBaht);
    return cells;
}

}  // namespace sps110
