// The print data of the document windows: one row per grid line and copy,
// the fields in the forms the printed documents show.
#include "DocumentTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "documents/frmDeliveryNote.h"
#include "documents/frmInvoice.h"
#include "documents/frmReceipt.h"
#include "documents/printing/frmPrintDeliveryOrder.h"
#include "documents/printing/frmPrintInvoice.h"
#include "documents/printing/frmPrintReceipt.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"

#include <functional>

using namespace doctest;

namespace {

// Fills the boxes and line grid of the invoice, receipt and delivery note windows, then compares
// the recordset each window builds with the expected printed text. createRecordset() repeats the
// grid lines for numbered copies, while createRecordset2() gives a single set. A built recordset
// is left on its last row, so the tests move to the first before reading fields. The header title
// is a global that feeds the print data and is cleared after each test. The last test also prints,
// to check the caption written into the print window.
struct PrintData : EngineDocumentFixture {
    static QStringList column(ado::Recordset& rs, const QString& field)
    {
        QStringList values;
        // Rewinds because a new recordset stands on its last row. It ends past the last row, so a
        // caller that reads fields afterwards must move back first.
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            values << vb::TextOf(rs.value(field));
        return values;
    }
    void TearDown() override
    {
        // The title outlives the window, so it is cleared here to keep it out of the next test's
        // print data.
        gHeaderTitle.clear();
        DocumentFixture::TearDown();
    }
};

}  // namespace

TEST_P(PrintData, ThreeCopiesOnA4OneSetOtherwiseEachInGridOrder)
{
    // The figures behind the expectations: 2 × 1500 = 3,000.00 for the first line, plus 1 × 10 for
    // the second, gives the net total 3,010.00.
    storeInvoice(QStringLiteral("P1"), QStringLiteral("ลูกค้า"), {{"ก", "2", "ชิ้น", "1500"}, {"ข", "1", "ชิ้น", "10"}});
    gHeaderTitle = QStringLiteral("Invoice::ใบแจ้งหนี้");
    frmInvoice& w = window<frmInvoice>();
    const std::shared_ptr<ado::Recordset> three = w.createRecordset();
    EXPECT_EQ(three->Fields().Count(), 28);
    EXPECT_EQ(three->RecordCount(), 6);
    // Must be checked before column() moves the cursor: the build leaves it on the sixth and last
    // row added.
    EXPECT_EQ(three->AbsolutePosition(), 6);
    // Copies are the outer loop and lines the inner one, so the item numbers start again at 1 with
    // each copy.
    EXPECT_EQ(column(*three, QStringLiteral("copy")), (QStringList{"1", "1", "2", "2", "3", "3"}));
    EXPECT_EQ(column(*three, QStringLiteral("ItemNo")), (QStringList{"1", "2", "1", "2", "1", "2"}));
    const std::shared_ptr<ado::Recordset> one = w.createRecordset2();
    // The single set is marked as copy 0, which tells it apart from the first of the numbered
    // copies.
    EXPECT_EQ(column(*one, QStringLiteral("copy")), (QStringList{"0", "0"}));
    one->MoveFirst();
    const auto field = [&](const char* name) { return vb::TextOf(one->value(QString::fromLatin1(name))); };
    EXPECT_EQ(field("Header"), QStringLiteral("Invoice::ใบแจ้งหนี้"));
    EXPECT_EQ(field("ItemQuantity"), QStringLiteral("2.00"));
    EXPECT_EQ(field("ItemUnitPrice"), QStringLiteral("1,500.00"));
    EXPECT_EQ(field("ItemAmount"), QStringLiteral("3,000.00"));
    // The line has no description, yet the leading line break is still there.
    EXPECT_EQ(field("ItemDescription"), QStringLiteral("\r\n"));
    EXPECT_EQ(field("InvoiceNo"), QStringLiteral("P1"));
    EXPECT_EQ(field("InvoicePaymentTerm"), QStringLiteral("30 วัน"));
    EXPECT_EQ(field("InvoiceComment"), QStringLiteral("ส่งด่วน"));
    EXPECT_EQ(field("TotalVAT"), QStringLiteral("3,010.00"));
    EXPECT_EQ(field("ThaiTotal"), QStringLiteral("***สามพันสิบบาทถ้วน***"));
    EXPECT_EQ(field("InvoiceAppointmentDate"), QString());
    EXPECT_EQ(field("InvoiceCustBranch"), QStringLiteral("สาขาบางนา"));
}

TEST_P(PrintData, TheCellsAndBoxesInTheirPrintedForms)
{
    frmReceipt& w = window<frmReceipt>();
    click(w, QStringLiteral("Add"));
    // A document of its blank row alone still prints its header.
    w.txtFieldData(9).setText(QStringLiteral("  หมายเหตุ  "));
    // Box 8 is the receipt's net total, which is also spelled out in words; zero is a valid amount
    // and prints as "ศูนย์บาทถ้วน".
    w.txtFieldData(8).setText(QStringLiteral("0.00"));
    std::shared_ptr<ado::Recordset> rs = w.createRecordset2();
    ASSERT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->Fields().Count(), 28);
    rs->MoveFirst();
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ItemDescription"))), QStringLiteral("\r\n"));
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ReceiptComment"))), QStringLiteral("หมายเหตุ"));
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ThaiTotal"))), QStringLiteral("***ศูนย์บาทถ้วน***"));
    // Compared with the box rather than a literal, so the test does not depend on which number the
    // new document received.
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ReceiptNo"))), w.txtFieldData(0).Text());
    // A description ending in blanks loses them after its line break.
    w.lineGrid().writeLine(0, {QStringLiteral("1"), QStringLiteral("ก"), QStringLiteral("สีแดง  "), QStringLiteral("3"),
                               QString(), QString(), QStringLiteral("1500")});
    rs = w.createRecordset2();
    rs->MoveFirst();
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ItemDescription"))), QStringLiteral("\r\nสีแดง"));
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ItemQuantity"))), QStringLiteral("3.00"));
    // An empty price stays empty instead of turning into "0.00". The amount comes from its own
    // cell, since there is no price here to multiply the quantity 3 by.
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ItemUnitPrice"))), QString());
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ItemAmount"))), QStringLiteral("1,500.00"));
}

TEST_P(PrintData, ANetTotalThatIsNoAmountStopsTheBuild)
{
    frmDeliveryNote& w = window<frmDeliveryNote>();
    click(w, QStringLiteral("Add"));
    // Box 10 is the net total. It has to be read as a number for the amount in words, so "abc"
    // raises an error instead of yielding a recordset.
    w.txtFieldData(10).setText(QStringLiteral("abc"));
    EXPECT_THROW(w.createRecordset(), vb::Error);
    // The same window builds normally once the box holds an amount, so the failed attempt leaves
    // nothing behind that blocks the next.
    w.txtFieldData(10).setText(QStringLiteral("1,070.00"));
    const std::shared_ptr<ado::Recordset> rs = w.createRecordset();
    rs->MoveFirst();
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("Copy"))), QStringLiteral("1"));
    EXPECT_EQ(rs->Fields().Count(), 26);
}

TEST_P(PrintData, EachDocumentFieldAndTheVatCaptionComeFromTheirOwnBox)
{
    struct Source {
        const char* field;
        int box;
    };
    // One entry per document kind. Box numbers are not shared between kinds: the comment is box 12
    // on the invoice, 9 on the receipt and 6 on the delivery note.
    struct Kind {
        const char* name;
        std::function<DocumentEditor&()> open;
        // Has to return the default instance, because that is where the caption is looked up after
        // cmdPrint().
        std::function<PrintPreviewWindow&()> printWindow;
        std::vector<Source> sources;  // the comment's box is printed trimmed
        int commentBox;
        int netTotalBox;
        // Appears in none of the sources lists: the rate is checked through the caption, not
        // through a field of the print data.
        int vatRateBox;
        std::vector<const char*> empty;  // fields with no box
    };
    const Kind kinds[] = {
        {"invoice", [this]() -> DocumentEditor& { return window<frmInvoice>(); },
         []() -> PrintPreviewWindow& { return forms::Default<frmPrintInvoice>(); },
         {{"InvoiceNo", 0}, {"InvoicePaymentTerm", 1}, {"InvoicePONO", 2}, {"InvoiceDate", 3}, {"InvoiceTAXID", 4},
          {"InvoiceName", 5}, {"InvoiceAddress", 6}, {"InvoicePhone", 7}, {"InvoiceFax", 8}, {"Total", 9},
          {"VAT", 10}, {"TotalVAT", 11}, {"InvoiceComment", 12}, {"InvoiceSale", 16}, {"SalePercen", 17},
          {"InvoiceCustTaxID", 18}, {"InvoiceCustBranch", 19}},
         12, 11, 15, {"InvoiceAppointmentDate"}},
        {"receipt", [this]() -> DocumentEditor& { return window<frmReceipt>(); },
         []() -> PrintPreviewWindow& { return forms::Default<frmPrintReceipt>(); },
         {{"ReceiptNo", 0}, {"ReceiptDate", 1}, {"ReceiptName", 2}, {"ReceiptAddress", 3}, {"ReceiptPhone", 4},
          {"ReceiptFax", 5}, {"Total", 6}, {"VAT", 7}, {"TotalVAT", 8}, {"ReceiptComment", 9},
          {"ReceiptPaymentTerm", 10}, {"ReceiptPONO", 11}, {"ReceiptTAXID", 12}, {"InvoiceNo", 13},
          {"SalePercen", 17}, {"ReceiptSale", 18}, {"ReceiptCustTaxID", 19}, {"ReceiptCustBranch", 20}},
         9, 8, 16, {}},
        {"delivery note", [this]() -> DocumentEditor& { return window<frmDeliveryNote>(); },
         []() -> PrintPreviewWindow& { return forms::Default<frmPrintDeliveryOrder>(); },
         {{"DeliveryOrderNo", 0}, {"DeliveryOrderRef", 1}, {"DeliveryOrderDate", 2}, {"DeliveryOrderAddress", 3},
          {"DeliveryOrderPhone", 4}, {"DeliveryOrderFax", 5}, {"DeliveryOrderComment", 6}, {"DeliveryOrderName", 7},
          {"Total", 8}, {"VAT", 9}, {"TotalVAT", 10}, {"DeliveryOrderTaxID", 11}, {"DeliveryOrderSale", 16},
          {"SalePercen", 17}, {"DeliveryCustTaxID", 18}, {"DeliveryCustBranch", 19}},
         6, 10, 15, {}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        forget();
        DocumentEditor& w = k.open();
        const DocumentBoxes& b = w.members().boxes();
        // Every box its own mark ("b7"); the net total a number, as printed in words.
        const auto mark = [](int box) { return QStringLiteral("b%1").arg(box); };
        for (int i = 0; i < w.members().boxCount(); ++i) {
            // These two boxes keep the value the window gave them; each other box is overwritten.
            if (i == b.type || i == b.useVat)
                continue;
            // The comment is padded so that trimming shows: "  b12  " must print as "b12". The net
            // total cannot carry a mark, since text such as "b11" is no amount and would stop the
            // build.
            w.txtFieldData(i).setText(i == k.commentBox ? QStringLiteral("  ") + mark(i) + QStringLiteral("  ")
                                      : i == k.netTotalBox ? QStringLiteral("1,234.00")
                                                           : mark(i));
        }
        const std::shared_ptr<ado::Recordset> rs = w.createRecordset2();
        // The line fields, the document fields, the amount in words, and the empty ones.
        EXPECT_EQ(rs->Fields().Count(), int(9 + k.sources.size() + 1 + k.empty.size()));
        rs->MoveFirst();
        for (const Source& source : k.sources) {
            SCOPED_TRACE(source.field);
            // Distinct marks reveal a field read from the wrong box: InvoicePhone taken from box 8
            // would show "b8" instead of "b7".
            EXPECT_EQ(vb::TextOf(rs->value(QString::fromLatin1(source.field))),
                      source.box == k.netTotalBox ? QStringLiteral("1,234.00") : mark(source.box));
        }
        for (const char* field : k.empty)
            EXPECT_EQ(vb::TextOf(rs->value(QString::fromLatin1(field))), QString()) << field;
        EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ThaiTotal"))),
                  QStringLiteral("***หนึ่งพันสองร้อยสามสิบสี่บาทถ้วน***"));
        // The print start writes the kind's VAT rate box into the caption.
        w.cmdPrint();
        // The mark is expected unchanged between the fixed words, so an invoice's caption ends in
        // "VAT b15 %".
        EXPECT_EQ(k.printWindow().Report().text(QStringLiteral("txtVatCaption")),
                  QStringLiteral("จำนวนภาษีมูลค่าเพิ่ม / VAT ") + mark(k.vatRateBox) + QStringLiteral(" %"));
    }
}

// Runs each PrintData test once for each value bothEngines() supplies, with engineCaseName naming
// the cases.
INSTANTIATE_TEST_SUITE_P(Engines, PrintData, bothEngines(), engineCaseName);
