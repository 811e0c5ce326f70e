/*
 * Describes the purchase order to the shared document editor as data: one function fills a
 * DocumentMembers record, and the constructor hands it to the DocumentEditor base. Box numbers
 * hold the record together. The columns list ties each box to a database column, the supplier pick
 * list writes into boxes by number, and the print fields read them by number. Renumbering a box
 * therefore means changing all three places, and the compiler will not notice a mismatch.
 */
#include "documents/quotations/frmPurchaseOrder.h"

#include "documents/printing/frmPrintPurchaseOrder.h"
#include "platform/forms/FormRegistry.h"

using namespace Qt::StringLiterals;

// Starts from a default DocumentMembers and sets what this kind needs, so a setting that is not
// named keeps its default. The quotation sets gridWidth, customerSql, itemHistory and
// vatTypedAfterEdit, which are left alone here.
DocumentMembers purchaseOrderMembers()
{
    DocumentMembers m;
    m.windowName = QStringLiteral("frmPurchaseOrder");
    m.designCaption = QStringLiteral("ใบสั่งซื้อ");
    m.title = QStringLiteral(" ใบสั่งซื้อสินค้า - Purchase Order");
    m.lineFrameName = QStringLiteral("Frame2");
    // The controller asks for the required boxes in box order: number,
    // address, name. The copy takes the date too; the use-sign box follows
    // the signer's name afterwards.
    using P = DocumentPart;
    // Boxes run from 0 to 22 without a gap. The number in copied is a separate sequence, 1 to 21,
    // each used once, and it does not follow box order near the end: USE_VAT is 15 in box 17, the
    // signer's name 16 in box 15, PurchaseOrderSale 18 in box 20 and SalePercen 19 in box 19. The
    // order number and the use-sign box have no copied entry. Designated initializers must keep
    // the order in which the struct declares its fields, so a new attribute cannot be put just
    // anywhere in an entry.
    m.columns = {
        {.column = u"PurchaseOrderAttn"_s, .box = 0, .part = P::Attention, .selectOnFocus = true,
         .copied = {u"PurchaseOrderAttn"_s, 1}},
        {.column = u"PurchaseOrderNo"_s, .box = 1, .part = P::Number, .caption = u"เลขที่ใบสั่งซื้อ"_s,
         .required = true, .labelCode = u"10004"_s},
        {.column = u"PurchaseOrderPaymentTerm"_s, .box = 2, .part = P::PaymentTerm, .selectOnFocus = true,
         .copied = {u"PurchaseOrderPaymentTerm"_s, 2}},
        {.column = u"PurchaseOrderDate"_s, .box = 3, .part = P::Date, .caption = u"วันที่สั่งซื้อ"_s,
         .copied = {u"PurchaseOrderDate"_s, 3}},
        {.column = u"PurchaseOrderAddress"_s, .box = 4, .part = P::Address, .required = true, .labelCode = u"10004"_s,
         .selectOnFocus = true, .copied = {u"PurchaseOrderAddress"_s, 4}},
        {.column = u"PurchaseOrderPhone"_s, .box = 5, .part = P::Phone, .selectOnFocus = true,
         .copied = {u"PurchaseOrderPhone"_s, 5}},
        {.column = u"PurchaseOrderFax"_s, .box = 6, .part = P::Fax, .selectOnFocus = true,
         .copied = {u"PurchaseOrderFax"_s, 6}},
        {.column = u"PurchaseOrderComment"_s, .box = 7, .part = P::Comment, .selectOnFocus = true,
         .copied = {u"PurchaseOrderComment"_s, 7}},
        {.column = u"PurchaseOrderName"_s, .box = 8, .part = P::Name, .caption = u"ชื่อผู้ขาย"_s, .required = true,
         .labelCode = u"10004"_s, .selectOnFocus = true, .copied = {u"PurchaseOrderName"_s, 8}},
        {.column = u"PurchaseOrderContactName"_s, .box = 9, .part = P::Contact, .caption = u"ผู้สั่งซื้อ"_s,
         .selectOnFocus = true, .copied = {u"PurchaseOrderContactName"_s, 9}},
        {.column = u"PurchaseOrderGrandTotal"_s, .box = 10, .part = P::GrandTotal,
         .copied = {u"PurchaseOrderGrandTotal"_s, 10}},
        {.column = u"PurchaseOrderVAT"_s, .box = 11, .part = P::Vat, .copied = {u"PurchaseOrderVAT"_s, 11}},
        {.column = u"PurchaseOrderNetTotal"_s, .box = 12, .part = P::NetTotal,
         .copied = {u"PurchaseOrderNetTotal"_s, 12}},
        {.column = u"PurchaseOrderTaxID"_s, .box = 13, .part = P::SellerTaxId, .copied = {u"PurchaseOrderTaxID"_s, 13}},
        {.column = u"PurchaseOrderEmail"_s, .box = 14, .part = P::Email, .selectOnFocus = true,
         .copied = {u"PurchaseOrderEmail"_s, 14}},
        {.column = u"PurchaseOrderSignName"_s, .box = 15, .part = P::Signer, .caption = u"ชื่อผู้มีอำนาจลงนาม"_s,
         .copied = {u"PurchaseOrderSignName"_s, 16}},
        {.column = u"PurchaseOrderUseSign"_s, .box = 16, .part = P::UseSign, .caption = u"ใส่ผู้มีอำนาจลงนาม"_s},
        {.column = u"USE_VAT"_s, .box = 17, .part = P::UseVat, .copied = {u"USE_VAT"_s, 15}},
        {.column = u"VAT_RATE"_s, .box = 18, .part = P::VatRate, .copied = {u"VAT_RATE"_s, 17}},
        {.column = u"SalePercen"_s, .box = 19, .part = P::DiscountPercent, .copied = {u"SalePercen"_s, 19}},
        {.column = u"PurchaseOrderSale"_s, .box = 20, .part = P::DiscountAmount,
         .copied = {u"PurchaseOrderSale"_s, 18}},
        {.column = u"PurchaseOrderCustTaxID"_s, .box = 21, .part = P::BuyerTaxId, .selectOnFocus = true,
         .copied = {u"PurchaseOrderCustTaxID"_s, 20}},
        {.column = u"PurchaseOrderCustBranch"_s, .box = 22, .part = P::BuyerBranch, .selectOnFocus = true,
         .copied = {u"PurchaseOrderCustBranch"_s, 21}},
    };
    m.headerTable = QStringLiteral("PurchaseOrder");
    m.numberColumn = QStringLiteral("PurchaseOrderNo");
    // The FROM and ORDER BY texts are fragments of a longer statement; the spaces at both ends
    // keep their words from running into whatever they are joined to.
    m.fromText = QStringLiteral("  FROM PurchaseOrder ");
    m.orderText = QStringLiteral("  ORDER BY PurchaseOrderID, PurchaseOrderNo ");
    m.lineTable = QStringLiteral("ItemPurchaseOrder");
    // Lines carry the order's number under the same column name as the header table, so the number
    // is what links the two.
    m.lineNumberColumn = QStringLiteral("PurchaseOrderNo");
    m.prefixColumn = QStringLiteral("COMPANY_PURCHASEORDER_PREFIX");
    m.buyerFrameCaption = QStringLiteral("ข้อมูลผู้ขายสินค้า");
    m.addCaption = QStringLiteral("เพิ่มข้อมูล");
    m.editCaption = QStringLiteral("แก้ไขข้อมูล");
    m.deleteCaption = QStringLiteral("ลบข้อมูล");
    m.headerPageCaption = QStringLiteral("ข้อมูลหลัก");
    m.linesPageCaption = QStringLiteral("รายการสั่งซื้อ");
    // The wide and narrow name widths are 240 apart (3370 and 3130), the same gap as in the
    // quotation (3190 and 2950).
    m.wideNameWidth = 3370;
    m.narrowNameWidth = 3130;
    m.amountWidth = 1200;
    m.nameHeaderLeft = true;

    // Each target pairs a box with a zero-based column of the SELECT: {8, 1} puts NAME into box 8,
    // and {0, 6} puts CONTACT into the attention box. SUPPLIER_NO, column 0, goes into no box. The
    // supplier's tax ID and branch go to boxes 21 and 22, the buyer parts, and not to box 13. The
    // header lists its nine columns in the order of the SELECT, so adding or moving a column means
    // changing the header, the SELECT and the targets together.
    m.pickLists = {
        {.button = 8,
         .title = QStringLiteral("ข้อมูลรายชื่อผู้ขายสินค้า"),
         .header = QStringLiteral("  รหัส Supplier:800,ชื่อ Supplier:4760,ที่อยู่:1,เบอร์โทร:1,โทรสาร:1, email:1, "
                                  "Contact:1, TaxID:1,สาขา:1"),
         .idColumn = QStringLiteral("SUPPLIER_NO"),
         .nameColumn = QStringLiteral("NAME"),
         .sql = QStringLiteral("SELECT SUPPLIER_NO ,  NAME , ADDRESS,TELNO ,FAX , EMAIL, CONTACT, TAXID,  "
                               "SUPPLIER_BRANCH FROM SUPPLIER ORDER BY SUPPLIER_NO"),
         .targets = {{8, 1}, {4, 2}, {5, 3}, {6, 4}, {14, 5}, {0, 6}, {21, 7}, {22, 8}}},
    };
    // The orderer is the company's contact; the signer block.
    m.kindOfSaleCombo = false;
    m.contactListTitle = QStringLiteral("ข้อมูลรายชื่อผู้สั่งซื้อ");
    m.signerFrame = true;
    m.signerListTitle = QStringLiteral("ข้อมูลรายชื่อผู้มีอำนาจลงนาม");

    m.import = DocumentImport::CopyEarlierInvoice;
    m.copyCaption = QStringLiteral("นำเข้าจากใบสั่งซื้อเลขที่");
    m.copiesLinesInNumericOrder = true;

    // The copy number first; no title (the layout prints its own, so the
    // kind has no printKind).
    m.printFields = {{QStringLiteral("Copy"), 500, PrintSource::Copy}};
    // Kept in a local so that begin and end in the insert below come from the same vector; two
    // separate calls could give iterators of two different vectors.
    const std::vector<PrintField> items = itemPrintFields();
    m.printFields.insert(m.printFields.end(), items.begin(), items.end());
    // Most entries name the box they read. The signer's name has two numbers: box 15 is the text
    // and box 16, the use-sign box, is the flag it depends on. Box 12 is used twice, as the figure
    // TotalVAT and as the amount in words ThaiTotal. The e-mail, USE_VAT and VAT_RATE boxes (14,
    // 17, 18) are not passed to the layout.
    m.printFields.insert(m.printFields.end(), {
        {QStringLiteral("PurchaseOrderAttn"), 500, PrintSource::Box, 0},
        {QStringLiteral("PurchaseOrderNo"), 500, PrintSource::Box, 1},
        {QStringLiteral("PurchaseOrderTaxID"), 500, PrintSource::Box, 13},
        {QStringLiteral("PurchaseOrderPaymentTerm"), 500, PrintSource::Box, 2},
        {QStringLiteral("PurchaseOrderDate"), 500, PrintSource::Box, 3},
        {QStringLiteral("PurchaseOrderName"), 200, PrintSource::Box, 8},
        {QStringLiteral("PurchaseOrderAddress"), 500, PrintSource::Box, 4},
        {QStringLiteral("PurchaseOrderPhone"), 100, PrintSource::Box, 5},
        {QStringLiteral("PurchaseOrderFax"), 100, PrintSource::Box, 6},
        {QStringLiteral("PurchaseOrderComment"), 500, PrintSource::BoxTrimmed, 7},
        {QStringLiteral("PurchaseOrderContactName"), 500, PrintSource::Box, 9},
        {QStringLiteral("PurchaseOrderSignName"), 500, PrintSource::BoxWhenFlagged, 15, 16},
        {QStringLiteral("Total"), 500, PrintSource::Box, 10},
        {QStringLiteral("VAT"), 500, PrintSource::Box, 11},
        {QStringLiteral("TotalVAT"), 500, PrintSource::Box, 12},
        {QStringLiteral("ThaiTotal"), 500, PrintSource::AmountInWords, 12},
        {QStringLiteral("PurchaseOrderSale"), 500, PrintSource::Box, 20},
        {QStringLiteral("SalePercen"), 500, PrintSource::Box, 19},
        {QStringLiteral("PurchaseOrderCustTaxID"), 13, PrintSource::Box, 21},
        {QStringLiteral("PurchaseOrderCustBranch"), 250, PrintSource::Box, 22},
    });
    // The print window is looked up when the lambda is called, not while the record is built. The
    // explicit reference return type matters: a deduced one would drop the reference and return by
    // value.
    m.printWindow = []() -> PrintPreviewWindow& { return forms::Default<frmPrintPurchaseOrder>(); };
    m.copyPrinting = CopyPrinting::TwoByCompanyPaper;
    m.vatCaptionObject = QStringLiteral("TextVatCaption");
    return m;
}

// The record has to be complete before the base is constructed, which is why a free function
// builds it; a non-static method could not be called at this point.
frmPurchaseOrder::frmPurchaseOrder() : DocumentEditor(purchaseOrderMembers()) {}
