/*
 * Describes the quotation to the shared document editor in the same way as the purchase order:
 * quotationMembers fills a DocumentMembers record and the constructor passes it to the base.
 * Columns and print fields refer to each other through box numbers alone, so both lists must
 * change together when a box moves. The box numbers belong to this kind only: box 8 is the grand
 * total here but the supplier's name in the purchase order, so entries cannot be carried over
 * unchanged.
 */
#include "documents/quotations/frmQuotation.h"

#include "documents/printing/frmPrintQuotation.h"
#include "platform/forms/FormRegistry.h"

using namespace Qt::StringLiterals;

// Returns a fresh record by value on each call, so a change made to one copy does not reach a
// window built from another.
DocumentMembers quotationMembers()
{
    DocumentMembers m;
    m.windowName = QStringLiteral("frmQuotation");
    m.designCaption = QStringLiteral("ใบเสนอราคา");
    m.title = QStringLiteral(" ใบเสนอราคา - Quotation");
    m.lineFrameName = QStringLiteral("Frame2");
    // The copy takes everything but the number and the date; the use-sign
    // box follows the signer's name afterwards.
    using P = DocumentPart;
    // Boxes run from 0 to 21. Four are required, each with a label code of its own: number, date,
    // name and contact. From box 2 on, the number in copied is the box number less one, so the
    // name in box 2 is 1 and the branch in box 21 is 20. A box inserted in the middle shifts both
    // sequences, and the box numbers in the print fields below as well. Unlike in the purchase
    // order, the use-sign box has its own copied entry, 12, just before the signer's name at 13.
    m.columns = {
        {.column = u"QuotationNo"_s, .box = 0, .part = P::Number, .caption = u"เลขที่ใบเสนอราคา"_s, .required = true,
         .labelCode = u"11061"_s},
        {.column = u"QuotationDate"_s, .box = 1, .part = P::Date, .caption = u"วันที่เสนอราคา"_s, .required = true,
         .labelCode = u"11063"_s},
        {.column = u"QuotationName"_s, .box = 2, .part = P::Name, .caption = u"ชื่อผู้ซื้อ"_s, .required = true,
         .labelCode = u"11060"_s, .selectOnFocus = true, .copied = {u"QuotationName"_s, 1}},
        {.column = u"QuotationAddress"_s, .box = 3, .part = P::Address, .selectOnFocus = true,
         .copied = {u"QuotationAddress"_s, 2}},
        {.column = u"QuotationPhone"_s, .box = 4, .part = P::Phone, .selectOnFocus = true,
         .copied = {u"QuotationPhone"_s, 3}},
        {.column = u"QuotationFax"_s, .box = 5, .part = P::Fax, .selectOnFocus = true,
         .copied = {u"QuotationFax"_s, 4}},
        {.column = u"QuotationValidity"_s, .box = 6, .part = P::Validity, .caption = u"กำหนดยืนราคา"_s,
         .selectOnFocus = true, .copied = {u"QuotationValidity"_s, 5}},
        {.column = u"QuotationContactName"_s, .box = 7, .part = P::Contact, .caption = u"ผู้ติดต่อ"_s, .required = true,
         .labelCode = u"11062"_s, .selectOnFocus = true, .copied = {u"QuotationContactName"_s, 6}},
        {.column = u"QuotationGrandTotal"_s, .box = 8, .part = P::GrandTotal, .copied = {u"QuotationGrandTotal"_s, 7}},
        {.column = u"QuotationVAT"_s, .box = 9, .part = P::Vat, .copied = {u"QuotationVAT"_s, 8}},
        {.column = u"QuotationNetTotal"_s, .box = 10, .part = P::NetTotal, .copied = {u"QuotationNetTotal"_s, 9}},
        {.column = u"QuotationComment"_s, .box = 11, .part = P::Comment, .copied = {u"QuotationComment"_s, 10}},
        {.column = u"type"_s, .box = 12, .part = P::Type, .copied = {u"Type"_s, 11}},
        {.column = u"QuotationUseSign"_s, .box = 13, .part = P::UseSign, .caption = u"ใส่ชื่อผู้เสนอราคา"_s,
         .copied = {u"QuotationUseSign"_s, 12}},
        {.column = u"QuotationSignName"_s, .box = 14, .part = P::Signer, .caption = u"ชื่อผู้เสนอราคา"_s,
         .copied = {u"QuotationSignName"_s, 13}},
        {.column = u"USE_VAT"_s, .box = 15, .part = P::UseVat, .copied = {u"USE_VAT"_s, 14}},
        {.column = u"VAT_RATE"_s, .box = 16, .part = P::VatRate, .copied = {u"VAT_RATE"_s, 15}},
        {.column = u"QuotationPaymentTerm"_s, .box = 17, .part = P::PaymentTerm,
         .copied = {u"QuotationPaymentTerm"_s, 16}},
        {.column = u"QuotationSale"_s, .box = 18, .part = P::DiscountAmount, .copied = {u"QuotationSale"_s, 17}},
        {.column = u"SalePercen"_s, .box = 19, .part = P::DiscountPercent, .copied = {u"SalePercen"_s, 18}},
        {.column = u"QuotationCustTaxID"_s, .box = 20, .part = P::BuyerTaxId, .selectOnFocus = true,
         .copied = {u"QuotationCustTaxID"_s, 19}},
        {.column = u"QuotationCustBranch"_s, .box = 21, .part = P::BuyerBranch, .selectOnFocus = true,
         .copied = {u"QuotationCustBranch"_s, 20}},
    };
    m.headerTable = QStringLiteral("Quotation");
    m.numberColumn = QStringLiteral("QuotationNo");
    m.fromText = QStringLiteral("  FROM Quotation ");
    // Sorts by the number alone, whereas the purchase order sorts by its ID first.
    m.orderText = QStringLiteral("  ORDER BY QuotationNo ");
    m.lineTable = QStringLiteral("Item");
    m.lineNumberColumn = QStringLiteral("QuotationNo");
    m.prefixColumn = QStringLiteral("COMPANY_QUOTATION_PREFIX");
    m.buyerFrameCaption = QStringLiteral("ข้อมูลผู้ซื้อ");
    m.addCaption = QStringLiteral("เพิ่มข้อมูล");
    m.editCaption = QStringLiteral("แก้ไขข้อมูล");
    m.deleteCaption = QStringLiteral("ลบข้อมูล");
    m.wideNameWidth = 3190;
    m.narrowNameWidth = 2950;
    m.gridWidth = 8655;
    // Unlike the purchase order's supplier list, this query comes without a table of target boxes,
    // so nothing in this record says which column fills which box. Check the code that reads the
    // seven columns before reordering or removing one.
    m.customerSql = QStringLiteral(
        "SELECT CUSTOMER_NO ,  NAME , ADDRESS,TELNO ,FAX, CUST_TAXID, CUST_BRANCH  FROM CUSTOMER ORDER BY CUSTOMER_NO");
    m.import = DocumentImport::CopyEarlierInvoice;

    // This assignment replaces the whole list, so it must stay ahead of the insert that appends
    // the header fields. No copy-number field is put in front, as the purchase order does.
    m.printFields = itemPrintFields();
    // Box 14 supplies the signer's name and box 13 is the flag it depends on; in the purchase
    // order the flag has the higher number. Box 10 gives both the figure TotalVAT and its wording
    // ThaiTotal, so the two agree. The type, USE_VAT and VAT_RATE boxes (12, 15, 16) are not
    // passed to the layout.
    m.printFields.insert(m.printFields.end(), {
        {QStringLiteral("QuotationNo"), 500, PrintSource::Box, 0},
        {QStringLiteral("QuotationDate"), 500, PrintSource::Box, 1},
        {QStringLiteral("QuotationName"), 200, PrintSource::Box, 2},
        {QStringLiteral("QuotationAddress"), 500, PrintSource::Box, 3},
        {QStringLiteral("QuotationPhone"), 100, PrintSource::Box, 4},
        {QStringLiteral("QuotationFax"), 100, PrintSource::Box, 5},
        {QStringLiteral("QuotationValidity"), 100, PrintSource::Box, 6},
        {QStringLiteral("QuotationContactName"), 100, PrintSource::Box, 7},
        {QStringLiteral("QuotationComment"), 500, PrintSource::BoxTrimmed, 11},
        {QStringLiteral("QuotationSignName"), 500, PrintSource::BoxWhenFlagged, 14, 13},
        {QStringLiteral("QuotationPaymentTerm"), 500, PrintSource::Box, 17},
        {QStringLiteral("Total"), 500, PrintSource::Box, 8},
        {QStringLiteral("VAT"), 500, PrintSource::Box, 9},
        {QStringLiteral("TotalVAT"), 500, PrintSource::Box, 10},
        {QStringLiteral("ThaiTotal"), 500, PrintSource::AmountInWords, 10},
        {QStringLiteral("QuotationSale"), 500, PrintSource::Box, 18},
        {QStringLiteral("SalePercen"), 500, PrintSource::Box, 19},
        {QStringLiteral("QuotationCustTaxID"), 13, PrintSource::Box, 20},
        {QStringLiteral("QuotationCustBranch"), 250, PrintSource::Box, 21},
    });
    // Deferred like the purchase order's: building this record does not touch the print window,
    // and the caller gets a reference to it as its base type.
    m.printWindow = []() -> PrintPreviewWindow& { return forms::Default<frmPrintQuotation>(); };

    m.kindOfSaleCombo = false;
    m.signerFrame = true;
    m.contactListTitle = QStringLiteral("ข้อมูลรายชื่อพนักงาน");
    m.signerListTitle = QStringLiteral("ข้อมูลรายชื่อผู้มีอำนาจลงนาม");
    // This setting and the next are switched on for quotations only; the purchase order leaves
    // both at their defaults.
    m.itemHistory = true;
    m.vatTypedAfterEdit = true;
    m.copyCaption = QStringLiteral("นำเข้าจากใบเสนอราคาเลขที่");
    m.copiesLinesInNumericOrder = true;
    // One set here, against the purchase order's TwoByCompanyPaper, which fits the absence of a
    // copy-number field in the list above.
    m.copyPrinting = CopyPrinting::OneSet;
    m.vatCaptionObject = QStringLiteral("TextVatCaption");
    m.headerPageCaption = QStringLiteral("ข้อมูลหลัก");
    m.linesPageCaption = QStringLiteral("รายการเสนอราคา");
    return m;
}

// The temporary record lives until the base constructor has returned, so the base can read it
// throughout its own construction.
frmQuotation::frmQuotation() : DocumentEditor(quotationMembers()) {}
