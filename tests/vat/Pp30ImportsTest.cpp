#include "VatTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "vat/pp30data/Pp30CompanyBlock.h"
#include "vat/pp30data/Pp30Imports.h"
#include "vat/pp30data/Pp30Period.h"

namespace {

using pp30imports::Found;
using pp30imports::Import;

class Pp30ImportsTest : public vattest::EngineVatFixture {
protected:
    static void storeReturn(const char* number, const char* month, const char* year, const vb::Variant& overpaid)
    {
        gConnection->Execute(QStringLiteral("INSERT INTO PP30 (PP30_No, PP30_Month, PP30_Year, Total_OverVat) "
                                            "VALUES (?, ?, ?, ?)"),
                             {vb::Variant(number), vb::Variant(month), vb::Variant(year), overpaid});
    }
    static void expectImport(const Import& got, Found found, const char* first, const char* second,
                             const QString& message)
    {
        EXPECT_EQ(got.found, found);
        EXPECT_EQ(got.first, QString::fromUtf8(first));
        EXPECT_EQ(got.second, QString::fromUtf8(second));
        EXPECT_EQ(got.message, message);
    }
};

const QString kCrLf = QStringLiteral("\r\n");

TEST_P(Pp30ImportsTest, RegisterTotalsWithNoneOneAndTwoHeaders)
{
    storeRegister(true, "1", "3", "2567", {}, "12345.5", "864.186");
    storeRegister(false, "1", "3", "2567", {}, "1,000.00", "70.00");
    storeRegister(true, "2", "4", "2567", {}, "1.00", "0.07");
    storeRegister(true, "3", "4", "2567", {}, "2.00", "0.14");
    storeRegister(false, "2", "4", "2567", {}, "1.00", "0.07");
    storeRegister(false, "3", "4", "2567", {}, "2.00", "0.14");
    storeRegister(true, "4", "03", "2567", {}, "9.00", "9.00");  // a leading zero never matches

    SCOPED_TRACE("one header");
    expectImport(pp30imports::importVatSaleTotals("3", "2567"), Found::One, "12,345.50", "864.19",
                 " เดือน 3 ปี 2567" + kCrLf + " ยอดขาย : 12,345.50" + kCrLf + " ภาษีขาย : 864.19");
    expectImport(pp30imports::importVatBuyTotals("3", "2567"), Found::One, "1,000.00", "70.00",
                 " เดือน 3 ปี 2567" + kCrLf + " ยอดซื้อ : 1,000.00" + kCrLf + " ภาษีซื้อ : 70.00");

    SCOPED_TRACE("no header");
    expectImport(pp30imports::importVatSaleTotals("5", "2567"), Found::None, "0.00", "0.00",
                 "ไม่พบข้อมูลภาษีขายของเดือน 5 ปี 2567");
    expectImport(pp30imports::importVatBuyTotals("3", "2566"), Found::None, "0.00", "0.00",
                 "ไม่พบข้อมูลภาษีซื้อของเดือน 3 ปี 2566");

    SCOPED_TRACE("two headers");
    const Import sales = pp30imports::importVatSaleTotals("4", "2567");
    expectImport(sales, Found::Several, "0.00", "0.00", "พบรายการภาษีขาย เดือน 4 ปี 2567 มากกว่า 1 รายการ");
    EXPECT_TRUE(sales.messageFirst());
    expectImport(pp30imports::importVatBuyTotals("4", "2567"), Found::Several, "0.00", "0.00",
                 "พบรายการภาษีซื้อ เดือน 4 ปี 2567 มากกว่า 1 รายการ");
    EXPECT_EQ(pp30imports::MessageTitle, QStringLiteral("ผลการนำเข้าข้อมูล"));
}

TEST_P(Pp30ImportsTest, NullTotalsReadZeroAndAMalformedOneIsReported)
{
    storeRegister(true, "1", "6", "2567", {});
    gConnection->Execute(QStringLiteral("UPDATE VatSale SET Sale_Total = NULL, Vat_Total = NULL"));
    expectImport(pp30imports::importVatSaleTotals("6", "2567"), Found::One, "0.00", "0.00",
                 " เดือน 6 ปี 2567" + kCrLf + " ยอดขาย : 0.00" + kCrLf + " ภาษีขาย : 0.00");

    storeRegister(false, "1", "6", "2567", {}, "12.00", "1.2.3");
    const Import buy = pp30imports::importVatBuyTotals("6", "2567");
    EXPECT_EQ(buy.found, Found::Fault);
    EXPECT_FALSE(buy.writesItems());
    EXPECT_TRUE(buy.message.contains(QStringLiteral("Vat_Total"))) << buy.message.toStdString();
    EXPECT_TRUE(buy.message.contains(QStringLiteral("1.2.3"))) << buy.message.toStdString();
}

TEST_P(Pp30ImportsTest, ValuesReachTheQueryBoundNotPasted)
{
    storeRegister(true, "1", "3", "2567", {}, "5.00", "0.35");
    const Import got = pp30imports::importVatSaleTotals("3' or '1'='1", "2567");
    EXPECT_EQ(got.found, Found::None);
    EXPECT_EQ(got.first, QStringLiteral("0.00"));
}

TEST_P(Pp30ImportsTest, TheCarryLooksInTheMonthBefore)
{
    storeReturn("1", "12", "2566", "1,250.5");
    storeReturn("2", "4", "2567", "300.00");
    storeReturn("3", "7", "2567", "1.00");
    storeReturn("4", "7", "2567", "2.00");
    storeReturn("5", "9", "2567", vb::Null);

    struct Case {
        const char* month;
        const char* year;
        Found found;
        const char* item10;
        QString message;
    } cases[] = {
        {"1", "2567", Found::One, "1,250.50", " เดือน 12 ปี 2566" + kCrLf + " ภาษีที่ชำระเกินยกมา : 1,250.50"},
        {"5", "2567", Found::One, "300.00", " เดือน 4 ปี 2567" + kCrLf + " ภาษีที่ชำระเกินยกมา : 300.00"},
        {"6", "2567", Found::None, "0.00", "ไม่พบข้อมูลภาษีที่ชำระเกินยกมาของเดือน 5 ปี 2567"},
        {"1", "2568", Found::None, "0.00", "ไม่พบข้อมูลภาษีที่ชำระเกินยกมาของเดือน 12 ปี 2567"},
        {"8", "2567", Found::Several, "0.00", "พบรายการภาษีเงินได้ ภ.พ. 30 เดือน 7 ปี 2567 มากกว่า 1 รายการ"},
        {"10", "2567", Found::One, "0.00", " เดือน 9 ปี 2567" + kCrLf + " ภาษีที่ชำระเกินยกมา : 0.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        expectImport(pp30imports::importOverpaidCarry(c.month, c.year), c.found, c.item10, "", c.message);
    }
}

TEST_P(Pp30ImportsTest, AMalformedMonthOrYearStopsTheCarry)
{
    struct Case {
        const char* month;
        const char* year;
    } cases[] = {{"", "2567"}, {"13", "2567"}, {"0", "2567"}, {"x", "2567"}, {"5", ""}, {"5", "25a7"},
                 {"1.5", "2567"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
        const Import got = pp30imports::importOverpaidCarry(c.month, c.year);
        EXPECT_EQ(got.found, Found::Fault);
        EXPECT_FALSE(got.writesItems());
        EXPECT_FALSE(got.message.isEmpty());
    }
}

TEST_P(Pp30ImportsTest, TheCompanyBlockJoinsThePartsPresent)
{
    struct Case {
        const char* name;
        QString update;
        QString addr;
        QStringList parts;
    } cases[] = {
        {"parts with gaps",
         "UPDATE Company SET COMPANY_ADDR1 = 'A', COMPANY_ADDR3 = 'B', COMPANY_POSTCODE = 'C', COMPANY_PHONE = 'D'",
         " A B C โทร D",
         {"A", "", "B", "", "", "", "", "", "", "", "C", "D"}},
        {"only the phone",
         "UPDATE Company SET COMPANY_ADDR1 = NULL, COMPANY_ADDR3 = NULL, COMPANY_POSTCODE = NULL, COMPANY_PHONE = 'D'",
         " โทร D",
         {"", "", "", "", "", "", "", "", "", "", "", "D"}},
        {"an empty text still adds its blank",
         "UPDATE Company SET COMPANY_ADDR1 = 'A', COMPANY_ADDR2 = '', COMPANY_ADDR3 = 'B', COMPANY_POSTCODE = NULL, "
         "COMPANY_PHONE = NULL",
         " A  B",
         {"A", "", "B", "", "", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gConnection->Execute(c.update);
        const Pp30CompanyBlock block = pp30company::getCompanyData();
        ASSERT_TRUE(block.found);
        EXPECT_EQ(block.companyName, QStringLiteral("บริษัท ทดสอบ จำกัด"));
        EXPECT_EQ(block.locationName, block.companyName);
        EXPECT_EQ(block.vatId, QStringLiteral("0105551234567"));
        EXPECT_EQ(block.branch, QStringLiteral("00000"));
        EXPECT_EQ(block.addr, c.addr);
        EXPECT_EQ(QStringList(block.parts.begin(), block.parts.end()), c.parts);
    }

    gConnection->Execute(QStringLiteral("UPDATE Company SET COMPANY_NAME = NULL, COMPANY_VATID = NULL, "
                                        "COMPANY_BRANCH = NULL"));
    const Pp30CompanyBlock nulls = pp30company::getCompanyData();
    EXPECT_TRUE(nulls.companyName.isEmpty());
    EXPECT_TRUE(nulls.vatId.isEmpty());
    EXPECT_TRUE(nulls.branch.isEmpty());

    gConnection->Execute(QStringLiteral("DELETE FROM Company"));
    const Pp30CompanyBlock none = pp30company::getCompanyData();
    EXPECT_FALSE(none.found);
    EXPECT_TRUE(none.addr.isEmpty());
}

TEST(Pp30Period, TheDefaultIsTheMonthBeforeInEitherEra)
{
    struct Case {
        int month;
        int year;
        const char* monthName;
        const char* listYear;
    } cases[] = {
        {1, 2567, "ธันวาคม", "2566"},   {1, 2024, "ธันวาคม", "2566"},   {3, 2567, "กุมภาพันธ์", "2567"},
        {3, 2024, "กุมภาพันธ์", "2567"}, {12, 2025, "พฤศจิกายน", "2568"}, {8, 2568, "กรกฏาคม", "2568"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
        const pp30period::DefaultPeriod p = pp30period::setDefaultPeriod(c.month, c.year);
        EXPECT_EQ(p.monthName, QString::fromUtf8(c.monthName));
        EXPECT_EQ(p.year, QString::fromUtf8(c.listYear));
    }
}

TEST(Pp30Period, MonthNamesTakeOnlyThePlainNumberText)
{
    struct Case {
        const char* text;
        const char* name;
    } cases[] = {{"1", "มกราคม"},  {"2", "กุมภาพันธ์"}, {"7", "กรกฏาคม"}, {"12", "ธันวาคม"},
                 {"01", ""},       {"13", ""},         {"", ""},        {" 1", ""},
                 {"0", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pp30period::thaiMonthName(QString::fromUtf8(c.text)), QString::fromUtf8(c.name));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Pp30ImportsTest, bothEngines(), engineCaseName);

}  // namespace
