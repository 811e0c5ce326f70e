// The cheque window inside the main window, by real key presses where the
// keyboard sends them, offscreen and under a window manager
// (tools/under-window-manager): when another window over it closes, by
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

#include <QMdiSubWindow>

#include <algorithm>
#include <functional>

namespace chequewindows {
namespace {

struct ChequeKeysAfterClose : ChequeWindowFixture {
    template <class W>
    W& shown()
    {
        return window<W>();
    }
    static bool loaded(const forms::Form* w)
    {
        const auto& open = forms::FormRegistry::instance().loadedForms();
        return std::find(open.begin(), open.end(), w) != open.end();
    }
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
        run(QStringLiteral("DELETE FROM Cheque"));
        run(QStringLiteral("DELETE FROM Bank"));
        storeTemplate(QStringLiteral("0001"), QStringLiteral("ธนาคาร ก"));
        storeCheque(QStringLiteral("0001"), QStringLiteral("01/03/2567"), QStringLiteral("นาย ก"),
                    QStringLiteral("1,000.00"), QStringLiteral("0001"));
        forms::MDIForm& main = picturecheck::MainWindowAt1366();
        frmCheque& cheque = window<frmCheque>();
        forms::Form& other = c.open(*this);
        ASSERT_TRUE(desktopkeys::MakeActive(forms::qtWidget(main)));
        ASSERT_EQ(main.ActiveForm(), &other);
        msgs.answer(vb::vbYes);  // a delete question would be answered Yes
        c.close(other);
        desktopkeys::Settle();
        ASSERT_FALSE(loaded(&other));
        ASSERT_EQ(main.ActiveForm(), &cheque);
        EXPECT_TRUE(msgs.shown().empty());
        desktopkeys::ExpectRecordKeysReach(cheque);
        EXPECT_EQ(rows(QStringLiteral("SELECT ChequeID FROM Cheque")), QStringList{QStringLiteral("0001")});
    }
}

}  // namespace
}  // namespace chequewindows
