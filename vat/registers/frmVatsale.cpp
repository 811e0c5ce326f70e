/*
 * Describes the sales register as data for the same window the purchase register uses.
 * salesMembers() fills in the tables, columns, captions and box names and adds two features, and
 * the constructor hands the result to VatRegisterWindow. The class itself adds no behaviour, so
 * what sets the sales register apart lies in these members and features.
 */
#include "vat/registers/frmVatsale.h"

#include "platform/forms/FormRegistry.h"
#include "vat/registers/VatCalculateVatOption.h"
#include "vat/registers/VatMonthImport.h"
#include "vat/registers/frmPrintVatSale.h"

namespace {

VatRegisterMembers salesMembers()
{
    VatRegisterMembers m;
    m.windowName = QStringLiteral("frmVatsale");
    m.title = QStringLiteral(" รายงานภาษีขาย - VatSale");
    m.linesTab = QStringLiteral("รายการภาษีขาย");
    // Val sorts the months by number, where as text "10" would come before "9"; a Null month is
    // taken as 0, ahead of January, because Val does not accept Null.
    m.recordSource =
        QStringLiteral("SELECT CompanyName, LocationName, VatID, Addr, Branch, VatSale_Date  , VatSale_Month , "
                       "VatSale_Year, VatSaleNo , ")
        + QStringLiteral(" Addr1, Addr2, Addr3, Addr4, Addr5, Addr6, Addr7, Addr8, Addr9, Addr10, Addr11, Addr12, "
                         "Sale_total, Vat_Total  , CompanyBranch ")
        + QStringLiteral(" FROM VatSale ")
        + QStringLiteral("  ORDER BY VatSale_Year, IIf(VatSale_Month Is Null,0,Val(VatSale_Month)) ");
    m.headerTable = QStringLiteral("VatSale");
    m.numberColumn = QStringLiteral("VatSaleNo");
    m.yearColumn = QStringLiteral("VatSale_Year");
    m.lineTable = QStringLiteral("VatSale_Detail");
    m.lineNumberColumn = QStringLiteral("VatSale_DetailNo");
    m.lineValueColumn = QStringLiteral("Sale_Total");
    m.lineOrder = VatLineOrder::Numeric;
    m.addressJoin = VatAddressJoin::Sales;
    m.linesCheck = QStringLiteral("กรุณา ใส่ข้อมูลรายการภาษีขาย ก่อนที่บันทึกข้อมูล");
    m.dateColumnCaption = QStringLiteral("วันที่ขาย");
    m.detailCaption = QStringLiteral("รายการขาย :");
    m.dateCaption = QStringLiteral("วันที่ขาย :");
    m.valueCaption = QStringLiteral("มูลค่าขาย :");
    m.vatCaption = QStringLiteral("ภาษีขาย :");
    m.taxIdBoxName = QStringLiteral("txtCustTaxID");
    m.branchBoxName = QStringLiteral("txtCustBranch");
    m.valueBoxName = QStringLiteral("txtSale_Total");
    m.features = {makeVatFeature<VatCalculateVatOption>(), makeVatFeature<VatMonthImport>()};
    m.printWindow = []() -> PrintPreviewWindow& { return forms::Default<frmPrintVatSale>(); };
    // The six names run in the same order as the purchase register's: month, year, date, number,
    // detail, value.
    m.printFields = {QStringLiteral("VatSale_month"), QStringLiteral("VatSale_year"), QStringLiteral("VatSale_Date"),
                     QStringLiteral("VatSaleNo"), QStringLiteral("VatSaleDetail"), QStringLiteral("Sale_Total")};
    return m;
}

}  // namespace

// The members are complete before the base is built, where m_members is const and cannot be filled
// in later.
frmVatsale::frmVatsale() : VatRegisterWindow(salesMembers()) {}
