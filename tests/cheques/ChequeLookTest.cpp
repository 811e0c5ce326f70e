// How the cheque windows look.
#include "ChequeWindowTestSupport.h"

#include "PictureCheck.h"
#include "cheques/windows/frmCheque.h"
#include "cheques/windows/frmPrintChequeSummary.h"
#include "cheques/printing/frmPrinter.h"
#include "cheques/printing/frmSelectPrinter.h"
#include "core/record/RecordToolbar.h"

namespace {

using chequewindows::ChequeWindowFixture;
using recordtest::click;

// Adds nothing to the fixture; it gives these tests a suite name of their own.
struct ChequeLook : ChequeWindowFixture {};

TEST_F(ChequeLook, TheRegisterLooksRight)
{
    // The cheque stored next names this template by its key, 0001.
    storeTemplate(QStringLiteral("0001"), QStringLiteral("ธนาคารกรุงเทพ จำกัด (มหาชน)"));
    storeCheque(QStringLiteral("0001"), QStringLiteral("05/01/2567"), QStringLiteral("บริษัท ตัวอย่าง จำกัด"),
                QStringLiteral("1500"), QStringLiteral("0001"), QStringLiteral("12345678"));
    frmCheque& w = window<frmCheque>();
    // The picture is taken in the middle of an edit: the amount typed below replaces the stored
    // 1500 on screen and is not saved.
    click(w, RecordToolbar::Key(RecordAction::Edit));
    w.txtFieldData(frmCheque::AmountBox).setText(QStringLiteral("1,234,567.50"));
    picturecheck::CheckPicture(w, QStringLiteral("frmCheque"));
}

TEST_F(ChequeLook, ThePrinterWindowAndItsPickDialogLookRight)
{
    storePrinter(QStringLiteral("0001"), QStringLiteral("Save as PDF"), 10, 10, 10, 10);
    picturecheck::CheckPicture(window<frmPrinter>(), QStringLiteral("frmPrinter"));
    // Made and loaded directly, not run as a modal dialog, so the test keeps control and can take
    // the picture itself.
    frmSelectPrinter& pick = forms::New<frmSelectPrinter>();
    forms::Load(pick);
    picturecheck::CheckPicture(pick, QStringLiteral("frmSelectPrinter"));
}

TEST_F(ChequeLook, TheSummaryLooksRight)
{
    frmPrintChequeSummary& w = window<frmPrintChequeSummary>();
    // Print is clicked first, so the picture shows the window as that click leaves it. This test
    // stores no cheque.
    w.cmdPrint.Click();
    picturecheck::CheckPicture(w, QStringLiteral("frmPrintChequeSummary"));
}

}  // namespace
