// The choice of documents to print after a one-step sale.
#include "DocumentTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "documents/frmInvoice.h"
#include "documents/frmPrintChoice.h"
#include "documents/printing/frmPrintDeliveryOrder.h"
#include "documents/printing/frmPrintInvoice.h"
#include "documents/printing/frmPrintReceipt.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"

using namespace doctest;

namespace {

// Fixture around one finished sale, S1, stored as invoice, receipt and delivery order under the
// same number, with helpers to open the choice window for it.
struct PrintChoice : EngineDocumentFixture {
    void prepare() override
    {
        storeInvoice(QStringLiteral("S1"), QStringLiteral("ลูกค้า"), {{"ก", "1", "ชิ้น", "100"}});
        gConnection->Execute(QStringLiteral(
            "INSERT INTO Receipt (ReceiptNo, ReceiptName, ReceiptNetTotal, Type) VALUES ('S1', 'ลูกค้า', '100.00', 'สินค้า')"));
        gConnection->Execute(QStringLiteral("INSERT INTO ItemReceipt (ReceiptNo, ItemNo, ItemName) VALUES ('S1', '1', 'ก')"));
        gConnection->Execute(QStringLiteral(
            "INSERT INTO DeliveryOrder (DeliveryOrderNo, DeliveryOrderName, DeliveryOrderNetTotal, Type) "
            "VALUES ('S1', 'ลูกค้า', '100.00', 'สินค้า')"));
        // Another document of each kind, which the print must not show.
        gConnection->Execute(QStringLiteral(
            "INSERT INTO Receipt (ReceiptNo, ReceiptName, ReceiptNetTotal) VALUES ('S0', 'อื่น', '1.00')"));
    }
    // Both globals outlive the fixture, so they are emptied here to keep a title or an open
    // recordset from reaching the next test. This happens before the base class tears down its own
    // part.
    void TearDown() override
    {
        gHeaderTitle.clear();
        gReportRecordset.reset();
        DocumentFixture::TearDown();
    }
    // Opens a new window on each call, so several can be open at once. The fields are set before
    // Show because the item type decides whether the delivery note is offered.
    frmPrintChoice& choice(const QString& itemType)
    {
        frmPrintChoice& f = forms::New<frmPrintChoice>();
        f.invoiceid = QStringLiteral("S1");
        f.receiptid = QStringLiteral("S1");
        f.deliveryOrderid = QStringLiteral("S1");
        f.itemType = itemType;
        f.Show();
        return f;
    }
    // True when none of the three globals that pass a document number to a print window holds one.
    // The tests expect this whenever no print is under way, since a number left behind could
    // narrow the next window opened.
    static bool globalsEmpty()
    {
        return gPrintInvoiceId.isEmpty() && gPrintReceiptId.isEmpty() && gPrintDeliveryOrderId.isEmpty();
    }
};

}  // namespace

TEST_P(PrintChoice, EachTickedDocumentPrintsAloneWithItsOwnTitle)
{
    frmPrintChoice& f = choice(QStringLiteral("สินค้า"));
    EXPECT_EQ(f.Caption(), QStringLiteral("เลือกเอกสารที่ต้องการพิมพ์"));
    EXPECT_TRUE(f.deliveryNoteCheck.Visible());
    f.receiptCheck.setValue(1);
    f.deliveryNoteCheck.setValue(1);
    f.Command1.Click();
    EXPECT_FALSE(f.IsLoaded());
    frmPrintReceipt& receipt = forms::Default<frmPrintReceipt>();
    frmPrintDeliveryOrder& delivery = forms::Default<frmPrintDeliveryOrder>();
    ASSERT_TRUE(receipt.IsLoaded());
    ASSERT_TRUE(delivery.IsLoaded());
    // The invoice was not ticked, so its window must not have been opened along with the other
    // two.
    EXPECT_FALSE(forms::Default<frmPrintInvoice>().IsLoaded());
    // The receipt of the sale only, under the receipt's title.
    receipt.rs->MoveFirst();
    // S0 is stored too, so reading S1 in the first row depends on the filter or order of the
    // print's query.
    EXPECT_EQ(vb::TextOf(receipt.rs->value(QStringLiteral("ReceiptNo"))), QStringLiteral("S1"));
    EXPECT_EQ(vb::TextOf(receipt.rs->value(QStringLiteral("Header"))), QStringLiteral("Receipt::ใบเสร็จรับเงิน"));
    delivery.rs->MoveFirst();
    EXPECT_EQ(vb::TextOf(delivery.rs->value(QStringLiteral("Header"))), QStringLiteral("Delivery Note::ใบส่งของ"));
    EXPECT_TRUE(gHeaderTitle.isEmpty());
    EXPECT_TRUE(globalsEmpty());
}

TEST_P(PrintChoice, AServiceSaleHasNoDeliveryNoteAndNothingTickedPrintsNothing)
{
    // Removes the title for service invoices, so the lookup finds nothing and the print must fall
    // back to the text checked below, leading blank included.
    gConnection->Execute(QStringLiteral("DELETE FROM Header WHERE HeaderType = 'บริการ' AND HeaderFormType = 'invoice'"));
    frmPrintChoice& f = choice(QStringLiteral("บริการ"));
    EXPECT_FALSE(f.deliveryNoteCheck.Visible());
    EXPECT_FALSE(f.Label3.Visible());
    f.invoiceCheck.setValue(1);
    f.Command1.Click();
    frmPrintInvoice& invoice = forms::Default<frmPrintInvoice>();
    ASSERT_TRUE(invoice.IsLoaded());
    invoice.rs->MoveFirst();
    EXPECT_EQ(vb::TextOf(invoice.rs->value(QStringLiteral("Header"))), QStringLiteral(" No Header Found"));
    // Nothing ticked: closed, nothing printed, no number left behind.
    forms::FormRegistry::instance().clear();
    frmPrintChoice& none = choice(QStringLiteral("สินค้า"));
    none.Command1.Click();
    EXPECT_FALSE(none.IsLoaded());
    EXPECT_FALSE(forms::Default<frmPrintReceipt>().IsLoaded());
    EXPECT_TRUE(globalsEmpty());
    // Shown, and closed by its frame: no number is handed out.
    frmPrintChoice& closed = choice(QStringLiteral("สินค้า"));
    EXPECT_TRUE(globalsEmpty());
    forms::Unload(closed);
    EXPECT_TRUE(globalsEmpty());
}

TEST_P(PrintChoice, TheDocumentsPrintInTheOrderReceiptInvoiceDeliveryNote)
{
    // Each print window takes its data as it opens: the order they open in
    // is the order the documents print in, each under its own title.
    QStringList opened;
    std::vector<std::shared_ptr<void>> listening;
    // Records the title of a print window as it loads. The listener reads the recordset, so the
    // window must have filled it by then. The returned handle is kept in the vector for the length
    // of the test, and the window and the list are captured by reference, so both must outlive it.
    const auto track = [&](PrintPreviewWindow& w) {
        listening.push_back(w.Load.listen([&opened, &w] {
            w.rs->MoveFirst();
            opened << vb::TextOf(w.rs->value(QStringLiteral("Header")));
        }));
    };
    // Listens on the default instances, the same ones the choice window opens. They are
    // registered, and ticked below, with the invoice first, so the expected order with the receipt
    // first can come only from the click.
    track(forms::Default<frmPrintInvoice>());
    track(forms::Default<frmPrintReceipt>());
    track(forms::Default<frmPrintDeliveryOrder>());
    frmPrintChoice& f = choice(QStringLiteral("สินค้า"));
    f.invoiceCheck.setValue(1);
    f.receiptCheck.setValue(1);
    f.deliveryNoteCheck.setValue(1);
    f.Command1.Click();
    EXPECT_EQ(opened, (QStringList{QStringLiteral("Receipt::ใบเสร็จรับเงิน"), QStringLiteral("Invoice::ใบแจ้งหนี้"),
                                   QStringLiteral("Delivery Note::ใบส่งของ")}));
}

TEST_P(PrintChoice, TwoChoicesOpenAtOnceEachPrintItsOwnSale)
{
    storeInvoice(QStringLiteral("S2"), QStringLiteral("ลูกค้าสอง"), {{"ข", "2", "ชิ้น", "50"}});
    gConnection->Execute(QStringLiteral(
        "INSERT INTO Receipt (ReceiptNo, ReceiptName, ReceiptNetTotal, Type) VALUES ('S2', 'ลูกค้าสอง', '100.00', 'สินค้า')"));
    frmPrintChoice& first = choice(QStringLiteral("สินค้า"));
    // Built by hand because the helper is fixed to S1.
    frmPrintChoice& second = forms::New<frmPrintChoice>();
    second.invoiceid = QStringLiteral("S2");
    second.receiptid = QStringLiteral("S2");
    second.deliveryOrderid = QStringLiteral("S2");
    second.itemType = QStringLiteral("สินค้า");
    second.Show();
    // The invoice window of the menu, opened meanwhile, browses every invoice.
    frmInvoice& menu = window<frmInvoice>();
    // Two invoices are stored, S1 and S2. A number leaking from an open choice window would narrow
    // this to one record.
    EXPECT_EQ(menu.txtRecords.Text(), QStringLiteral("1/2"));
    EXPECT_TRUE(globalsEmpty());

    // These read the default print windows anew on each call, so the same check serves after both
    // clicks.
    const auto printedInvoice = [] {
        frmPrintInvoice& invoice = forms::Default<frmPrintInvoice>();
        invoice.rs->MoveFirst();
        return vb::TextOf(invoice.rs->value(QStringLiteral("InvoiceNo")));
    };
    const auto printedReceipt = [] {
        frmPrintReceipt& receipt = forms::Default<frmPrintReceipt>();
        receipt.rs->MoveFirst();
        return vb::TextOf(receipt.rs->value(QStringLiteral("ReceiptNo")));
    };
    first.invoiceCheck.setValue(1);
    first.receiptCheck.setValue(1);
    first.Command1.Click();
    EXPECT_EQ(printedInvoice(), QStringLiteral("S1"));
    EXPECT_EQ(printedReceipt(), QStringLiteral("S1"));
    // Another invoice window between the two prints.
    EXPECT_EQ(window<frmInvoice>().txtRecords.Text(), QStringLiteral("1/2"));
    second.invoiceCheck.setValue(1);
    second.receiptCheck.setValue(1);
    second.Command1.Click();
    // The same default windows printed S1 a moment ago, so they must fetch their data again and
    // not show what they still held.
    EXPECT_EQ(printedInvoice(), QStringLiteral("S2"));
    EXPECT_EQ(printedReceipt(), QStringLiteral("S2"));
    EXPECT_TRUE(globalsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, PrintChoice, bothEngines(), engineCaseName);
