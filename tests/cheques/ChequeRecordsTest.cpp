// The cheque windows on either engine: the money menu opens each once, and
// the register, the printer window and the template editor browse their
// stored rows in key order, find one by a typed value and delete it.
#include "ChequeWindowTestSupport.h"

#include "MenuOpenerCheck.h"
#include "cheques/windows/ChequeWindows.h"
#include "cheques/windows/frmBank.h"
#include "cheques/windows/frmCheque.h"
#include "cheques/printing/frmPrinter.h"
#include "core/record/RecordToolbar.h"

namespace {

using chequewindows::EngineChequeWindowFixture;
using chequewindows::key;
using recordtest::click;

// Seeds one template, three cheques and two printers for each test. The counts and key lists
// expected below rest on these rows, so a row added here changes them.
struct ChequeRecords : EngineChequeWindowFixture {
    void setUpOn(TestEngine engine) override
    {
        EngineChequeWindowFixture::setUpOn(engine);
        storeTemplate(QStringLiteral("0001"), QStringLiteral("ธนาคาร ก"));
        // Stored in the order 0002, 0001, 0003, so a window that showed rows in the order they
        // were written would fail the key-order check.
        storeCheque(QStringLiteral("0002"), QStringLiteral("02/03/2567"), QStringLiteral("นาย ข"),
                    QStringLiteral("2,000.00"), QStringLiteral("0001"));
        storeCheque(QStringLiteral("0001"), QStringLiteral("01/03/2567"), QStringLiteral("บริษัท ก"),
                    QStringLiteral("1,000.00"), QStringLiteral("0001"));
        // The apostrophe makes the later search and delete prove that a quote inside a typed value
        // does not break them.
        storeCheque(QStringLiteral("0003"), QStringLiteral("03/03/2567"), QStringLiteral("O'Brien"),
                    QStringLiteral("3,000.00"), QStringLiteral("0001"));
        // Again the larger key goes in first. The four numbers differ, so the 4 expected in
        // LargeYBox cannot come from one of the other three.
        storePrinter(QStringLiteral("0002"), QStringLiteral("เครื่อง ข"), 1, 2, 3, 4);
        storePrinter(QStringLiteral("0001"), QStringLiteral("เครื่อง ก"), 5, 6, 7, 8);
    }

    // The key shown after each move, from the first record.
    template <class W>
    static QStringList keysMovingThrough(W& w)
    {
        // Box 0 shows the key. With three cheques the start and the five moves give 0001, 0002,
        // 0003, back to 0002, last 0003, first 0001.
        QStringList keys{w.txtFieldData(0).Text()};
        for (RecordAction a : {RecordAction::NextRecord, RecordAction::NextRecord, RecordAction::PreviousRecord,
                               RecordAction::LastRecord, RecordAction::FirstRecord}) {
            click(w, key(a));
            keys << w.txtFieldData(0).Text();
        }
        return keys;
    }
    // Search by one box, then delete what was found (answering Yes).
    template <class W>
    void findAndDelete(W& w, int box, const QString& typed)
    {
        // The first Search readies the boxes for a value and the second runs the search, so the
        // typing has to come between the two.
        click(w, key(RecordAction::Search));
        w.txtFieldData(box).setText(typed);
        click(w, key(RecordAction::Search));
        // A failed ASSERT leaves this helper at once, so Delete is not pressed unless exactly one
        // row was found. The calling test still goes on to its own checks.
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::SearchResults);
        ASSERT_EQ(w.PrimaryCLS->RecordCount(), 1);
        // The answer is set before the click because the question is asked while the click is
        // being handled.
        msgs.answer(vb::vbYes);
        click(w, key(RecordAction::Delete));
    }
};

TEST_P(ChequeRecords, TheMoneyMenuOpensEachChequeWindowOnce)
{
    registerChequeWindows();
    menutest::ExpectEachOpensOneInstance({"frmCheque", "frmPrintChequeSummary", "frmBank", "frmPrinter"});
}

TEST_P(ChequeRecords, TheRegisterBrowsesFindsAndDeletes)
{
    frmCheque& w = window<frmCheque>();
    EXPECT_EQ(w.PrimaryCLS->RecordCount(), 3);
    EXPECT_EQ(keysMovingThrough(w), (QStringList{"0001", "0002", "0003", "0002", "0003", "0001"}));
    findAndDelete(w, frmCheque::PayeeBox, QStringLiteral("O'Brien"));
    EXPECT_EQ(rows(QStringLiteral("SELECT ChequeID FROM Cheque ORDER BY ChequeID")), (QStringList{"0001", "0002"}));
    // One message over the whole test also means that neither the browsing nor the search told the
    // user anything.
    EXPECT_EQ(msgs.shown().size(), 1u) << "only the delete question";
}

TEST_P(ChequeRecords, TheTemplateEditorBrowsesFindsAndDeletes)
{
    storeTemplate(QStringLiteral("0002"), QStringLiteral("O'Bank"), QStringLiteral("1"));
    frmBank& w = window<frmBank>();
    EXPECT_EQ(w.PrimaryCLS->RecordCount(), 2);
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("ธนาคาร ก"));
    click(w, key(RecordAction::LastRecord));
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0002"));
    findAndDelete(w, 1, QStringLiteral("O'Bank"));
    // rows() joins the columns of a row with a bar, so one string checks both the key and the name
    // left.
    EXPECT_EQ(rows(QStringLiteral("SELECT BankID, BankName FROM Bank")), (QStringList{"0001|ธนาคาร ก"}));
}

TEST_P(ChequeRecords, ThePrinterWindowBrowsesFindsAndDeletes)
{
    frmPrinter& w = window<frmPrinter>();
    EXPECT_EQ(w.PrimaryCLS->RecordCount(), 2);
    EXPECT_EQ(w.txtFieldData(frmPrinter::NameBox).Text(), QStringLiteral("เครื่อง ก"));
    click(w, key(RecordAction::NextRecord));
    EXPECT_EQ(w.txtFieldData(frmPrinter::KeyBox).Text(), QStringLiteral("0002"));
    EXPECT_EQ(w.txtFieldData(frmPrinter::LargeYBox).Text(), QStringLiteral("4"));
    findAndDelete(w, frmPrinter::NameBox, QStringLiteral("เครื่อง ข"));
    EXPECT_EQ(rows(QStringLiteral("SELECT PrinterID, PrinterName FROM Printer")), (QStringList{"0001|เครื่อง ก"}));
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(Engines, ChequeRecords, bothEngines(), engineCaseName);
