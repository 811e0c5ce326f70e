// The contribution rule as the grid fill applies it: the floor and ceiling
// read from the company profile, and a missing setting (no Company row, a
// Null or non-numeric limit, an unusable insured rate) leaving every
// contribution empty with one message naming what is missing.
#include "socialsecurity/sps110/Sps110Contribution.h"
#include "socialsecurity/sps110/Sps110Grid.h"

#include "core/lines/LineColumn.h"
#include "core/globals/sysGlobal.h"

#include "CoreTestDatabase.h"

#include <gtest/gtest.h>

namespace {

// A rule's wage cell as the grid shows it.
QString shownWage(const LineValue& wage)
{
    // The wage goes through the grid column's own formatting, so a change to that column's format
    // shows up in these expectations.
    return lineCellText(sps110::gridColumns()[size_t(sps110::Grid.wage)], wage);
}

// A rule's contribution cell as the grid shows a computed one ("#,##0").
QString shownContribution(const LineValue& contribution)
{
    // An empty or unreadable value has no amount, so its text is returned instead; for an empty
    // contribution that is the empty string the missing-setting cases expect.
    const std::optional<Money> paid = contribution.amount();
    return paid ? sps110::formatContribution(*paid) : contribution.text();
}

// Both limits are spliced in as SQL literals, not bound, so the caller supplies the quotes:
// "'1650'" stores a text, while "NULL" stores a Null.
QString company(const QString& low, const QString& high)
{
    return QStringLiteral("insert into Company (COMPANY_ID, COMPANY_NAME, PSP_LOWSALARY, PSP_HIGHSALARY) "
                          "values ('0001', 'บริษัท ทดสอบ จำกัด', %1, %2)")
        .arg(low, high);
}

TEST(Sps110ContributionSettingsTest, ReadsTheLimitsOfTheCompanyProfile)
{
    struct Case {
        const char* name;
        QStringList statements;
        bool found;
        std::optional<Money> low;
        std::optional<Money> high;
    };
    // An unusable limit costs only itself: the other limit is still read and the company still
    // counts as found. Only the case without a row expects found to be false.
    const std::vector<Case> cases = {
        {"both set", {company("'1650'", "'15000'")}, true, Money::fromWhole(1650), Money::fromWhole(15000)},
        {"with separators", {company("'1,650.00'", "'15,000.50'")}, true, Money::fromWhole(1650),
         Money::parse(QStringLiteral("15000.50"))},
        {"floor Null", {company("NULL", "'15000'")}, true, std::nullopt, Money::fromWhole(15000)},
        {"ceiling no number", {company("'1650'", "'สูงสุด'")}, true, Money::fromWhole(1650), std::nullopt},
        {"no Company row", {}, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Constructed inside the loop so that a Company row inserted by one case cannot reach the
        // next; the last case depends on finding none.
        CoreTestDatabase db(TestDatabase::Options{});
        for (const QString& statement : c.statements)
            db.run(statement);
        const sps110::CompanyWageLimits limits = sps110::getLowHiData(*gConnection);
        EXPECT_EQ(limits.companyFound, c.found);
        EXPECT_EQ(limits.lowSalary, c.low);
        EXPECT_EQ(limits.highSalary, c.high);
    }
}

TEST(Sps110ContributionSettingsTest, AMissingSettingLeavesTheContributionsEmptyAndIsNamedOnce)
{
    const sps110::CompanyWageLimits set{true, Money::fromWhole(1650), Money::fromWhole(15000)};
    struct Case {
        const char* name;
        sps110::CompanyWageLimits limits;
        const char* rate;
        QStringList named;  // in the one message; empty: the rule computes
    };
    // The empty braces of "no Company row" leave companyFound false and both limits unset, yet
    // only the missing company has to be named. A rate of "0" or "5%" counts as missing just as an
    // empty one does.
    const std::vector<Case> cases = {
        {"everything set", set, "5", {}},
        {"no Company row", {}, "5", {"ไม่พบข้อมูลบริษัท"}},
        {"floor missing", {true, std::nullopt, Money::fromWhole(15000)}, "5", {"ค่าจ้างขั้นต่ำ"}},
        {"ceiling missing", {true, Money::fromWhole(1650), std::nullopt}, "5", {"ค่าจ้างขั้นสูง"}},
        {"rate empty", set, "", {"อัตราเงินสมทบของผู้ประกันตน"}},
        {"rate no number", set, "5%", {"อัตราเงินสมทบของผู้ประกันตน"}},
        {"rate 0", set, "0", {"อัตราเงินสมทบของผู้ประกันตน"}},
        {"both limits and rate", {true, std::nullopt, std::nullopt}, "",
         {"ค่าจ้างขั้นต่ำ", "ค่าจ้างขั้นสูง", "อัตราเงินสมทบของผู้ประกันตน"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const sps110::ContributionRule rule(c.limits, QString::fromUtf8(c.rate));
        EXPECT_EQ(rule.canCompute(), c.named.isEmpty());
        // This checks only that each expected part occurs in the message; an additional part would
        // not fail the case.
        for (const QString& part : c.named)
            EXPECT_TRUE(rule.missingSetting().contains(part)) << rule.missingSetting().toStdString();
        // Currency is scaled by 10,000, so 98700000 is 9,870.00. That lies between the limits and
        // is used unclamped: 5% of it is 493.50, which rounds up to 494.
        const sps110::ContributionRule::Cells cells = rule.cells(vb::Variant(vb::Currency::fromScaled(98700000)));
        // The wage must show in every case, since a missing setting empties the contribution
        // alone.
        EXPECT_EQ(shownWage(cells.wage), QStringLiteral("9,870.00"));
        EXPECT_EQ(shownContribution(cells.contribution), c.named.isEmpty() ? QStringLiteral("494") : QString());
    }
}

TEST(Sps110ContributionSettingsTest, AnEmployeeWithoutSalaryShowsEmptyCells)
{
    // Every setting is usable here, so an empty contribution can only come from the salary itself.
    const sps110::ContributionRule rule({true, Money::fromWhole(1650), Money::fromWhole(15000)}, QStringLiteral("5"));
    const sps110::ContributionRule::Cells none = rule.cells(vb::Variant(vb::Null));
    EXPECT_TRUE(none.wage.isEmpty());
    EXPECT_TRUE(none.contribution.isEmpty());
    const sps110::ContributionRule::Cells text = rule.cells(vb::Variant(QStringLiteral("ไม่ระบุ")));
    // A salary that is no number is held as it stands, never as nought.
    EXPECT_EQ(text.wage, LineValue::unreadable(QStringLiteral("ไม่ระบุ")));
    EXPECT_EQ(shownWage(text.wage), QStringLiteral("ไม่ระบุ"));
    EXPECT_TRUE(text.contribution.isEmpty());
    // A numeric text still counts as a salary: 20000 is cut to the ceiling of 15000, and 5% of
    // that is 750.
    EXPECT_EQ(shownContribution(rule.cells(vb::Variant(QStringLiteral("20000"))).contribution), QStringLiteral("750"));
}

}  // namespace
