#include "documents/frmReceipt.h"

#include "core/startup/sysGlobal.h"
#include "documents/printing/frmPrintReceipt.h"
#include "platform/forms/FormRegistry.h"

namespace {

DocumentMembers receipt()
{
    DocumentMembers m;
    m.windowName = QStringLiteral("frmReceipt");
    m.designCaption = QStringLiteral("ใบกำกับภาษี");
    m.title = QStringLiteral(" ใบเสร็จรับเงิน - Receipt");
    m.lineFrameName = QStringLiteral("Frame2");
    m.boxCount = 21;
    m.boxes = {.number = 0, .paymentTerm = 10, .poReference = 11, .date = 1, .sellerTaxId = 12, .name = 2,
               .address = 3, .phone = 4, .fax = 5, .grandTotal = 6, .vat = 7, .netTotal = 8, .comment = 9,
               .sourceInvoice = 13, .type = 14, .useVat = 15, .vatRate = 16, .discountAmount = 18,
               .discountPercent = 17, .buyerTaxId = 19, .buyerBranch = 20};
    m.headerTable = QStringLiteral("Receipt");
    m.numberColumn = QStringLiteral("ReceiptNo");
    m.selectList = QStringLiteral(
        "  SELECT ReceiptNo, ReceiptDate, ReceiptName, ReceiptAddress, ReceiptPhone, ReceiptFax, ReceiptGrandTotal, "
        "ReceiptVAT, ReceiptNetTotal, ReceiptComment, ReceiptPaymentTerm, ReceiptPONO, ReceiptTaxID, InvoiceNo, "
        "type,USE_VAT,VAT_RATE, SalePercen,ReceiptSale , ReceiptCustTaxID, ReceiptCustBranch ");
    m.fromText = QStringLiteral("  FROM Receipt ");
    m.orderText = QStringLiteral("  ORDER BY ReceiptID, ReceiptNo ");
    m.printGlobal = &gPrintReceiptId;
    m.lineTable = QStringLiteral("ItemReceipt");
    m.lineNumberColumn = QStringLiteral("ReceiptNo");
    m.prefixColumn = QStringLiteral("COMPANY_RECEIPT_PREFIX");
    m.requiredBoxes = {0, 2, 3};
    m.labelCodes = {{0, QStringLiteral("10004")}, {2, QStringLiteral("10004")}, {3, QStringLiteral("10005")}};
    m.nameCheck = {2, QStringLiteral("กรุณาใส่ชื่อผู้ซื้อ")};
    m.addressCheck = {3, QStringLiteral("กรุณากรอกที่อยู่")};
    m.checksBuyerTaxId = true;
    m.numberCaption = QStringLiteral("เลขที่ใบเสร็จรับเงิน");
    m.dateCaption = QStringLiteral("วันที่ออกเอกสาร");
    m.poCaption = QStringLiteral("อ้างถึงใบสั่งซื้อเลขที่");
    m.typeFrameCaption = QStringLiteral("ประเภทของใบเสร็จรับเงิน");
    m.buyerFrameCaption = QStringLiteral("ข้อมูลผู้ซื้อสินค้า");
    m.addCaption = QStringLiteral("เพิ่มข้อมูล");
    m.editCaption = QStringLiteral("แก้ไขข้อมูล");
    m.deleteCaption = QStringLiteral("ลบข้อมูล");
    m.selectOnFocus = {10, 11, 3, 4, 5, 9, 19, 20};
    m.customerSql = QStringLiteral(
        "SELECT CUSTOMER_NO ,  NAME , ADDRESS,TELNO ,FAX, CUST_TAXID, CUST_BRANCH FROM CUSTOMER ORDER BY CUSTOMER_NO");
    m.import = DocumentImport::FromInvoice;
    m.invoiceListHeader = QStringLiteral("  เลขที่:1,เลขที่ใบแจ้งหนี้:1500,ชื่อลูกค้า:3160");
    m.invoiceListSql = QStringLiteral("SELECT InvoiceID,InvoiceNo,InvoiceName FROM Invoice order by InvoiceNo desc ");
    // In this order; the date box gets today's date.
    m.importedColumns = {
        {QStringLiteral("InvoiceName"), 2},        {QStringLiteral("InvoiceAddress"), 3},
        {QStringLiteral("InvoicePhone"), 4},       {QStringLiteral("InvoiceTaxID"), 12},
        {QStringLiteral("InvoiceDate"), 1},        {QStringLiteral("InvoicePaymentTerm"), 10},
        {QStringLiteral("InvoicePONO"), 11},       {QStringLiteral("InvoiceFAX"), 5},
        {QStringLiteral("InvoiceComment"), 9},     {QStringLiteral("Type"), 14},
        {QStringLiteral("SalePercen"), 17},        {QStringLiteral("InvoiceSale"), 18},
        {QStringLiteral("InvoiceCustTaxID"), 19},  {QStringLiteral("InvoiceCustBranch"), 20},
    };

    m.printFields = linePrintFields(QStringLiteral("copy"));
    m.printFields.insert(m.printFields.end(), {
        {QStringLiteral("ReceiptNo"), 500, PrintSource::Box, 0},
        {QStringLiteral("ReceiptDate"), 500, PrintSource::Box, 1},
        {QStringLiteral("ReceiptName"), 200, PrintSource::Box, 2},
        {QStringLiteral("ReceiptAddress"), 500, PrintSource::Box, 3},
        {QStringLiteral("ReceiptPhone"), 50, PrintSource::Box, 4},
        {QStringLiteral("ReceiptFax"), 50, PrintSource::Box, 5},
        {QStringLiteral("ReceiptComment"), 500, PrintSource::BoxTrimmed, 9},
        {QStringLiteral("ReceiptPONO"), 500, PrintSource::Box, 11},
        {QStringLiteral("ReceiptTAXID"), 500, PrintSource::Box, 12},
        {QStringLiteral("ReceiptPaymentTerm"), 500, PrintSource::Box, 10},
        {QStringLiteral("InvoiceNo"), 500, PrintSource::Box, 13},
        {QStringLiteral("Total"), 500, PrintSource::Box, 6},
        {QStringLiteral("VAT"), 500, PrintSource::Box, 7},
        {QStringLiteral("TotalVAT"), 500, PrintSource::Box, 8},
        {QStringLiteral("ThaiTotal"), 500, PrintSource::AmountInWords, 8},
        {QStringLiteral("ReceiptSale"), 500, PrintSource::Box, 18},
        {QStringLiteral("SalePercen"), 500, PrintSource::Box, 17},
        {QStringLiteral("ReceiptCustTaxID"), 13, PrintSource::Box, 19},
        {QStringLiteral("ReceiptCustBranch"), 250, PrintSource::Box, 20},
    });
    m.printKind = QStringLiteral("receipt");
    m.printWindow = []() -> PrintPreviewWindow& { return forms::Default<frmPrintReceipt>(); };
    m.copyPrinting = CopyPrinting::ThreeByKeptPaper;
    return m;
}

}  // namespace

frmReceipt::frmReceipt() : DocumentEditor(receipt()) {}
