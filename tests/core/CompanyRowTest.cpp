// The company's address as each form joins it: the printed heading, the
// certificate and PP30, the sales and the purchase VAT registers.
#include "CoreTestDatabase.h"

#include "core/data/CompanyRow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"

#include <gtest/gtest.h>

namespace {

// A row whose parts are given as ADDR1 .. ADDR10, postcode, phone; a null
// pointer is a Null column.
CompanyRow rowOf(std::initializer_list<const char*> parts, bool phoneInAddress = false, const char* fax = "")
{
    // The parts start without a value, which stands for a Null column; only a non-null pointer
    // below fills one.
    CompanyRow row;
    size_t i = 0;
    for (const char* part : parts) {
        if (part)
            row.addressParts[i] = QString::fromUtf8(part);
        // Counts the null pointers too, so that later parts keep their column: in the first case
        // "กรุงเทพฯ" lands at index 9, the postcode at 10 and the phone at 11. The list must not
        // be longer than addressParts.
        ++i;
    }
    // Taken from the same list, so the phone as a plain text can't differ from the phone among the
    // parts.
    row.phone = row.part(CompanyRow::PhonePart);
    row.fax = QString::fromUtf8(fax);
    row.phoneInAddress = phoneInAddress;
    return row;
}

}  // namespace

TEST(CompanyAddressJoin, EachFormJoinsThePartsByItsOwnRule)
{
    using J = CompanyAddressJoin;
    const char* const N = nullptr;
    // One row is joined four ways. The heading skips Null and empty parts and adds the phone only
    // when asked. The certificate puts a blank before each part that isn't Null, even the first.
    // The sales register does so too but never starts with a blank. The purchase register takes
    // the first part bare and puts a blank before each later one, so without a first part its text
    // starts with a blank.
    const struct {
        const char* what;
        CompanyRow row;
        const char* heading;
        const char* certificate;
        const char* sales;
        const char* purchase;
    } cases[] = {
        {"first part, postcode and phone",
         rowOf({"99/1", N, N, N, N, N, N, N, N, "กรุงเทพฯ", "10110", "02-111"}),
         "99/1 กรุงเทพฯ 10110", " 99/1 กรุงเทพฯ 10110 โทร 02-111", "99/1 กรุงเทพฯ 10110 โทร 02-111",
         "99/1 กรุงเทพฯ 10110 โทร 02-111"},
        {"an empty part keeps its blank where Null parts are left out",
         rowOf({"99/1", "", N, N, N, N, N, N, N, N, "10110", N}),
         "99/1 10110", " 99/1  10110", "99/1  10110", "99/1  10110"},
        {"no first part",
         rowOf({N, "หมู่ 5", N, N, N, N, N, N, N, N, N, N}),
         "หมู่ 5", " หมู่ 5", "หมู่ 5", " หมู่ 5"},
        {"an empty first part",
         rowOf({"", "หมู่ 5", N, N, N, N, N, N, N, N, N, N}),
         "หมู่ 5", "  หมู่ 5", "หมู่ 5", " หมู่ 5"},
        {"the phone alone", rowOf({N, N, N, N, N, N, N, N, N, N, N, "02-111"}),
         "", " โทร 02-111", "โทร 02-111", " โทร 02-111"},
        {"the heading takes phone and fax when asked",
         rowOf({"99/1", N, N, N, N, N, N, N, N, N, N, "02-111"}, true, "02-222"),
         "99/1   โทร 02-111, โทรสาร 02-222", " 99/1 โทร 02-111", "99/1 โทร 02-111", "99/1 โทร 02-111"},
        {"nothing at all", rowOf({N, N, N, N, N, N, N, N, N, N, N, N}), "", "", "", ""},
    };
    // Traced for "99/1", an empty part and "10110": the heading drops the empty part and gives
    // "99/1 10110", while the other three keep its blank and so have two blanks before the
    // postcode. Trimming or collapsing blanks in the join would break these cases.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Only this form looks at phoneInAddress and the fax; the other three add the phone
        // whenever it isn't Null and leave the fax out.
        EXPECT_EQ(joinCompanyAddress(c.row, J::Heading), QString::fromUtf8(c.heading));
        EXPECT_EQ(joinCompanyAddress(c.row, J::Certificate), QString::fromUtf8(c.certificate));
        EXPECT_EQ(joinCompanyAddress(c.row, J::SalesRegister), QString::fromUtf8(c.sales));
        EXPECT_EQ(joinCompanyAddress(c.row, J::PurchaseRegister), QString::fromUtf8(c.purchase));
    }
}

// The difference between Null and empty has to survive the read, because the joins above print a
// blank for an empty part and nothing for a Null one.
TEST(CompanyRow, ReadsTheFirstRowWithNullPartsApartFromEmptyOnes)
{
    CoreTestDatabase db({
        QStringLiteral("CREATE TABLE Company (COMPANY_ID VARCHAR(10), COMPANY_NAME VARCHAR(100), "
                       "COMPANY_VATID VARCHAR(13), COMPANY_BRANCH VARCHAR(10), BRANCH VARCHAR(100), "
                       "COMPANY_ADDR1 VARCHAR(50), COMPANY_ADDR2 VARCHAR(50), COMPANY_ADDR3 VARCHAR(50), "
                       "COMPANY_ADDR4 VARCHAR(50), COMPANY_ADDR5 VARCHAR(50), COMPANY_ADDR6 VARCHAR(50), "
                       "COMPANY_ADDR7 VARCHAR(50), COMPANY_ADDR8 VARCHAR(50), COMPANY_ADDR9 VARCHAR(50), "
                       "COMPANY_ADDR10 VARCHAR(50), COMPANY_POSTCODE VARCHAR(10), COMPANY_PHONE VARCHAR(50), "
                       "COMPANY_FAX VARCHAR(50), IS_APPEND_ADDSTEL VARCHAR(1), COMPANY_LOGO VARCHAR(50))"),
    });
    // Read before the INSERT: a table without rows gives no value rather than an empty company.
    EXPECT_FALSE(CompanyRow::read().has_value());
    // Values go by column position: ADDR1 is '99/1', ADDR2 is empty, ADDR3 to ADDR10 are NULL,
    // then come postcode, a NULL phone, the fax, the flag and the logo.
    gConnection->Execute(QStringLiteral(
        "INSERT INTO Company VALUES ('1', 'บริษัท ก', '0105551234567', '00000', 'สำนักงานใหญ่', '99/1', '', NULL, "
        "NULL, NULL, NULL, NULL, NULL, NULL, NULL, '10110', NULL, '02-222', '1', 'logo.png')"));
    const std::optional<CompanyRow> row = CompanyRow::read();
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->name, QStringLiteral("บริษัท ก"));
    EXPECT_EQ(row->vatId, QStringLiteral("0105551234567"));
    EXPECT_EQ(row->branchNumber, QStringLiteral("00000"));
    EXPECT_EQ(row->branchName, QStringLiteral("สำนักงานใหญ่"));
    EXPECT_EQ(row->fax, QStringLiteral("02-222"));
    EXPECT_EQ(row->logoFile, QStringLiteral("logo.png"));
    EXPECT_TRUE(row->phoneInAddress);
    EXPECT_EQ(row->addressParts[0], QStringLiteral("99/1"));
    // An optional without a value never equals a text, so this check also proves that the empty
    // column was read as present.
    EXPECT_EQ(row->addressParts[1], QString());
    EXPECT_FALSE(row->addressParts[2].has_value());
    EXPECT_EQ(row->addressParts[CompanyRow::PostcodePart], QStringLiteral("10110"));
    EXPECT_FALSE(row->addressParts[CompanyRow::PhonePart].has_value());
    // The plain phone field can't express Null and gives an empty text; code that must know the
    // difference has to look at addressParts, as the line above does.
    EXPECT_EQ(row->phone, QString());
}
