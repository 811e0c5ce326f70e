/*
 * Describes the receipt window as data: the columns and their boxes, the tables, the invoice
 * import, the captions and the print layout. The constructor builds this description once and
 * hands it to DocumentEditor, which does the work. Box numbers hold the parts together: the column
 * table gives each column its box, and the print fields read from boxes by the same numbers, so a
 * box renumbered in one place must be renumbered in the other.
 */
#include "documents/frmReceipt.h"

#include "core/globals/sysGlobal.h"
#include "documents/printing/frmPrintReceipt.h"
#include "platform/forms/FormRegistry.h"

using namespace Qt::StringLiterals;

// Builds a new value on each call and keeps nothing between calls, apart from the address of one
// global text.
DocumentMembers receiptMembers()
{
    DocumentMembers m;
    m.windowName = QStringLiteral("frmReceipt");
    m.designCaption = QStringLiteral("ใบกำกับภาษี");
    m.title = QStringLiteral(" ใบเสร็จรับเงิน - Receipt");
    m.lineFrameName = QStringLiteral("Frame2");
    // The import fills by its steps; the date box gets today's date.
    using P = DocumentPart;
    // The import pair names an invoice column and its step. The steps run from 1 to 14 without
    // repeats and not in row order: name is step 1, date step 5, comment step 9. Rows without a
    // pair, such as the number and the totals, take nothing from the invoice this way.
    m.columns = {
        {.column = u"ReceiptNo"_s, .box = 0, .part = P::Number, .caption = u"เลขที่ใบเสร็จรับเงิน"_s, .required = true,
         .labelCode = u"10004"_s},
        {.column = u"ReceiptDate"_s, .box = 1, .part = P::Date, .caption = u"วันที่ออกเอกสาร"_s,
         .imported = {u"InvoiceDate"_s, 5}},
        {.column = u"ReceiptName"_s, .box = 2, .part = P::Name, .caption = u"ชื่อผู้ซื้อ"_s, .required = true,
         .labelCode = u"10004"_s, .emptyRefusal = u"กรุณาใส่ชื่อผู้ซื้อ"_s, .imported = {u"InvoiceName"_s, 1}},
        {.column = u"ReceiptAddress"_s, .box = 3, .part = P::Address, .required = true, .labelCode = u"10005"_s,
         .emptyRefusal = u"กรุณากรอกที่อยู่"_s, .selectOnFocus = true, .imported = {u"InvoiceAddress"_s, 2}},
        {.column = u"ReceiptPhone"_s, .box = 4, .part = P::Phone, .selectOnFocus = true,
         .imported = {u"InvoicePhone"_s, 3}},
        {.column = u"ReceiptFax"_s, .box = 5, .part = P::Fax, .selectOnFocus = true, .imported = {u"InvoiceFAX"_s, 8}},
        {.column = u"ReceiptGrandTotal"_s, .box = 6, .part = P::GrandTotal},
        {.column = u"ReceiptVAT"_s, .box = 7, .part = P::Vat},
        {.column = u"ReceiptNetTotal"_s, .box = 8, .part = P::NetTotal},
        {.column = u"ReceiptComment"_s, .box = 9, .part = P::Comment, .selectOnFocus = true,
         .imported = {u"InvoiceComment"_s, 9}},
        {.column = u"ReceiptPaymentTerm"_s, .box = 10, .part = P::PaymentTerm, .selectOnFocus = true,
         .imported = {u"InvoicePaymentTerm"_s, 6}},
        {.column = u"ReceiptPONO"_s, .box = 11, .part = P::PoReference, .caption = u"อ้างถึงใบสั่งซื้อเลขที่"_s,
         .selectOnFocus = true, .imported = {u"InvoicePONO"_s, 7}},
        {.column = u"ReceiptTaxID"_s, .box = 12, .part = P::SellerTaxId, .imported = {u"InvoiceTaxID"_s, 4}},
        {.column = u"InvoiceNo"_s, .box = 13, .part = P::SourceInvoice},
        {.column = u"type"_s, .box = 14, .part = P::Type, .imported = {u"Type"_s, 10}},
        {.column = u"USE_VAT"_s, .box = 15, .part = P::UseVat},
        {.column = u"VAT_RATE"_s, .box = 16, .part = P::VatRate},
        {.column = u"SalePercen"_s, .box = 17, .part = P::DiscountPercent, .imported = {u"SalePercen"_s, 11}},
        {.column = u"ReceiptSale"_s, .box = 18, .part = P::DiscountAmount, .imported = {u"InvoiceSale"_s, 12}},
        {.column = u"ReceiptCustTaxID"_s, .box = 19, .part = P::BuyerTaxId, .selectOnFocus = true,
         .imported = {u"InvoiceCustTaxID"_s, 13}},
        {.column = u"ReceiptCustBranch"_s, .box = 20, .part = P::BuyerBranch, .selectOnFocus = true,
         .imported = {u"InvoiceCustBranch"_s, 14}},
    };
    m.headerTable = QStringLiteral("Receipt");
    m.numberColumn = QStringLiteral("ReceiptNo");
    m.fromText = QStringLiteral("  FROM Receipt ");
    m.orderText = QStringLiteral("  ORDER BY ReceiptID, ReceiptNo ");
    // An address, not the text: the print choice makes its hidden receipt window first, sets this
    // global just before the window loads and empties it afterwards. A copy taken here would be
    // too early to hold the number.
    m.printGlobal = &gPrintReceiptId;
    m.lineTable = QStringLiteral("ItemReceipt");
    m.lineNumberColumn = QStringLiteral("ReceiptNo");
    m.prefixColumn = QStringLiteral("COMPANY_RECEIPT_PREFIX");
    m.checksBuyerTaxId = true;
    m.typeFrameCaption = QStringLiteral("ประเภทของใบเสร็จรับเงิน");
    m.buyerFrameCaption = QStringLiteral("ข้อมูลผู้ซื้อสินค้า");
    m.addCaption = QStringLiteral("เพิ่มข้อมูล");
    m.editCaption = QStringLiteral("แก้ไขข้อมูล");
    m.deleteCaption = QStringLiteral("ลบข้อมูล");
    m.customerSql = QStringLiteral(
        "SELECT CUSTOMER_NO ,  NAME , ADDRESS,TELNO ,FAX, CUST_TAXID, CUST_BRANCH FROM CUSTOMER ORDER BY CUSTOMER_NO");
    // Belongs with the import pairs in the column table, which name invoice columns; another
    // source would need other pairs.
    m.import = DocumentImport::FromInvoice;
    m.invoiceListHeader = QStringLiteral("  เลขที่:1,เลขที่ใบแจ้งหนี้:1500,ชื่อลูกค้า:3160");
    m.invoiceListNewestFirst = true;

    // The line fields open the list and the header fields are appended after them.
    m.printFields = linePrintFields(QStringLiteral("copy"));
    // The last figure in each row is a box number from the column table. TotalVAT and ThaiTotal
    // both read box 8, the net total, so the figure and its wording come from the same text. Boxes
    // 14 to 16, the type and the VAT settings, have no field of their own here.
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
    // The preview window is asked for when this function is called, not while the description is
    // built, so opening a receipt window does not fetch it.
    m.printWindow = []() -> PrintPreviewWindow& { return forms::Default<frmPrintReceipt>(); };
    m.copyPrinting = CopyPrinting::ThreeByKeptPaper;
    return m;
}

// The description is complete before the base class starts; the constructor adds nothing after it.
frmReceipt::frmReceipt() : DocumentEditor(receiptMembers()) {}
