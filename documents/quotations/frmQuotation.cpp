#include "documents/quotations/frmQuotation.h"

#include "documents/printing/frmPrintQuotation.h"
#include "platform/forms/FormRegistry.h"

namespace {

DocumentMembers quotation()
{
    DocumentMembers m;
    m.windowName = QStringLiteral("frmQuotation");
    m.designCaption = QStringLiteral("ใบเสนอราคา");
    m.title = QStringLiteral(" ใบเสนอราคา - Quotation");
    m.lineFrameName = QStringLiteral("Frame2");
    m.boxCount = 22;
    m.boxes = {.number = 0, .paymentTerm = 17, .date = 1, .name = 2, .address = 3, .phone = 4, .fax = 5, .grandTotal = 8, .vat = 9,
               .netTotal = 10, .comment = 11, .type = 12, .useVat = 15, .vatRate = 16, .discountAmount = 18,
               .discountPercent = 19, .buyerTaxId = 20, .buyerBranch = 21, .validity = 6, .contact = 7,
               .useSign = 13, .signer = 14};
    m.headerTable = QStringLiteral("Quotation");
    m.numberColumn = QStringLiteral("QuotationNo");
    m.selectList = QStringLiteral(
        "  SELECT QuotationNo, QuotationDate, QuotationName, QuotationAddress, QuotationPhone, QuotationFax, "
        "QuotationValidity, QuotationContactName, QuotationGrandTotal, QuotationVAT, QuotationNetTotal, "
        "QuotationComment, type,QuotationUseSign,QuotationSignName,USE_VAT,VAT_RATE,QuotationPaymentTerm, "
        "QuotationSale, SalePercen, QuotationCustTaxID, QuotationCustBranch ");
    m.fromText = QStringLiteral("  FROM Quotation ");
    m.orderText = QStringLiteral("  ORDER BY QuotationNo ");
    m.lineTable = QStringLiteral("Item");
    m.lineNumberColumn = QStringLiteral("QuotationNo");
    m.prefixColumn = QStringLiteral("COMPANY_QUOTATION_PREFIX");
    m.requiredBoxes = {0, 2, 7, 1};
    m.labelCodes = {{0, QStringLiteral("11061")},
                    {1, QStringLiteral("11063")},
                    {2, QStringLiteral("11060")},
                    {7, QStringLiteral("11062")}};
    m.numberCaption = QStringLiteral("เลขที่ใบเสนอราคา");
    m.dateCaption = QStringLiteral("วันที่เสนอราคา");
    m.buyerFrameCaption = QStringLiteral("ข้อมูลผู้ซื้อ");
    m.addCaption = QStringLiteral("เพิ่มข้อมูล");
    m.editCaption = QStringLiteral("แก้ไขข้อมูล");
    m.deleteCaption = QStringLiteral("ลบข้อมูล");
    m.wideNameWidth = 3190;
    m.narrowNameWidth = 2950;
    m.gridWidth = 8655;
    m.selectOnFocus = {2, 3, 4, 5, 6, 7, 20, 21};
    m.customerSql = QStringLiteral(
        "SELECT CUSTOMER_NO ,  NAME , ADDRESS,TELNO ,FAX, CUST_TAXID, CUST_BRANCH  FROM CUSTOMER ORDER BY CUSTOMER_NO");
    m.import = DocumentImport::CopyEarlierInvoice;
    // Everything but the number and the date; the use-sign box follows
    // the signer's name afterwards.
    m.copiedColumns = {
        {QStringLiteral("QuotationName"), 2},         {QStringLiteral("QuotationAddress"), 3},
        {QStringLiteral("QuotationPhone"), 4},        {QStringLiteral("QuotationFax"), 5},
        {QStringLiteral("QuotationValidity"), 6},     {QStringLiteral("QuotationContactName"), 7},
        {QStringLiteral("QuotationGrandTotal"), 8},   {QStringLiteral("QuotationVAT"), 9},
        {QStringLiteral("QuotationNetTotal"), 10},    {QStringLiteral("QuotationComment"), 11},
        {QStringLiteral("Type"), 12},                 {QStringLiteral("QuotationUseSign"), 13},
        {QStringLiteral("QuotationSignName"), 14},    {QStringLiteral("USE_VAT"), 15},
        {QStringLiteral("VAT_RATE"), 16},             {QStringLiteral("QuotationPaymentTerm"), 17},
        {QStringLiteral("QuotationSale"), 18},        {QStringLiteral("SalePercen"), 19},
        {QStringLiteral("QuotationCustTaxID"), 20},   {QStringLiteral("QuotationCustBranch"), 21},
    };

    m.printFields = itemPrintFields();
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
    m.printWindow = []() -> PrintPreviewWindow& { return forms::Default<frmPrintQuotation>(); };

    m.kindOfSaleCombo = false;
    m.signerFrame = true;
    m.validityCaption = QStringLiteral("กำหนดยืนราคา");
    m.contactCaption = QStringLiteral("ผู้ติดต่อ");
    m.useSignCaption = QStringLiteral("ใส่ชื่อผู้เสนอราคา");
    m.signerCaption = QStringLiteral("ชื่อผู้เสนอราคา");
    m.contactListTitle = QStringLiteral("ข้อมูลรายชื่อพนักงาน");
    m.signerListTitle = QStringLiteral("ข้อมูลรายชื่อผู้มีอำนาจลงนาม");
    m.itemHistory = true;
    m.vatTypedAfterEdit = true;
    m.copyCaption = QStringLiteral("นำเข้าจากใบเสนอราคาเลขที่");
    m.copiesLinesInNumericOrder = true;
    m.copyPrinting = CopyPrinting::OneSet;
    m.vatCaptionObject = QStringLiteral("TextVatCaption");
    m.headerPageCaption = QStringLiteral("ข้อมูลหลัก");
    m.linesPageCaption = QStringLiteral("รายการเสนอราคา");
    return m;
}

}  // namespace

frmQuotation::frmQuotation() : DocumentEditor(quotation()) {}
