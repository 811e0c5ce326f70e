#include "documents/quotations/frmPurchaseOrder.h"

#include "documents/printing/frmPrintPurchaseOrder.h"
#include "platform/forms/FormRegistry.h"

namespace {

DocumentMembers purchaseOrder()
{
    DocumentMembers m;
    m.windowName = QStringLiteral("frmPurchaseOrder");
    m.designCaption = QStringLiteral("ใบสั่งซื้อ");
    m.title = QStringLiteral(" ใบสั่งซื้อสินค้า - Purchase Order");
    m.lineFrameName = QStringLiteral("Frame2");
    m.boxCount = 23;
    m.boxes = {.number = 1, .paymentTerm = 2, .poReference = -1, .date = 3, .sellerTaxId = 13, .name = 8,
               .address = 4, .phone = 5, .fax = 6, .grandTotal = 10, .vat = 11, .netTotal = 12, .comment = 7,
               .sourceInvoice = -1, .type = -1, .useVat = 17, .vatRate = 18, .discountAmount = 20,
               .discountPercent = 19, .buyerTaxId = 21, .buyerBranch = 22, .contact = 9, .useSign = 16,
               .signer = 15, .attention = 0, .email = 14};
    m.headerTable = QStringLiteral("PurchaseOrder");
    m.numberColumn = QStringLiteral("PurchaseOrderNo");
    m.selectList = QStringLiteral(
        "  SELECT PurchaseOrderAttn, PurchaseOrderNo, PurchaseOrderPaymentTerm, PurchaseOrderDate, "
        "PurchaseOrderAddress , PurchaseOrderPhone, PurchaseOrderFax, PurchaseOrderComment, PurchaseOrderName, "
        "PurchaseOrderContactName, PurchaseOrderGrandTotal, PurchaseOrderVAT, PurchaseOrderNetTotal, "
        "PurchaseOrderTaxID, PurchaseOrderEmail,PurchaseOrderSignName,PurchaseOrderUseSign,USE_VAT,VAT_RATE,"
        "SalePercen,PurchaseOrderSale ,   PurchaseOrderCustTaxID, PurchaseOrderCustBranch  ");
    m.fromText = QStringLiteral("  FROM PurchaseOrder ");
    m.orderText = QStringLiteral("  ORDER BY PurchaseOrderID, PurchaseOrderNo ");
    m.lineTable = QStringLiteral("ItemPurchaseOrder");
    m.lineNumberColumn = QStringLiteral("PurchaseOrderNo");
    m.prefixColumn = QStringLiteral("COMPANY_PURCHASEORDER_PREFIX");
    // The controller asks for them in box order: number, address, name.
    m.requiredBoxes = {1, 8, 4};
    m.labelCodes = {{1, QStringLiteral("10004")}, {4, QStringLiteral("10004")}, {8, QStringLiteral("10004")}};
    m.numberCaption = QStringLiteral("เลขที่ใบสั่งซื้อ");
    m.dateCaption = QStringLiteral("วันที่สั่งซื้อ");
    m.buyerFrameCaption = QStringLiteral("ข้อมูลผู้ขายสินค้า");
    m.nameCaption = QStringLiteral("ชื่อผู้ขาย");
    m.addCaption = QStringLiteral("เพิ่มข้อมูล");
    m.editCaption = QStringLiteral("แก้ไขข้อมูล");
    m.deleteCaption = QStringLiteral("ลบข้อมูล");
    m.headerPageCaption = QStringLiteral("ข้อมูลหลัก");
    m.linesPageCaption = QStringLiteral("รายการสั่งซื้อ");
    m.wideNameWidth = 3370;
    m.narrowNameWidth = 3130;
    m.amountWidth = 1200;
    m.nameHeaderLeft = true;
    m.selectOnFocus = {0, 2, 4, 5, 6, 7, 8, 9, 14, 21, 22};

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
    m.contactCaption = QStringLiteral("ผู้สั่งซื้อ");
    m.contactListTitle = QStringLiteral("ข้อมูลรายชื่อผู้สั่งซื้อ");
    m.signerFrame = true;
    m.useSignCaption = QStringLiteral("ใส่ผู้มีอำนาจลงนาม");
    m.signerCaption = QStringLiteral("ชื่อผู้มีอำนาจลงนาม");
    m.signerListTitle = QStringLiteral("ข้อมูลรายชื่อผู้มีอำนาจลงนาม");

    m.import = DocumentImport::CopyEarlierInvoice;
    m.copyCaption = QStringLiteral("นำเข้าจากใบสั่งซื้อเลขที่");
    m.copiesLinesInNumericOrder = true;
    // In this order, the date included. The use-sign box follows the
    // signer's name afterwards.
    m.copiedColumns = {
        {QStringLiteral("PurchaseOrderAttn"), 0},        {QStringLiteral("PurchaseOrderPaymentTerm"), 2},
        {QStringLiteral("PurchaseOrderDate"), 3},        {QStringLiteral("PurchaseOrderAddress"), 4},
        {QStringLiteral("PurchaseOrderPhone"), 5},       {QStringLiteral("PurchaseOrderFax"), 6},
        {QStringLiteral("PurchaseOrderComment"), 7},     {QStringLiteral("PurchaseOrderName"), 8},
        {QStringLiteral("PurchaseOrderContactName"), 9}, {QStringLiteral("PurchaseOrderGrandTotal"), 10},
        {QStringLiteral("PurchaseOrderVAT"), 11},        {QStringLiteral("PurchaseOrderNetTotal"), 12},
        {QStringLiteral("PurchaseOrderTaxID"), 13},      {QStringLiteral("PurchaseOrderEmail"), 14},
        {QStringLiteral("USE_VAT"), 17},                 {QStringLiteral("PurchaseOrderSignName"), 15},
        {QStringLiteral("VAT_RATE"), 18},                {QStringLiteral("PurchaseOrderSale"), 20},
        {QStringLiteral("SalePercen"), 19},              {QStringLiteral("PurchaseOrderCustTaxID"), 21},
        {QStringLiteral("PurchaseOrderCustBranch"), 22},
    };

    // The copy number first; no title (the layout prints its own, so the
    // kind has no printKind).
    m.printFields = {{QStringLiteral("Copy"), 500, PrintSource::Copy}};
    const std::vector<PrintField> items = itemPrintFields();
    m.printFields.insert(m.printFields.end(), items.begin(), items.end());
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
    m.printWindow = []() -> PrintPreviewWindow& { return forms::Default<frmPrintPurchaseOrder>(); };
    m.copyPrinting = CopyPrinting::TwoByCompanyPaper;
    m.vatCaptionObject = QStringLiteral("TextVatCaption");
    return m;
}

}  // namespace

frmPurchaseOrder::frmPurchaseOrder() : DocumentEditor(purchaseOrder()) {}
