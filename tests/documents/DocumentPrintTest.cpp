// Printing a document from its window: the print step of the toolbar, the
// print window it shows, a print while that window is open, and a print
// start that fails.
#include "DocumentTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "documents/frmDeliveryNote.h"
#include "documents/frmInvoice.h"
#include "documents/frmReceipt.h"
#include "documents/printing/frmPrintInvoice.h"
#include "documents/printing/frmPrintReceipt.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"

using namespace doctest;

namespace {

// Stores invoices through the fixture, prints from a document window and then reads the shared
// state the print leaves behind: gReportRecordset, gHeaderTitle and the kind's default print
// window. The Type_Paper2 column of the Company row decides how many copies the recordset holds,
// so the tests rewrite it between prints. Failed starts are checked by what they leave untouched.
// The cases run against the engines given by bothEngines().
struct DocumentPrint : EngineDocumentFixture {
    // Both globals outlive a test, so they are emptied here, before the base teardown, and one
    // case's print data cannot reach the next.
    void TearDown() override
    {
        gHeaderTitle.clear();
        gReportRecordset.reset();
        DocumentFixture::TearDown();
    }
    // Moves the cursor of the caller's recordset to its first row and leaves it there.
    static QString firstItem(ado::Recordset& rs, const char* field)
    {
        rs.MoveFirst();
        return vb::TextOf(rs.value(QString::fromLatin1(field)));
    }
};

}  // namespace

TEST_P(DocumentPrint, ThePrintKeyShowsTheDocumentInItsPrintWindow)
{
    storeInvoice(QStringLiteral("A1"), QStringLiteral("ลูกค้า ก"), {{"ก", "1", "ชิ้น", "100"}});
    storeInvoice(QStringLiteral("B1"), QStringLiteral("ลูกค้า ข"), {{"ข", "2", "ชิ้น", "50"}});
    frmInvoice& w = window<frmInvoice>();
    click(w, QStringLiteral("Print"));
    // A service invoice: the title of its kind.
    EXPECT_EQ(gHeaderTitle, QStringLiteral("Invoice::ใบแจ้งหนี้"));
    frmPrintInvoice& preview = forms::Default<frmPrintInvoice>();
    ASSERT_TRUE(preview.IsLoaded());
    EXPECT_EQ(preview.Caption(), QStringLiteral("พิมพ์ใบแจ้งหนี้"));
    // Compares the pointers: the window has to hold the very recordset the print put in the
    // global, not an equal copy.
    EXPECT_EQ(preview.rs, gReportRecordset);
    EXPECT_EQ(preview.rs->RecordCount(), 3);  // A4: three copies of one line
    EXPECT_EQ(firstItem(*preview.rs, "InvoiceName"), QStringLiteral("ลูกค้า ก"));
    EXPECT_EQ(preview.Report().text(QStringLiteral("txtVatCaption")), QStringLiteral("จำนวนภาษีมูลค่าเพิ่ม / VAT 10 %"));
    // One page for each copy, as a single line fills no second page.
    EXPECT_EQ(preview.Report().pageCount(), 3);
    EXPECT_EQ(preview.Report().text(QStringLiteral("txtTitleThai")), QStringLiteral("ใบแจ้งหนี้"));
    // B printed while A is shown: the window shows B.
    click(w, QStringLiteral("NextRecord"));
    // The preview reference taken for A is still used for B: a second print fills the same default
    // window with a new recordset instead of opening another.
    click(w, QStringLiteral("Print"));
    EXPECT_EQ(preview.rs, gReportRecordset);
    EXPECT_EQ(firstItem(*preview.rs, "InvoiceName"), QStringLiteral("ลูกค้า ข"));
    // Continuous paper: one set.
    gConnection->Execute(QStringLiteral("UPDATE Company SET Type_Paper2 = '1'"));
    click(w, QStringLiteral("Print"));
    // The paper setting is read anew at each print, so B's single line now gives one row instead
    // of three, and its copy is "0" rather than a numbered one.
    EXPECT_EQ(preview.rs->RecordCount(), 1);
    EXPECT_EQ(firstItem(*preview.rs, "copy"), QStringLiteral("0"));
}

TEST_P(DocumentPrint, AFailedPrintStartKeepsThePrintDataOfBeforeAndOpensNoWindow)
{
    storeInvoice(QStringLiteral("A1"), QStringLiteral("ลูกค้า ก"), {{"ก", "1", "ชิ้น", "100"}});
    frmReceipt& w = window<frmReceipt>();
    click(w, QStringLiteral("Add"));
    w.txtFieldData(2).setText(QStringLiteral("ลูกค้า"));
    // An empty recordset serves as a marker. A start that replaced the global before failing would
    // show as another pointer at the end.
    const std::shared_ptr<ado::Recordset> before = std::make_shared<ado::Recordset>();
    gReportRecordset = before;
    gConnection->Execute(QStringLiteral("UPDATE Company SET Type_Paper2 = 'x'"));
    EXPECT_THROW(w.cmdPrint(), vb::Error);
    // Box 8 is the receipt's net total. The paper setting goes back to a readable '0' before the
    // next try, so that the failure comes from the text that is no number.
    w.txtFieldData(8).setText(QStringLiteral("abc"));
    gConnection->Execute(QStringLiteral("UPDATE Company SET Type_Paper2 = '0'"));
    EXPECT_THROW(w.cmdPrint(), vb::Error);
    gConnection->Execute(QStringLiteral("DELETE FROM Company"));
    EXPECT_THROW(w.cmdPrint(), vb::Error);
    EXPECT_EQ(gReportRecordset, before);
    EXPECT_FALSE(forms::Default<frmPrintReceipt>().IsLoaded());
}

TEST_P(DocumentPrint, TheReceiptAndTheDeliveryNoteKeepThePaperSettingOfTheirLatestPrint)
{
    storeInvoice(QStringLiteral("A1"), QStringLiteral("ลูกค้า ก"), {{"ก", "1", "ชิ้น", "100"}});
    frmInvoice& invoice = window<frmInvoice>();
    invoice.cmdPrint();
    EXPECT_EQ(invoice.Type_Paper2.Text(), QString());  // the invoice decides from the company row
    // Prints on '1' first and on '0' after it. The second round shows that a later print
    // overwrites the setting kept by the one before.
    auto printsKeepingTheSetting = [](DocumentEditor& w) {
        for (const char* paper : {"1", "0"}) {
            gConnection->Execute(QStringLiteral("UPDATE Company SET Type_Paper2 = '%1'").arg(QLatin1String(paper)));
            w.cmdPrint();
            EXPECT_EQ(w.Type_Paper2.Text(), QLatin1String(paper)) << qPrintable(w.Name());
            EXPECT_FALSE(w.Type_Paper2.Visible());
            EXPECT_EQ(gReportRecordset->RecordCount(), QLatin1String(paper) == QLatin1String("0") ? 3 : 1)
                << qPrintable(w.Name());
        }
    };
    // A new document of one line, its net total in the given box.
    auto newDocument = [this](DocumentEditor& w, int netTotalBox) {
        // No save is asked for, so the print works from the boxes and the grid of a new document.
        // The figures agree: 1.00 at 100.00 plus 7.00 VAT makes 107.00.
        click(w, QStringLiteral("Add"));
        w.txtFieldData(2).setText(QStringLiteral("ลูกค้า"));
        w.txtFieldData(netTotalBox).setText(QStringLiteral("107.00"));
        w.lineGrid().fill({DocumentLine{.itemNo = QStringLiteral("1"), .name = QStringLiteral("ก"), .description = {},
                                        .quantity = QStringLiteral("1.00"), .uom = QStringLiteral("ชิ้น"),
                                        .unitPrice = QStringLiteral("100.00"), .amount = QStringLiteral("100.00")}});
    };
    frmReceipt& receipt = window<frmReceipt>();
    newDocument(receipt, 8);
    printsKeepingTheSetting(receipt);
    frmDeliveryNote& delivery = window<frmDeliveryNote>();
    newDocument(delivery, 10);
    printsKeepingTheSetting(delivery);
}

INSTANTIATE_TEST_SUITE_P(Engines, DocumentPrint, bothEngines(), engineCaseName);
