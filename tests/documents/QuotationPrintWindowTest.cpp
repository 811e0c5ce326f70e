// The quotation's and the purchase order's print windows: the company's
// texts as each shows them, the company's tax id, the customer's tax-id
// caption, the copy captions, and their layouts filled without a cut text.
#include "DocumentTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "documents/printing/frmPrintPurchaseOrder.h"
#include "documents/printing/frmPrintQuotation.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/reports/Report.h"

#include <map>

using namespace doctest;

namespace {

// These are the names, in the order, that the quotation window's own test expects from
// createRecordset(). A field added to or renamed in the window's print data has to change here
// too, or these tests print from data the window no longer builds.
const QStringList kQuotationFields = {
    "ItemNo", "ItemName", "ItemDescription", "ItemQuantity", "ItemUOM", "ItemUnitPrice", "ItemAmount",
    "QuotationNo", "QuotationDate", "QuotationName", "QuotationAddress", "QuotationPhone", "QuotationFax",
    "QuotationValidity", "QuotationContactName", "QuotationComment", "QuotationSignName", "QuotationPaymentTerm",
    "Total", "VAT", "TotalVAT", "ThaiTotal", "QuotationSale", "SalePercen", "QuotationCustTaxID",
    "QuotationCustBranch"};

// Unlike the quotation's, this list has a Copy field. It tells the rows of one printed set from
// those of another and selects the caption over them: "1" for the original, "2" for the copy, "0"
// for none.
const QStringList kPurchaseOrderFields = {
    "Copy", "ItemNo", "ItemName", "ItemDescription", "ItemQuantity", "ItemUOM", "ItemUnitPrice", "ItemAmount",
    "PurchaseOrderAttn", "PurchaseOrderNo", "PurchaseOrderTaxID", "PurchaseOrderPaymentTerm", "PurchaseOrderDate",
    "PurchaseOrderName", "PurchaseOrderAddress", "PurchaseOrderPhone", "PurchaseOrderFax", "PurchaseOrderComment",
    "PurchaseOrderContactName", "PurchaseOrderSignName", "Total", "VAT", "TotalVAT", "ThaiTotal",
    "PurchaseOrderSale", "SalePercen", "PurchaseOrderCustTaxID", "PurchaseOrderCustBranch"};

using Row = std::map<QString, vb::Variant>;

// Print data as the document windows build it: every field text, one row
// a map; a field a row leaves out stays empty.
std::shared_ptr<ado::Recordset> printData(const QStringList& fields, const std::vector<Row>& rows)
{
    // The recordset is built in memory, with no connection or query behind it. ADO takes appended
    // fields only while a recordset is closed, so the fields come first, then Open, then the rows.
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    // The size is the longest text a field may hold. Item descriptions get twice the room of the
    // other fields.
    for (const QString& field : fields)
        rs->Fields().Append(field, ado::adVarChar, field == QLatin1String("ItemDescription") ? 1000 : 500);
    rs->Open();
    // Just the fields named in the map are set between AddNew and Update. A test can therefore
    // leave out the phone or the comment and print with them empty.
    for (const Row& row : rows) {
        rs->AddNew();
        for (const auto& [field, value] : row)
            rs->Fields(field).setValue(value);
        rs->Update();
    }
    return rs;
}

// A quotation of three lines for a customer with the given tax id and branch.
std::shared_ptr<ado::Recordset> quotation(const vb::Variant& taxId, const vb::Variant& branch)
{
    // Print data is flat: the header texts and totals are repeated in each row, and only the item
    // number and name differ here. The amounts agree with each other: 1,000.00 x 411.52 =
    // 411,520.00, three lines make 1,234,560.00, 7 % of that is 86,419.20, and the sum is
    // 1,320,979.20, which ThaiTotal spells out. Phone, fax, validity, comment, payment term and
    // sale percentage are left out on purpose of the map and stay empty.
    std::vector<Row> rows;
    for (int i = 1; i <= 3; ++i)
        rows.push_back({{"ItemNo", QString::number(i)},
                        {"ItemName", QStringLiteral("สินค้ารายการที่ %1").arg(i)},
                        {"ItemDescription", QStringLiteral("\r\nสีขาว ขนาดใหญ่")},
                        {"ItemQuantity", QStringLiteral("1,000.00")},
                        {"ItemUOM", QStringLiteral("ชิ้น")},
                        {"ItemUnitPrice", QStringLiteral("411.52")},
                        {"ItemAmount", QStringLiteral("411,520.00")},
                        {"QuotationNo", QStringLiteral("QT66001")},
                        {"QuotationDate", QStringLiteral("15/03/2566")},
                        {"QuotationName", QStringLiteral("บริษัท ลูกค้าตัวอย่าง จำกัด")},
                        {"QuotationAddress", QStringLiteral("123/45 ถนนพหลโยธิน แขวงสามเสนใน เขตพญาไท กรุงเทพมหานคร 10400")},
                        {"QuotationContactName", QStringLiteral("คุณสมชาย ใจดี")},
                        {"QuotationSignName", QStringLiteral("นายสมศักดิ์ ผู้มีอำนาจ")},
                        {"Total", QStringLiteral("1,234,560.00")},
                        {"VAT", QStringLiteral("86,419.20")},
                        {"TotalVAT", QStringLiteral("1,320,979.20")},
                        {"ThaiTotal", QStringLiteral("***หนึ่งล้านสามแสนสองหมื่นเก้าร้อยเจ็ดสิบเก้าบาทยี่สิบสตางค์***")},
                        {"QuotationSale", QStringLiteral("0.00")},
                        {"QuotationCustTaxID", taxId},
                        {"QuotationCustBranch", branch}});
    return printData(kQuotationFields, rows);
}

// Compares the whole text of each drawn item, so a caption that is drawn with other words in the
// same item, or cut, does not count as printed.
bool printsText(const reports::Page& page, const QString& text)
{
    for (const reports::DrawItem& item : page.items)
        if (item.text == text)
            return true;
    return false;
}

// Gives the tests of both print windows the same Company row, so that the quotation's trimmed
// texts and the purchase order's untrimmed ones are checked against one source.
struct QuotationPrint : EngineDocumentFixture {
    // Only COMPANY_ADDR1 and COMPANY_ADDR8 hold text among the address parts. The expected address
    // "99/1 สามเสนใน" thus also shows that Null parts leave no extra blanks between the two, and
    // that the blank after the last one is cut.
    void prepare() override
    {
        // Blanks around every text the quotation trims.
        gConnection->Execute(QStringLiteral(
            "UPDATE Company SET COMPANY_NAME = '  บริษัท ทดสอบ จำกัด  ', COMPANY_ADDR1 = '99/1', "
            "COMPANY_ADDR2 = NULL, COMPANY_ADDR3 = NULL, COMPANY_ADDR4 = NULL, COMPANY_ADDR5 = NULL, "
            "COMPANY_ADDR6 = NULL, COMPANY_ADDR7 = NULL, COMPANY_ADDR8 = 'สามเสนใน ', COMPANY_ADDR9 = NULL, "
            "COMPANY_ADDR10 = NULL, company_postcode = NULL, COMPANY_PHONE = '02-111 ', COMPANY_FAX = NULL, "
            "IS_APPEND_ADDSTEL = '0', BRANCH = ' สาขา 1 ', COMPANY_VATID = ' 01055512 ', COMPANY_LOGO = NULL"));
    }
    void TearDown() override
    {
        // The print data is a global shared by the windows. It is dropped before the base fixture
        // takes its own things down, so no test starts with the rows of the one before.
        gReportRecordset.reset();
        DocumentFixture::TearDown();
    }
};

}  // namespace

TEST_P(QuotationPrint, TheQuotationTrimsTheCompanysTextsAndShowsItsTaxId)
{
    frmPrintQuotation& w = forms::New<frmPrintQuotation>();
    // The data must be in the global before showPrintData(), which takes it from there; the check
    // on w.rs below confirms that the window holds the same recordset and not a copy.
    gReportRecordset = quotation(QStringLiteral("0105551234567"), QStringLiteral("สำนักงานใหญ่"));
    w.showPrintData();
    EXPECT_EQ(w.Caption(), QStringLiteral("พิมพ์ใบเสนอราคา"));
    EXPECT_EQ(w.WindowState(), forms::vbMaximized);
    EXPECT_EQ(w.rs, gReportRecordset);
    reports::Report& report = w.Report();
    // The stored name has two blanks on either side and the phone one at its end. Both come out
    // trimmed, and the phone gets its caption "โทร " in front.
    EXPECT_EQ(report.text(QStringLiteral("TextCompanyName")), QStringLiteral("บริษัท ทดสอบ จำกัด"));
    EXPECT_EQ(report.text(QStringLiteral("TextCompanyAddress")), QStringLiteral("99/1 สามเสนใน"));
    EXPECT_EQ(report.text(QStringLiteral("TextCompanyPhone")), QStringLiteral("โทร 02-111"));
    EXPECT_EQ(report.text(QStringLiteral("TextCompanyTaxID")), QStringLiteral("01055512"));
    // The branch is the exception among the company's texts: its blanks stay. Trimming it along
    // with the others would break this check.
    EXPECT_EQ(report.text(QStringLiteral("TextCompanyBranch")), QStringLiteral(" สาขา 1 ")) << "the branch as built";
    EXPECT_EQ(report.text(QStringLiteral("TextCustomerTaxCaption")), QStringLiteral("เลขประจำตัวผู้เสียภาษี / สาขา"));
    EXPECT_EQ(report.pageCount(), 1);
    // The names or warnings are joined into the failure message, so a failing run says which field
    // or text is at fault. A text cut in the layout is expected to show up among the warnings.
    EXPECT_TRUE(report.missingFields().isEmpty()) << report.missingFields().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(report.warnings().isEmpty()) << report.warnings().join(QLatin1Char('\n')).toStdString();

    // A Null tax id reads as empty.
    gConnection->Execute(QStringLiteral("UPDATE Company SET COMPANY_VATID = NULL"));
    // The same window prints again, so the "01055512" of the first print has to be overwritten;
    // skipping a Null value would leave the old number on the paper.
    w.showPrintData();
    EXPECT_EQ(report.text(QStringLiteral("TextCompanyTaxID")), QString());
}

TEST_P(QuotationPrint, TheCustomerTaxCaptionGoesOnlyWithNeitherTaxIdNorBranch)
{
    // The expected result is captionKept, true as soon as one of the two values has text. Empty
    // text and Null are tried separately because the database can deliver either, and both must
    // count as nothing entered.
    struct Case {
        const char* what;
        vb::Variant taxId;
        vb::Variant branch;
        bool captionKept;
    };
    // The order matters: an emptied caption is followed by a case that needs it, twice over. After
    // "both empty" comes "tax id and branch", and after "both Null" comes "a branch alone".
    const Case cases[] = {
        {"both empty", QString(), QString(), false},
        {"tax id and branch", QStringLiteral("0105551234567"), QStringLiteral("00001"), true},
        {"both Null", vb::Variant(vb::Null), vb::Variant(vb::Null), false},
        {"a branch alone", QString(), QStringLiteral("สาขา 2"), true},
        {"a tax id alone", QStringLiteral("0105551234567"), vb::Variant(vb::Null), true},
    };
    // One window printed again and again: a caption emptied for one
    // customer comes back for the next that has a tax id.
    frmPrintQuotation& w = forms::New<frmPrintQuotation>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gReportRecordset = quotation(c.taxId, c.branch);
        w.showPrintData();
        // An emptied caption is an empty text in the report, while a kept one is the full wording
        // for tax id and branch even if only one of them is filled.
        EXPECT_EQ(w.Report().text(QStringLiteral("TextCustomerTaxCaption")),
                  c.captionKept ? QStringLiteral("เลขประจำตัวผู้เสียภาษี / สาขา") : QString());
    }
}

TEST_P(QuotationPrint, WithoutACompanyRowTheLayoutsTextsStay)
{
    // The customer here has neither tax id nor branch, which empties the caption in the test
    // above. With no company row the caption stays, so that rule takes effect only when a company
    // row was found. The page is still printed.
    gConnection->Execute(QStringLiteral("DELETE FROM Company"));
    frmPrintQuotation& w = forms::New<frmPrintQuotation>();
    gReportRecordset = quotation(QString(), QString());
    w.showPrintData();
    EXPECT_EQ(w.Report().text(QStringLiteral("TextCompanyName")), QString());
    EXPECT_EQ(w.Report().text(QStringLiteral("TextCompanyTaxID")), QString());
    EXPECT_EQ(w.Report().text(QStringLiteral("TextCustomerTaxCaption")),
              QStringLiteral("เลขประจำตัวผู้เสียภาษี / สาขา"));
    EXPECT_EQ(w.Report().pageCount(), 1);
}

TEST_P(QuotationPrint, ThePurchaseOrderShowsTheCompanyAsBuiltAndCaptionsEachCopy)
{
    // Two copies of two lines make four rows, the outer loop keeping the rows of one copy
    // together. The totals belong to one copy and not to all four rows: 2 x 1,000.00 = 2,000.00,
    // VAT 140.00, together 2,140.00.
    std::vector<Row> rows;
    for (int copy : {1, 2})
        for (int i = 1; i <= 2; ++i)
            rows.push_back({{"Copy", QString::number(copy)},
                            {"ItemNo", QString::number(i)},
                            {"ItemName", QStringLiteral("วัตถุดิบ %1").arg(i)},
                            {"ItemDescription", QStringLiteral("\r\n")},
                            {"ItemQuantity", QStringLiteral("10.00")},
                            {"ItemUOM", QStringLiteral("กิโลกรัม")},
                            {"ItemUnitPrice", QStringLiteral("100.00")},
                            {"ItemAmount", QStringLiteral("1,000.00")},
                            {"PurchaseOrderAttn", QStringLiteral("คุณวิภา")},
                            {"PurchaseOrderNo", QStringLiteral("PO66001")},
                            {"PurchaseOrderTaxID", QStringLiteral("0105551234567")},
                            {"PurchaseOrderDate", QStringLiteral("15/03/2566")},
                            {"PurchaseOrderName", QStringLiteral("ห้างหุ้นส่วนจำกัด ผู้ขายตัวอย่าง")},
                            {"PurchaseOrderContactName", QStringLiteral("นางสาวสมหญิง สั่งของ")},
                            {"PurchaseOrderSignName", QStringLiteral("นายสมศักดิ์ ผู้มีอำนาจ")},
                            {"Total", QStringLiteral("2,000.00")},
                            {"VAT", QStringLiteral("140.00")},
                            {"TotalVAT", QStringLiteral("2,140.00")},
                            {"ThaiTotal", QStringLiteral("***สองพันหนึ่งร้อยสี่สิบบาทถ้วน***")},
                            {"PurchaseOrderSale", QStringLiteral("0.00")},
                            {"SalePercen", QString()}});
    frmPrintPurchaseOrder& w = forms::New<frmPrintPurchaseOrder>();
    // The VAT caption is set from outside, before the print. The check further down makes sure
    // that showPrintData() leaves it alone when it fills in the company's texts.
    w.Report().SetText(QStringLiteral("TextVatCaption"), QStringLiteral("จำนวนภาษีมูลค่าเพิ่ม / VAT 7 %"));
    gReportRecordset = printData(kPurchaseOrderFields, rows);
    w.showPrintData();
    EXPECT_EQ(w.Caption(), QStringLiteral("พิมพ์ใบสั่งซื้อสินค้า"));
    EXPECT_EQ(w.WindowState(), forms::vbMaximized);
    reports::Report& report = w.Report();
    // The same Company row as for the quotation, but here the blanks around the name and after the
    // phone are kept.
    EXPECT_EQ(report.text(QStringLiteral("TextCompanyName")), QStringLiteral("  บริษัท ทดสอบ จำกัด  "));
    EXPECT_EQ(report.text(QStringLiteral("TextCompanyPhone")), QStringLiteral("โทร 02-111 "));
    EXPECT_EQ(report.text(QStringLiteral("TextVatCaption")), QStringLiteral("จำนวนภาษีมูลค่าเพิ่ม / VAT 7 %"));
    // Each copy on a page of its own, under its caption.
    ASSERT_EQ(report.pageCount(), 2);
    // Page numbers start at 0, so page 0 holds the rows with Copy "1". The page count is asserted
    // first because page(1) is read below.
    EXPECT_TRUE(printsText(report.page(0), QStringLiteral("ต้นฉบับ / ORIGINAL")));
    EXPECT_FALSE(printsText(report.page(0), QStringLiteral("สำเนา / COPY")));
    EXPECT_TRUE(printsText(report.page(1), QStringLiteral("สำเนา / COPY")));
    EXPECT_TRUE(report.missingFields().isEmpty()) << report.missingFields().join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(report.warnings().isEmpty()) << report.warnings().join(QLatin1Char('\n')).toStdString();

    // Continuous paper: one set, no caption.
    for (Row& row : rows)
        row["Copy"] = QStringLiteral("0");
    // The first two rows are the two lines of the first copy; the second copy's rows go, which
    // leaves a single set.
    rows.resize(2);
    // The earlier recordset still holds the four old rows, so a new one is built for the changed
    // rows and put in the global before the window prints again.
    gReportRecordset = printData(kPurchaseOrderFields, rows);
    w.showPrintData();
    ASSERT_EQ(report.pageCount(), 1);
    EXPECT_FALSE(printsText(report.page(0), QStringLiteral("ต้นฉบับ / ORIGINAL")));
    EXPECT_FALSE(printsText(report.page(0), QStringLiteral("สำเนา / COPY")));
}

// Each test above runs once for each engine bothEngines() gives, with the engine's name in the
// test's name.
INSTANTIATE_TEST_SUITE_P(Engines, QuotationPrint, bothEngines(), engineCaseName);
