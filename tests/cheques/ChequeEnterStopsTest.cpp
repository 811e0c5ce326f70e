// Enter in the cheque window's boxes, by real key presses where the keyboard
// sends them, offscreen and under a window manager
// (tools/under-window-manager): Enter moves on to the next box as Tab does,
// past the "..." button beside the box (the earlier payees, the calendar);
// Tab still stops on that button.

#include "ChequeWindowTestSupport.h"

#include "DesktopKeys.h"
#include "PictureCheck.h"

#include "cheques/windows/frmCheque.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QTest>

#include <functional>

namespace chequewindows {
namespace {

struct ChequeEnterStops : ChequeWindowFixture {
    // A stored cheque in front inside the main window, opened for editing by
    // its key.
    frmCheque& chequeBeingEdited()
    {
        run(QStringLiteral("DELETE FROM Cheque"));
        run(QStringLiteral("DELETE FROM Bank"));
        storeTemplate(QStringLiteral("0001"), QStringLiteral("ธนาคาร ก"));
        storeCheque(QStringLiteral("0001"), QStringLiteral("01/03/2567"), QStringLiteral("นาย ก"),
                    QStringLiteral("1,000.00"), QStringLiteral("0001"));
        forms::MDIForm& main = picturecheck::MainWindowAt1366();
        frmCheque& cheque = window<frmCheque>();
        EXPECT_TRUE(desktopkeys::MakeActive(forms::qtWidget(main)));
        EXPECT_TRUE(desktopkeys::PressKey(Qt::Key_F3));
        EXPECT_EQ(cheque.PrimaryCLS->mode(), RecordMode::Editing);
        return cheque;
    }
};

TEST_F(ChequeEnterStops, EnterInABoxMovesOnToTheNextBoxPastItsDotsButtonTabStillStopsThere)
{
    const struct {
        const char* what;
        int from;
        Qt::Key key;
        std::function<QWidget*(frmCheque&)> lands;
    } cases[] = {
        {"Enter in the payee box", frmCheque::PayeeBox, Qt::Key_Return,
         [](frmCheque& w) { return forms::qtWidget(w.txtFieldData(frmCheque::AmountBox)); }},
        {"Enter in the date box", frmCheque::DateBox, Qt::Key_Return,
         [](frmCheque& w) { return forms::qtWidget(w.CboField(frmCheque::TemplateBox)); }},
        {"Tab in the payee box", frmCheque::PayeeBox, Qt::Key_Tab,
         [](frmCheque& w) { return forms::qtWidget(w.CmdField(frmCheque::PayeeListButton)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        frmCheque& cheque = chequeBeingEdited();
        QWidget* box = forms::qtWidget(cheque.txtFieldData(c.from));
        QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, box->rect().center());
        desktopkeys::Settle();
        ASSERT_EQ(QApplication::focusWidget(), box);
        ASSERT_TRUE(desktopkeys::PressKey(c.key));
        desktopkeys::Settle();
        QWidget* expected = c.lands(cheque);
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == expected || (focus && expected->isAncestorOf(focus)))
            << "the focus is on " << (focus ? focus->metaObject()->className() : "nothing");
        EXPECT_TRUE(msgs.shown().empty());
    }
}

}  // namespace
}  // namespace chequewindows
