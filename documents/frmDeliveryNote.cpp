#include "documents/frmDeliveryNote.h"

#include "core/globals/sysGlobal.h"
#include "documents/printing/frmPrintDeliveryOrder.h"
#include "platform/forms/FormRegistry.h"

using namespace Qt::StringLiterals;

DocumentMembers deliveryNoteMembers()
{
    DocumentMembers m;
    m.windowName = QStringLiteral("frmDeliveryNote");
    m.designCaption = QStringLiteral("ใบส่งของ");
    m.title = QStringLiteral(" ใบส่งของ - Delivery Note");
    m.lineFrameName = QStringLiteral("Frame2");
    // The controller's required check stands in for the window's own
    // checks of name and address. The import fills by its steps; the date
    // box gets today's date. The discount is the invoice's (its percent
    // before its amount), so the delivery note totals as the invoice does.
    using P = DocumentPart;
    m.columns = {
        {.column = u"DeliveryOrderNo"_s, .box = 0, .part = P::Number, .caption = u"เลขที่ใบส่งของ"_s, .required = true,
         .labelCode = u"10004"_s},
        {.column = u"DeliveryOrderRef"_s, .box = 1, .part = P::PoReference, .caption = u"อ้างถึงใบสั่งซื้อเลขที่"_s,
         .selectOnFocus = true},
        {.column = u"DeliveryOrderDate"_s, .box = 2, .part = P::Date, .caption = u"วันที่ออกใบส่งของ"_s,
         .imported = {u"InvoiceDate"_s, 5}},
        {.column = u"DeliveryOrderAddress"_s, .box = 3, .part = P::Address, .required = true, .labelCode = u"10005"_s,
         .selectOnFocus = true, .imported = {u"InvoiceAddress"_s, 2}},
        {.column = u"DeliveryOrderPhone"_s, .box = 4, .part = P::Phone, .selectOnFocus = true,
         .imported = {u"InvoicePhone"_s, 3}},
        {.column = u"DeliveryOrderFax"_s, .box = 5, .part = P::Fax, .selectOnFocus = true,
         .imported = {u"InvoiceFAX"_s, 6}},
        {.column = u"DeliveryOrderComment"_s, .box = 6, .part = P::Comment, .selectOnFocus = true,
         .imported = {u"InvoiceComment"_s, 7}},
        {.column = u"DeliveryOrderName"_s, .box = 7, .part = P::Name, .caption = u"ชื่อผู้ซื้อ"_s, .required = true,
         .labelCode = u"10004"_s, .imported = {u"InvoiceName"_s, 1}},
        {.column = u"DeliveryOrderGrandTotal"_s, .box = 8, .part = P::GrandTotal},
        {.column = u"DeliveryOrderVAT"_s, .box = 9, .part = P::Vat},
        {.column = u"DeliveryOrderNetTotal"_s, .box = 10, .part = P::NetTotal},
        {.column = u"DeliveryOrderTaxID"_s, .box = 11, .part = P::SellerTaxId, .imported = {u"InvoiceTaxID"_s, 4}},
        {.column = u"type"_s, .box = 12, .part = P::Type, .imported = {u"Type"_s, 8}},
        {.column = u"InvoiceNo"_s, .box = 13, .part = P::SourceInvoice},
        {.column = u"USE_VAT"_s, .box = 14, .part = P::UseVat},
        {.column = u"VAT_RATE"_s, .box = 15, .part = P::VatRate},
        {.column = u"DeliveryOrderSale"_s, .box = 16, .part = P::DiscountAmount, .imported = {u"InvoiceSale"_s, 10}},
        {.column = u"SalePercen"_s, .box = 17, .part = P::DiscountPercent, .imported = {u"SalePercen"_s, 9}},
        {.column = u"DeliveryCustTaxID"_s, .box = 18, .part = P::BuyerTaxId, .selectOnFocus = true,
         .imported = {u"InvoiceCustTaxID"_s, 11}},
        {.column = u"DeliveryCustBranch"_s, .box = 19, .part = P::BuyerBranch, .selectOnFocus = true,
         .imported = {u"InvoiceCustBranch"_s, 12}},
    };
    m.headerTable = QStringLiteral("DeliveryOrder");
    m.numberColumn = QStringLiteral("DeliveryOrderNo");
    m.fromText = QStringLiteral("  FROM DeliveryOrder ");
    m.orderText = QStringLiteral("  ORDER BY DeliveryOrderID, DeliveryOrderNo ");
    m.printGlobal = &gPrintDeliveryOrderId;
    m.lineTable = QStringLiteral("ItemDeliveryOrder");
    m.lineNumberColumn = QStringLiteral("DeliveryOrderNo");
    m.prefixColumn = QStringLiteral("COMPANY_DeliveryNote_PREFIX");
    m.checksBuyerTaxId = true;
    m.typeFrameCaption = QStringLiteral("ประเภทของใบส่งของ");
    m.buyerFrameCaption = QStringLiteral("ข้อมูลผู้ซื้อ");
    m.addCaption = QStringLiteral("เพิ่ม");
    m.editCaption = QStringLiteral("แก้ไข");
    m.deleteCaption = QStringLiteral("ลบ");
    m.wideNameWidth = 3800;
    m.narrowNameWidth = 3560;
    m.gridWidth = 9255;
    m.customerSql = QStringLiteral(
        "SELECT CUSTOMER_NO ,  NAME , ADDRESS,TELNO ,FAX , CUST_TAXID, CUST_BRANCH  FROM CUSTOMER ORDER BY CUSTOMER_NO");
    m.import = DocumentImport::FromInvoice;
    m.invoiceListHeader = QStringLiteral("  เลขที่:800,เลขที่ใบแจ้งหนี้:1500,ชื่อลูกค้า:3260");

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

frmDeliveryNote::frmDeliveryNote() : DocumentEditor(deliveryNoteMembers()) {}
