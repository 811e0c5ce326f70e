#include "documents/frmDeliveryNote.h"

#include "core/startup/sysGlobal.h"
#include "documents/printing/frmPrintDeliveryOrder.h"
#include "platform/forms/FormRegistry.h"

namespace {

DocumentMembers deliveryNote()
{
    DocumentMembers m;
    m.windowName = QStringLiteral("frmDeliveryNote");
    m.designCaption = QStringLiteral("ใบส่งของ");
    m.title = QStringLiteral(" ใบส่งของ - Delivery Note");
    m.lineFrameName = QStringLiteral("Frame2");
    m.boxCount = 20;
    m.boxes = {.number = 0, .paymentTerm = -1, .poReference = 1, .date = 2, .sellerTaxId = 11, .name = 7,
               .address = 3, .phone = 4, .fax = 5, .grandTotal = 8, .vat = 9, .netTotal = 10, .comment = 6,
               .sourceInvoice = 13, .type = 12, .useVat = 14, .vatRate = 15, .discountAmount = 16,
               .discountPercent = 17, .buyerTaxId = 18, .buyerBranch = 19};
    m.headerTable = QStringLiteral("DeliveryOrder");
    m.numberColumn = QStringLiteral("DeliveryOrderNo");
    m.selectList = QStringLiteral(
        "  SELECT DeliveryOrderNo, DeliveryOrderRef, DeliveryOrderDate, DeliveryOrderAddress , DeliveryOrderPhone, "
        "DeliveryOrderFax, DeliveryOrderComment, DeliveryOrderName, DeliveryOrderGrandTotal, DeliveryOrderVAT, "
        "DeliveryOrderNetTotal, DeliveryOrderTaxID, type, InvoiceNo, USE_VAT,VAT_RATE, DeliveryOrderSale, "
        "SalePercen, DeliveryCustTaxID, DeliveryCustBranch  ");
    m.fromText = QStringLiteral("  FROM DeliveryOrder ");
    m.orderText = QStringLiteral("  ORDER BY DeliveryOrderID, DeliveryOrderNo ");
    m.printGlobal = &gPrintDeliveryOrderId;
    m.lineTable = QStringLiteral("ItemDeliveryOrder");
    m.lineNumberColumn = QStringLiteral("DeliveryOrderNo");
    m.prefixColumn = QStringLiteral("COMPANY_DeliveryNote_PREFIX");
    m.requiredBoxes = {0, 7, 3};
    // The controller's required check stands in for the window's own
    // checks of name and address.
    m.labelCodes = {{0, QStringLiteral("10004")}, {7, QStringLiteral("10004")}, {3, QStringLiteral("10005")}};
    m.checksBuyerTaxId = true;
    m.numberCaption = QStringLiteral("เลขที่ใบส่งของ");
    m.dateCaption = QStringLiteral("วันที่ออกใบส่งของ");
    m.poCaption = QStringLiteral("อ้างถึงใบสั่งซื้อเลขที่");
    m.typeFrameCaption = QStringLiteral("ประเภทของใบส่งของ");
    m.buyerFrameCaption = QStringLiteral("ข้อมูลผู้ซื้อ");
    m.addCaption = QStringLiteral("เพิ่ม");
    m.editCaption = QStringLiteral("แก้ไข");
    m.deleteCaption = QStringLiteral("ลบ");
    m.wideNameWidth = 3800;
    m.narrowNameWidth = 3560;
    m.gridWidth = 9255;
    m.selectOnFocus = {1, 3, 4, 5, 6, 18, 19};
    m.customerSql = QStringLiteral(
        "SELECT CUSTOMER_NO ,  NAME , ADDRESS,TELNO ,FAX , CUST_TAXID, CUST_BRANCH  FROM CUSTOMER ORDER BY CUSTOMER_NO");
    m.import = DocumentImport::FromInvoice;
    m.invoiceListHeader = QStringLiteral("  เลขที่:800,เลขที่ใบแจ้งหนี้:1500,ชื่อลูกค้า:3260");
    m.invoiceListSql = QStringLiteral("SELECT InvoiceID,InvoiceNo,InvoiceName FROM Invoice ");
    // In this order; the date box gets today's date. The discount is the
    // invoice's (its percent before its amount), so the delivery note totals
    // as the invoice does.
    m.importedColumns = {
        {QStringLiteral("InvoiceName"), 7},      {QStringLiteral("InvoiceAddress"), 3},
        {QStringLiteral("InvoicePhone"), 4},     {QStringLiteral("InvoiceTaxID"), 11},
        {QStringLiteral("InvoiceDate"), 2},      {QStringLiteral("InvoiceFAX"), 5},
        {QStringLiteral("InvoiceComment"), 6},   {QStringLiteral("Type"), 12},
        {QStringLiteral("SalePercen"), 17},      {QStringLiteral("InvoiceSale"), 16},
        {QStringLiteral("InvoiceCustTaxID"), 18}, {QStringLiteral("InvoiceCustBranch"), 19},
    };

    m.printFields = linePrintFields(QStringLiteral("Copy"));
    m.printFields.insert(m.printFields.end(), {
        {QStringLiteral("DeliveryOrderNo"), 500, PrintSource::Box, 0},
        {QStringLiteral("DeliveryOrderTaxID"), 500, PrintSource::Box, 11},
        {QStringLiteral("DeliveryOrderRef"), 500, PrintSource::Box, 1},
        {QStringLiteral("DeliveryOrderDate"), 500, PrintSource::Box, 2},
        {QStringLiteral("DeliveryOrderName"), 200, PrintSource::Box, 7},
        {QStringLiteral("DeliveryOrderAddress"), 500, PrintSource::Box, 3},
        {QStringLiteral("DeliveryOrderPhone"), 50, PrintSource::Box, 4},
        {QStringLiteral("DeliveryOrderFax"), 50, PrintSource::Box, 5},
        {QStringLiteral("DeliveryOrderComment"), 500, PrintSource::BoxTrimmed, 6},
        {QStringLiteral("Total"), 500, PrintSource::Box, 8},
        {QStringLiteral("VAT"), 500, PrintSource::Box, 9},
        {QStringLiteral("TotalVAT"), 500, PrintSource::Box, 10},
        {QStringLiteral("ThaiTotal"), 500, PrintSource::AmountInWords, 10},
        {QStringLiteral("DeliveryOrderSale"), 500, PrintSource::Box, 16},
        {QStringLiteral("SalePercen"), 500, PrintSource::Box, 17},
        {QStringLiteral("DeliveryCustTaxID"), 13, PrintSource::Box, 18},
        {QStringLiteral("DeliveryCustBranch"), 250, PrintSource::Box, 19},
    });
    m.printKind = QStringLiteral("delivery");
    m.printWindow = []() -> PrintPreviewWindow& { return forms::Default<frmPrintDeliveryOrder>(); };
    m.copyPrinting = CopyPrinting::ThreeByKeptPaper;
    return m;
}

}  // namespace

frmDeliveryNote::frmDeliveryNote() : DocumentEditor(deliveryNote()) {}
