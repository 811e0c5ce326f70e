// Identity numbers are digits, without a window: the test of a text and
// the company's save checks of its tax id and social-security account.

#include "NotDigitsTexts.h"
#include "QStringPrinting.h"
#include "core/values/IdentityNumber.h"
#include "masterdata/records/CompanySaveChecks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

// Calls IsDigitsOnly, IsIdentityNumber and CompanySaveChecks::FirstFailure directly, so a failure
// points at the rule and not at a window. The second test gives FirstFailure a lookup over a valid
// row with one box replaced, and compares the message number it returns, an empty string when
// nothing fails.
TEST(IdentityNumber, DigitsOnlyAndTheLength)
{
    struct Case {
        const char* text;
        bool digits;
        bool thirteen;
    };
    // Each text refused for a character, from the decimal point to the Thai numerals, is thirteen
    // characters long, so a test of length alone would let it through. Empty text does not count
    // as digits.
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
    // The second argument sets the length wanted: these ten digits fail the default of thirteen in
    // the table above.
    EXPECT_TRUE(IsIdentityNumber(QStringLiteral("0105551234"), 10));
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
    // Boxes absent from the row read as empty, and the row itself is never altered, so the calls
    // do not affect each other.
    const auto failure = [&](int box, const QString& text) {
        return CompanySaveChecks::FirstFailure([&](int b) { return b == box ? text : valid.count(b) ? valid.at(b) : QString(); });
    };
    // Replaces no box. If the row itself failed, the messages expected below could come from
    // another box.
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
    // Digits of the wrong length get a message of their own: 11027 here, against 11002 for a text
    // that is not digits.
    EXPECT_EQ(failure(CompanySaveChecks::TaxId, QStringLiteral("010555123456")), QStringLiteral("11027"));
}
