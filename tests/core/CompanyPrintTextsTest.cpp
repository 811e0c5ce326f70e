// The company's texts at the head of printed documents: what is left out,
// where the telephone goes, and the blanks.
#include "CoreTestDatabase.h"

#include "core/printing/CompanyPrintTexts.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"

#include <gtest/gtest.h>

namespace {

// The INSERT below gives its values by position, so the order of these columns is part of every
// case: four columns up to the name, then the sixteen a case supplies.
const QStringList kCompany = {
    QStringLiteral("CREATE TABLE Company (COMPANY_ID VARCHAR(10), COMPANY_VATID VARCHAR(13), COMPANY_BRANCH VARCHAR(10), "
                   "Company_Name VARCHAR(100), COMPANY_ADDR1 VARCHAR(50), "
                   "COMPANY_ADDR2 VARCHAR(50), COMPANY_ADDR3 VARCHAR(50), COMPANY_ADDR4 VARCHAR(50), "
                   "COMPANY_ADDR5 VARCHAR(50), COMPANY_ADDR6 VARCHAR(50), COMPANY_ADDR7 VARCHAR(50), "
                   "COMPANY_ADDR8 VARCHAR(50), COMPANY_ADDR9 VARCHAR(50), COMPANY_ADDR10 VARCHAR(50), "
                   "company_postcode VARCHAR(5), COMPANY_PHONE VARCHAR(50), COMPANY_FAX VARCHAR(50), "
                   "IS_APPEND_ADDSTEL VARCHAR(1), BRANCH VARCHAR(100), COMPANY_LOGO VARCHAR(100))"),
};

}  // namespace

TEST(CompanyPrintTexts, AddressTelephoneAndBranch)
{
    // Opens gConnection, which the reading code uses, and closes it again at the end of the test;
    // it has to outlive every read.
    CoreTestDatabase db(kCompany);
    struct Case {
        const char* what;
        // Sixteen SQL literals from COMPANY_ADDR1 to COMPANY_LOGO, quotes included, so that a case
        // can tell NULL from ''. The fourteenth decides where the telephone goes: '1' puts it
        // after the address, three blanks apart, and leaves the telephone text empty; '0', '' or
        // NULL keeps it apart.
        const char* values;  // the row after the name
        const char* address;
        // The comma belongs to the fax, not to the telephone before it, so a fax alone still
        // prints as ", โทรสาร 02-222".
        const char* telephone;
    } cases[] = {
        {"every part, telephone apart",
         "'อาคาร ก', '12', '3', '99/1', '5', 'ซอย 2', 'ถนนสุขุมวิท', 'คลองเตย', 'คลองเตย', 'กรุงเทพฯ', '10110', "
         "'02-111', '02-222', '0', 'สาขาสำนักงานใหญ่', 'logo.png'",
         "อาคาร ก 12 3 99/1 5 ซอย 2 ถนนสุขุมวิท คลองเตย คลองเตย กรุงเทพฯ 10110", "โทร 02-111, โทรสาร 02-222"},
        {"no first part: no blank before the second",
         "'', 'หมู่ 5', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL",
         "หมู่ 5", ""},
        {"telephone after the address, no fax",
         "'99/1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '02-111', NULL, '1', NULL, NULL",
         "99/1   โทร 02-111", ""},
        {"telephone after an empty address: the blanks before it go",
         "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '02-111', '02-222', '1', NULL, NULL",
         "โทร 02-111, โทรสาร 02-222", ""},
        {"a fax alone on the telephone line",
         "'99/1', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '', '02-222', '', NULL, NULL",
         "99/1", ", โทรสาร 02-222"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves the row inserted next as the only one, so the read can't return the case before.
        gConnection->Execute(QStringLiteral("DELETE FROM Company"));
        gConnection->Execute(QStringLiteral("INSERT INTO Company VALUES ('1', '', '', 'บริษัท ทดสอบ จำกัด', %1)")
                                 .arg(QString::fromUtf8(c.values)));
        const std::optional<CompanyPrintTexts> texts = CompanyPrintTexts::read();
        // Must stop the test here, since the lines below dereference the optional.
        ASSERT_TRUE(texts.has_value());
        EXPECT_EQ(texts->name, QStringLiteral("บริษัท ทดสอบ จำกัด"));
        EXPECT_EQ(texts->address, QString::fromUtf8(c.address));
        EXPECT_EQ(texts->telephone, QString::fromUtf8(c.telephone));
    }
    // The first case's branch and logo; Null gives empty texts.
    gConnection->Execute(QStringLiteral("UPDATE Company SET BRANCH = 'สาขา 1', COMPANY_LOGO = 'logo.png'"));
    // The last case left NULL in both columns. The UPDATE needs no WHERE because the table holds
    // one row.
    EXPECT_EQ(CompanyPrintTexts::read()->branch, QStringLiteral("สาขา 1"));
    EXPECT_EQ(CompanyPrintTexts::read()->logoFile, QStringLiteral("logo.png"));
    gConnection->Execute(QStringLiteral("DELETE FROM Company"));
    // An empty table gives no texts at all rather than a set of empty ones, so a caller has to
    // test the result before using it.
    EXPECT_FALSE(CompanyPrintTexts::read().has_value());
}
