// Identity numbers are digits: every box of a tax id, identity-card number
// or social-security account refuses texts that read as numbers but are
// not plain digits, with its window's own message, and keeps the order of
// the window's checks.

#include "MasterDataTestSupport.h"

#include "core/values/IdentityNumber.h"
#include "masterdata/CompanySaveChecks.h"
#include "masterdata/frmCustomer.h"
#include "masterdata/frmEmployee.h"
#include "masterdata/frmPuTukHark.h"
#include "masterdata/frmSupplier.h"
#include "masterdata/frmdoTran.h"

#include <map>

using namespace mastertest;

namespace {

// Texts of the right length that a numeric test takes for numbers.
const char* const kNotDigits[] = {"0105551234.56", "+010555123456", " 105551234567", "1,234,567,890"};

struct IdentityNumbers : EngineMasterDataFixture {
    // Each bad text in each of the boxes is refused with the box's message;
    // the valid record is saved.
    template <class W>
    void check(const QString& table, const Typed& valid, const std::vector<std::pair<int, const char*>>& boxes)
    {
        std::vector<SaveCase> cases;
        std::vector<std::string> names;
        names.reserve(boxes.size() * std::size(kNotDigits));
        for (const auto& [box, message] : boxes) {
            for (const char* text : kNotDigits) {
                names.push_back("box " + std::to_string(box) + " holding \"" + text + "\"");
                cases.push_back({names.back().c_str(), {{box, QString::fromLatin1(text)}}, message});
            }
        }
        cases.push_back({"the valid record", {}, nullptr});
        checkSaves<W>(table, {}, valid, cases);
    }
};

}  // namespace

TEST(IdentityNumber, DigitsOnlyAndTheLength)
{
    struct Case {
        const char* text;
        bool digits;
        bool thirteen;
    };
    const Case cases[] = {
        {"0105551234567", true, true}, {"0105551234", true, false},   {"", false, false},
        {"0105551234.56", false, false}, {"+010555123456", false, false}, {" 105551234567", false, false},
        {"1,234,567,890", false, false}, {"-105551234567", false, false}, {"๐๑๐๕๕๕๑๒๓๔๕๖๗", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsDigitsOnly(QString::fromUtf8(c.text)), c.digits);
        EXPECT_EQ(IsIdentityNumber(QString::fromUtf8(c.text)), c.thirteen);
    }
    EXPECT_TRUE(IsIdentityNumber(QStringLiteral("0105551234"), 10));
}

TEST_P(IdentityNumbers, CustomerSupplierAgentPayeesAndEmployee)
{
    {
        SCOPED_TRACE("customer");
        check<frmCustomer>(QStringLiteral("CUSTOMER"),
                           {{0, QStringLiteral("0020")}, {1, QStringLiteral("ร้าน ง")}, {2, QStringLiteral("ลำปาง")},
                            {5, QStringLiteral("0105551234567")}},
                           {{5, "11006"}});
    }
    {
        SCOPED_TRACE("supplier");
        check<frmSupplier>(QStringLiteral("SUPPLIER"),
                           {{1, QStringLiteral("ห้างหุ้นส่วน สมบูรณ์")}, {2, QStringLiteral("นนทบุรี")},
                            {7, QStringLiteral("0103544001234")}},
                           {{7, "11006"}});
    }
    {
        SCOPED_TRACE("agent");
        check<frmdoTran>(QStringLiteral("DOTRAN"),
                         {{1, QStringLiteral("0105536001234")}, {2, QStringLiteral("สำนักงานบัญชี ตรงเวลา")}},
                         {{1, "11002"}});
    }
    {
        SCOPED_TRACE("payees");
        check<frmPuTukHark>(QStringLiteral("PUTUKHARK"),
                            {{1, QStringLiteral("บริษัท ขนส่งด่วน จำกัด")}, {2, QStringLiteral("0105547012")},
                             {3, QStringLiteral("0105547012345")}, {4, QStringLiteral("กรุงเทพฯ")}},
                            {{2, "11006"}, {3, "11071"}});
    }
    {
        SCOPED_TRACE("employee");
        check<frmEmployee>(QStringLiteral("EMPLOYEE"),
                           {{1, QStringLiteral("นายสมชาย ใจดี")}, {2, QStringLiteral("กรุงเทพฯ")},
                            {3, QStringLiteral("3100500123456")}, {4, QStringLiteral("3100500123")},
                            {5, QStringLiteral("พนักงานบัญชี")}, {6, QStringLiteral("18500")}, {9, QStringLiteral("350")}},
                           {{4, "11006"}, {3, "11010"}});
    }
}

// The company window's checks, in their order, over a row that passes.
TEST(CompanyIdentityNumbers, TaxIdAndSocialSecurityAccount)
{
    const std::map<int, QString> valid = {
        {CompanySaveChecks::Name, QStringLiteral("บริษัท ทดสอบ จำกัด")},
        {CompanySaveChecks::TaxId, QStringLiteral("0105551234567")},
        {CompanySaveChecks::SocialSecurityAccount, QStringLiteral("1234567890")},
        {CompanySaveChecks::SocialSecurityBranch, QStringLiteral("000001")},
        {CompanySaveChecks::ContributionRate, QStringLiteral("5")},
        {CompanySaveChecks::DeductionRate, QStringLiteral("5")},
        {CompanySaveChecks::EmployerRate, QStringLiteral("5")},
        {CompanySaveChecks::LowestWage, QStringLiteral("1650")},
        {CompanySaveChecks::HighestWage, QStringLiteral("15000")},
        {CompanySaveChecks::VatRate, QStringLiteral("7")},
        {CompanySaveChecks::BranchName, QStringLiteral("สำนักงานใหญ่")},
    };
    const auto failure = [&](int box, const QString& text) {
        return CompanySaveChecks::FirstFailure([&](int b) { return b == box ? text : valid.count(b) ? valid.at(b) : QString(); });
    };
    EXPECT_EQ(failure(-1, {}), QString());
    for (const auto& [box, message] : {std::pair{int(CompanySaveChecks::TaxId), "11002"},
                                       std::pair{int(CompanySaveChecks::SocialSecurityAccount), "11035"}}) {
        for (const char* text : kNotDigits) {
            SCOPED_TRACE(std::to_string(box) + " holding \"" + text + "\"");
            EXPECT_EQ(failure(box, QString::fromLatin1(text)), QString::fromLatin1(message));
        }
    }
    // Ten digits are an older tax id; twelve are neither.
    EXPECT_EQ(failure(CompanySaveChecks::TaxId, QStringLiteral("0105551234")), QString());
    EXPECT_EQ(failure(CompanySaveChecks::TaxId, QStringLiteral("010555123456")), QStringLiteral("11027"));
}

INSTANTIATE_TEST_SUITE_P(Engines, IdentityNumbers, bothEngines(), engineCaseName);
