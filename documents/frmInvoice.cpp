#include "documents/frmInvoice.h"

#include "core/startup/sysGlobal.h"
#include "documents/printing/frmPrintInvoice.h"
#include "platform/forms/FormRegistry.h"

namespace {

DocumentMembers invoice()
{
    DocumentMembers m;
    m.windowName = QStringLiteral("frmInvoice");
    m.designCaption = QStringLiteral("ใบแจ้งหนี้");
    m.title = QStringLiteral(" ใบแจ้งหนี้ - Invoice");
    m.lineFrameName = QStringLiteral("Frame5");
    m.boxCount = 20;
    m.boxes = {.number = 0, .paymentTerm = 1, .poReference = 2, .date = 3, .sellerTaxId = 4, .name = 5,
               .address = 6, .phone = 7, .fax = 8, .grandTotal = 9, .vat = 10, .netTotal = 11, .comment = 12,
               .sourceInvoice = -1, .type = 13, .useVat = 14, .vatRate = 15, .discountAmount = 16,
               .discountPercent = 17, .buyerTaxId = 18, .buyerBranch = 19};
    m.headerTable = QStringLiteral("Invoice");
    m.numberColumn = QStringLiteral("InvoiceNo");
    m.selectList = QStringLiteral(
        "  SELECT InvoiceNo, InvoicePaymentTerm, InvoicePONO, InvoiceDate, InvoiceTaxID, InvoiceName, "
        "InvoiceAddress,InvoicePhone, InvoiceFAX, InvoiceGrandTotal, InvoiceVAT, InvoiceNetTotal, InvoiceComment, "
        "type,USE_VAT,VAT_RATE, InvoiceSale, SalePercen, InvoiceCustTaxID, InvoiceCustBranch ");
    m.fromText = QStringLiteral("  FROM Invoice ");
    m.orderText = QStringLiteral("  ORDER BY InvoiceId, InvoiceNo ");
    m.printGlobal = &gPrintInvoiceId;
    m.lineTable = QStringLiteral("ItemInvoice");
    m.lineNumberColumn = QStringLiteral("InvoiceNo");
    m.prefixColumn = QStringLiteral("COMPANY_INVOICE_PREFIX");
    m.requiredBoxes = {0, 5, 6, 4};
    m.labelCodes = {{0, QStringLiteral("10004")},
                    {4, QStringLiteral("10004")},
                    {5, QStringLiteral("10004")},
                    {6, QStringLiteral("10004")}};
    m.nameCheck = {5, QStringLiteral("กรุณาใส่ชื่อผู้ซื้อ")};
    m.addressCheck = {6, QStringLiteral("กรุณาใส่ที่อยู่ผู้ซื้อ")};
    m.numberCaption = QStringLiteral("เลขที่ใบแจ้งหนี้");
    m.dateCaption = QStringLiteral("วันที่ออกใบแจ้งหนี้");
    m.poCaption = QStringLiteral("อ้างถึงใบสั่งซื้อเลขที่");
    m.typeFrameCaption = QStringLiteral("ประเภทของใบแจ้งหนี้");
    m.buyerFrameCaption = QStringLiteral("ข้อมูลผู้ซื้อ");
    m.addCaption = QStringLiteral("เพิ่มข้อมูล");
    m.editCaption = QStringLiteral("แก้ไขข้อมูล");
    m.deleteCaption = QStringLiteral("ลบข้อมูล");
    m.selectOnFocus = {1, 2, 6, 7, 8, 12, 18, 19};
    m.customerSql = QStringLiteral(
        "SELECT CUSTOMER_NO ,  NAME , ADDRESS,TELNO ,FAX, CUST_TAXID, CUST_BRANCH FROM CUSTOMER ORDER BY CUSTOMER_NO");
    m.import = DocumentImport::CopyEarlierInvoice;
    // In this order: the discount amount before its percent.
    m.copiedColumns = {
        {QStringLiteral("InvoicePaymentTerm"), 1}, {QStringLiteral("InvoicePONO"), 2},
        {QStringLiteral("InvoiceTaxID"), 4},       {QStringLiteral("InvoiceName"), 5},
        {QStringLiteral("InvoiceAddress"), 6},     {QStringLiteral("InvoicePhone"), 7},
        {QStringLiteral("InvoiceFAX"), 8},         {QStringLiteral("InvoiceGrandTotal"), 9},
        {QStringLiteral("InvoiceVAT"), 10},        {QStringLiteral("InvoiceNetTotal"), 11},
        {QStringLiteral("InvoiceComment"), 12},    {QStringLiteral("Type"), 13},
        {QStringLiteral("VAT_RATE"), 15},          {QStringLiteral("USE_VAT"), 14},
        {QStringLiteral("InvoiceSale"), 16},       {QStringLiteral("SalePercen"), 17},
        {QStringLiteral("InvoiceCustTaxID"), 18},  {QStringLiteral("InvoiceCustBranch"), 19},
    };

    m.printFields = linePrintFields(QStringLiteral("copy"));
    m.printFields.insert(m.printFields.end(), {
        {QStringLiteral("InvoiceNo"), 500, PrintSource::Box, 0},
        {QStringLiteral("InvoicePONO"), 500, PrintSource::Box, 2},
        {QStringLiteral("InvoiceTAXID"), 500, PrintSource::Box, 4},
        {QStringLiteral("InvoiceAppointmentDate"), 500, PrintSource::Nothing},
        {QStringLiteral("InvoicePaymentTerm"), 500, PrintSource::Box, 1},
        {QStringLiteral("InvoiceDate"), 500, PrintSource::Box, 3},
        {QStringLiteral("InvoiceName"), 200, PrintSource::Box, 5},
        {QStringLiteral("InvoiceAddress"), 500, PrintSource::Box, 6},
        {QStringLiteral("InvoicePhone"), 50, PrintSource::Box, 7},
        {QStringLiteral("InvoiceFax"), 50, PrintSource::Box, 8},
        {QStringLiteral("InvoiceComment"), 500, PrintSource::BoxTrimmed, 12},
        {QStringLiteral("Total"), 500, PrintSource::Box, 9},
        {QStringLiteral("VAT"), 500, PrintSource::Box, 10},
        {QStringLiteral("TotalVAT"), 500, PrintSource::Box, 11},
        {QStringLiteral("ThaiTotal"), 500, PrintSource::AmountInWords, 11},
        {QStringLiteral("InvoiceSale"), 500, PrintSource::Box, 16},
        {QStringLiteral("SalePercen"), 500, PrintSource::Box, 17},
        {QStringLiteral("InvoiceCustTaxID"), 13, PrintSource::Box, 18},
        {QStringLiteral("InvoiceCustBranch"), 250, PrintSource::Box, 19},
    });
    m.printKind = QStringLiteral("invoice");
    m.printWindow = []() -> PrintPreviewWindow& { return forms::Default<frmPrintInvoice>(); };
    return m;
}

}  // namespace

frmInvoice::frmInvoice() : DocumentEditor(invoice()) {}
