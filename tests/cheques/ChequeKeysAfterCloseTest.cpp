// The cheque window inside the main window, by real key presses where the
// keyboard sends them, offscreen and under a window manager
// (tools/under-window-manager): when a dialog it opened closes on Escape (the
// earlier payees, the calendar), or another window over it closes, by
// Ctrl+F4, by F9 or by its close box, the record keys reach the cheque
// window with no click first, and its stored cheque stays stored.

#include "ChequeWindowTestSupport.h"

#include "DesktopKeys.h"
#include "PictureCheck.h"
#include "RecordKeysCheck.h"

#include "cheques/printing/frmPrinter.h"
#include "cheques/windows/frmBank.h"
#include "cheques/windows/frmCheque.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QTest>

#include <functional>

namespace chequewindows {
namespace {

struct ChequeKeysAfterClose : ChequeWindowFixture {
    template <class W>
    W& shown()
    {
        return window<W>();
    }
    // A template and a cheque of it stored, and the cheque window in front
    // inside the main window.
    frmCheque& storedChequeInFront()
    {
        run(QStringLiteral("DELETE FROM Cheque"));
        run(QStringLiteral("DELETE FROM Bank"));
        storeTemplate(QStringLiteral("0001"), QStringLiteral("ธนาคาร ก"));
        storeCheque(QStringLiteral("0001"), QStringLiteral("01/03/2567"), QStringLiteral("นาย ก"),
                    QStringLiteral("1,000.00"), QStringLiteral("0001"));
        picturecheck::MainWindowAt1366();
        return window<frmCheque>();
    }
    QStringList storedCheques() { return rows(QStringLiteral("SELECT ChequeID, ChequePay FROM Cheque")); }
};

TEST_F(ChequeKeysAfterClose, AfterAnotherWindowClosedTheRecordKeysReachTheChequeWindow)
{
    const auto ctrlF4 = [](forms::Form&) { ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_F4, Qt::ControlModifier)); };
    const auto f9 = [](forms::Form&) { ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_F9)); };
    const auto closeBox = [](forms::Form& f) {
        auto* frame = qobject_cast<QMdiSubWindow*>(forms::qtWidget(f)->parentWidget());
        ASSERT_NE(frame, nullptr);
        frame->close();
    };
    const struct {
        const char* what;
        std::function<forms::Form&(ChequeKeysAfterClose&)> open;
        std::function<void(forms::Form&)> close;
    } cases[] = {
        {"the bank window, Ctrl+F4", [](ChequeKeysAfterClose& t) -> forms::Form& { return t.shown<frmBank>(); },
         ctrlF4},
        {"the bank window, F9", [](ChequeKeysAfterClose& t) -> forms::Form& { return t.shown<frmBank>(); }, f9},
        {"the printer window, its close box",
         [](ChequeKeysAfterClose& t) -> forms::Form& { return t.shown<frmPrinter>(); }, closeBox},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        frmCheque& cheque = storedChequeInFront();
        const QStringList stored = storedCheques();
        forms::MDIForm& main = picturecheck::MainWindowAt1366();
        forms::Form& other = c.open(*this);
        ASSERT_TRUE(desktopkeys::MakeActive(forms::qtWidget(main)));
        ASSERT_EQ(main.ActiveForm(), &other);
        msgs.answer(vb::vbYes);  // a delete question would be answered Yes
        c.close(other);
        desktopkeys::Settle();
        ASSERT_FALSE(desktopkeys::Loaded(&other));
        ASSERT_EQ(main.ActiveForm(), &cheque);
        EXPECT_TRUE(msgs.shown().empty());
        desktopkeys::ExpectRecordKeysReach(cheque);
        EXPECT_EQ(storedCheques(), stored);
    }
}

TEST_F(ChequeKeysAfterClose, AfterADialogItOpenedClosedOnEscapeTheRecordKeysReachTheChequeWindow)
{
    const struct {
        const char* what;
        frmCheque::Button button;
        const char* dialog;
    } cases[] = {
        {"the earlier payees", frmCheque::PayeeListButton, "frmListView"},
        {"the calendar", frmCheque::CalendarButton, "frmMonth"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        frmCheque& cheque = storedChequeInFront();
        const QStringList stored = storedCheques();
        ASSERT_TRUE(desktopkeys::MakeActive(forms::qtWidget(picturecheck::MainWindowAt1366())));
        ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_F3));
        ASSERT_EQ(cheque.PrimaryCLS->mode(), RecordMode::Editing);
        bool closed = false;
        dialogs->modal(QString::fromLatin1(c.dialog), [&closed](forms::Form& f) {
            ASSERT_TRUE(desktopkeys::MakeActive(forms::qtWidget(f)));
            // Pressed, not waited after: the script still holds the dialog.
            QWidget* focus = QApplication::focusWidget();
            ASSERT_NE(focus, nullptr);
            QTest::keyClick(focus, Qt::Key_Escape);
            closed = !desktopkeys::Loaded(&f);
        });
        QWidget* button = forms::qtWidget(cheque.CmdField(c.button));
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        desktopkeys::Settle();
        EXPECT_EQ(dialogs->pending(), 0) << "the dialog opened";
        EXPECT_TRUE(closed) << "Escape closed it";
        // The keys reach the cheque window again: F5 cancels the edit.
        ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_F5)) << "nothing has the keyboard";
        EXPECT_EQ(cheque.PrimaryCLS->mode(), RecordMode::Browse) << "F5 cancels with no click first";
        desktopkeys::ExpectRecordKeysReach(cheque);
        EXPECT_EQ(storedCheques(), stored);
    }
}

}  // namespace
}  // namespace chequewindows
