/*
 * Describes the purchase register as data and hands it to the shared window. purchaseMembers()
 * fills one VatRegisterMembers with table and column names, captions, box names, limits, a feature
 * and the print window, and the constructor passes it to VatRegisterWindow. Nothing here runs a
 * query or touches a control itself.
 */
#include "vat/registers/frmVatBuy.h"

#include "platform/forms/FormRegistry.h"
#include "vat/registers/VatDescriptionPickList.h"
#include "vat/registers/frmPrintVatBuy.h"

namespace {

VatRegisterMembers purchaseMembers()
{
    VatRegisterMembers m;
    m.windowName = QStringLiteral("frmVatBuy");
    m.title = QStringLiteral(" รายงานภาษีซื้อ - VatBuy");
    m.linesTab = QStringLiteral("รายการภาษีซื้อ");
    // The 24 columns stand in the order of the window's Box values, from CompanyName as 0 through
    // VatbuyNo as 8 and buy_total as 21 to CompanyBranch as 23; keep the two in step.
    m.recordSource =
        QStringLiteral("SELECT CompanyName, LocationName, VatID, Addr, Branch, Vatbuy_Date  , Vatbuy_Month , "
                       "Vatbuy_Year, VatbuyNo , ")
        + QStringLiteral(" Addr1, Addr2, Addr3, Addr4, Addr5, Addr6, Addr7, Addr8, Addr9, Addr10, Addr11, Addr12, "
                         "buy_total, Vat_Total , CompanyBranch ")
        + QStringLiteral(" FROM Vatbuy")
        + QStringLiteral(" ORDER BY Vatbuy.Vatbuy_Year, IIf(  Vatbuy.vatbuy_month Is Null, 0, Val( "
                         "Vatbuy.vatbuy_month )) ");
    m.headerTable = QStringLiteral("VatBuy");
    m.numberColumn = QStringLiteral("VatbuyNo");
    m.yearColumn = QStringLiteral("vatbuy_year");
    m.lineTable = QStringLiteral("Vatbuy_Detail");
    m.lineNumberColumn = QStringLiteral("Vatbuy_DetailNo");
    m.lineValueColumn = QStringLiteral("buy_Total");
    m.lineOrder = VatLineOrder::FourDigitText;
    m.addressJoin = VatAddressJoin::Purchase;
    m.linesCheck = QStringLiteral("กรุณา ใส่ข้อมูลรายการภาษีซื้อ ก่อนที่บันทึกข้อมูล");
    m.dateColumnCaption = QStringLiteral("วันที่ซื้อ");
    m.detailCaption = QStringLiteral("รายการซื้อ :");
    m.dateCaption = QStringLiteral("วันที่ซื้อ :");
    m.valueCaption = QStringLiteral("มูลค่าซื้อ :");
    m.vatCaption = QStringLiteral("ภาษีซื้อ :");
    m.taxIdBoxName = QStringLiteral("txtTaxInvoiceCustTaxID");
    m.branchBoxName = QStringLiteral("txtTaxInvoiceCustBranch");
    m.valueBoxName = QStringLiteral("txtBuy_Total");
    // Only this register sets these two limits; the sales register leaves both at the members'
    // defaults.
    m.taxIdMaxLength = 13;
    m.branchMaxLength = 250;
    m.features = {makeVatFeature<VatDescriptionPickList>()};
    // The print form is asked for when this is called, not while the register is being built.
    m.printWindow = []() -> PrintPreviewWindow& { return forms::Default<frmPrintVatBuy>(); };
    m.printFields = {QStringLiteral("Vatbuy_month"), QStringLiteral("Vatbuy_year"), QStringLiteral("Vatbuy_Date"),
                     QStringLiteral("VatbuyNo"), QStringLiteral("VatbuyDetail"), QStringLiteral("buy_Total")};
    return m;
}

}  // namespace

frmVatBuy::frmVatBuy() : VatRegisterWindow(purchaseMembers()) {}
