#include "documents/frmInvoice.h"

#include "core/globals/sysGlobal.h"
#include "documents/printing/frmPrintInvoice.h"
#include "platform/forms/FormRegistry.h"

using namespace Qt::StringLiterals;

DocumentMembers invoiceMembers()
{
    DocumentMembers m;
    m.windowName = QStringLiteral("frmInvoice");
    m.designCaption = QStringLiteral("ใบแจ้งหนี้");
    m.title = QStringLiteral(" ใบแจ้งหนี้ - Invoice");
    m.lineFrameName = QStringLiteral("Frame5");
    // The copy's steps: the VAT rate before the VAT flag, the discount amount
    // before its percent.
    using P = DocumentPart;
    m.columns = {
        {.column = u"InvoiceNo"_s, .box = 0, .part = P::Number, .caption = u"เลขที่ใบแจ้งหนี้"_s, .required = true,
         .labelCode = u"10004"_s},
        {.column = u"InvoicePaymentTerm"_s, .box = 1, .part = P::PaymentTerm, .selectOnFocus = true,
         .copied = {u"InvoicePaymentTerm"_s, 1}},
        {.column = u"InvoicePONO"_s, .box = 2, .part = P::PoReference, .caption = u"อ้างถึงใบสั่งซื้อเลขที่"_s,
         .selectOnFocus = true, .copied = {u"InvoicePONO"_s, 2}},
        {.column = u"InvoiceDate"_s, .box = 3, .part = P::Date, .caption = u"วันที่ออกใบแจ้งหนี้"_s},
        {.column = u"InvoiceTaxID"_s, .box = 4, .part = P::SellerTaxId, .required = true, .labelCode = u"10004"_s,
         .copied = {u"InvoiceTaxID"_s, 3}},
        {.column = u"InvoiceName"_s, .box = 5, .part = P::Name, .caption = u"ชื่อผู้ซื้อ"_s, .required = true,
         .labelCode = u"10004"_s, .emptyRefusal = u"กรุณาใส่ชื่อผู้ซื้อ"_s, .copied = {u"InvoiceName"_s, 4}},
        {.column = u"InvoiceAddress"_s, .box = 6, .part = P::Address, .required = true, .labelCode = u"10004"_s,
         .emptyRefusal = u"กรุณาใส่ที่อยู่ผู้ซื้อ"_s, .selectOnFocus = true, .copied = {u"InvoiceAddress"_s, 5}},
        {.column = u"InvoicePhone"_s, .box = 7, .part = P::Phone, .selectOnFocus = true,
         .copied = {u"InvoicePhone"_s, 6}},
        {.column = u"InvoiceFAX"_s, .box = 8, .part = P::Fax, .selectOnFocus = true, .copied = {u"InvoiceFAX"_s, 7}},
        {.column = u"InvoiceGrandTotal"_s, .box = 9, .part = P::GrandTotal, .copied = {u"InvoiceGrandTotal"_s, 8}},
        {.column = u"InvoiceVAT"_s, .box = 10, .part = P::Vat, .copied = {u"InvoiceVAT"_s, 9}},
        {.column = u"InvoiceNetTotal"_s, .box = 11, .part = P::NetTotal, .copied = {u"InvoiceNetTotal"_s, 10}},
        {.column = u"InvoiceComment"_s, .box = 12, .part = P::Comment, .selectOnFocus = true,
         .copied = {u"InvoiceComment"_s, 11}},
        {.column = u"type"_s, .box = 13, .part = P::Type, .copied = {u"Type"_s, 12}},
        {.column = u"USE_VAT"_s, .box = 14, .part = P::UseVat, .copied = {u"USE_VAT"_s, 14}},
        {.column = u"VAT_RATE"_s, .box = 15, .part = P::VatRate, .copied = {u"VAT_RATE"_s, 13}},
        {.column = u"InvoiceSale"_s, .box = 16, .part = P::DiscountAmount, .copied = {u"InvoiceSale"_s, 15}},
        {.column = u"SalePercen"_s, .box = 17, .part = P::DiscountPercent, .copied = {u"SalePercen"_s, 16}},
        {.column = u"InvoiceCustTaxID"_s, .box = 18, .part = P::BuyerTaxId, .selectOnFocus = true,
         .copied = {u"InvoiceCustTaxID"_s, 17}},
        {.column = u"InvoiceCustBranch"_s, .box = 19, .part = P::BuyerBranch, .selectOnFocus = true,
         .copied = {u"InvoiceCustBranch"_s, 18}},
    };
    m.headerTable = QStringLiteral("Invoice");
    m.numberColumn = QStringLiteral("InvoiceNo");
    m.fromText = QStringLiteral("  FROM Invoice ");
    m.orderText = QStringLiteral("  ORDER BY InvoiceId, InvoiceNo ");
    m.printGlobal = &gPrintInvoiceId;
    m.lineTable = QStringLiteral("ItemInvoice");
    m.lineNumberColumn = QStringLiteral("InvoiceNo");
    m.prefixColumn = QStringLiteral("COMPANY_INVOICE_PREFIX");
    m.typeFrameCaption = QStringLiteral("ประเภทของใบแจ้งหนี้");
    m.buyerFrameCaption = QStringLiteral("ข้อมูลผู้ซื้อ");
    m.addCaption = QStringLiteral("เพิ่มข้อมูล");
    m.editCaption = QStringLiteral("แก้ไขข้อมูล");
    m.deleteCaption = QStringLiteral("ลบข้อมูล");
    m.customerSql = QStringLiteral(
        "SELECT CUSTOMER_NO ,  NAME , ADDRESS,TELNO ,FAX, CUST_TAXID, CUST_BRANCH FROM CUSTOMER ORDER BY CUSTOMER_NO");
    m.import = DocumentImport::CopyEarlierInvoice;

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

frmInvoice::frmInvoice() : DocumentEditor(invoiceMembers()) {}
