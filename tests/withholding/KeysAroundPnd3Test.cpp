// PND3 and the windows over it inside the main window, by real key
// presses where the keyboard sends them, offscreen and under a window
// manager (tools/under-window-manager): Ctrl+F4 on the certificate window or
// on a report viewer over a stored return closes that window and asks PND3
// nothing, though F4's release lands on PND3; after the print question of
// PND3 and of the certificate, the record keys reach the window with no
// click first.

#include "DesktopKeys.h"
#include "PictureCheck.h"
#include "Pnd3TestSupport.h"
#include "RecordKeysCheck.h"

#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"
#include "withholding/certificatewindows/frmBiNaTiJai5.h"

#include <QMdiSubWindow>
#include <QTest>

#include <functional>

namespace {

using desktopkeys::PressKey;

struct KeysAroundPnd3 : pnd3test::Pnd3Fixture {
    // The main window, active, with `w` in front inside it.
    static void inFront(forms::Form& w)
    {
        forms::MDIForm& main = picturecheck::MainWindowAt1366();
        w.Show();
        ASSERT_TRUE(desktopkeys::MakeActive(forms::qtWidget(main)));
        ASSERT_EQ(main.ActiveForm(), &w);
    }
    static int storedReturns() { return rowCount(QStringLiteral("SELECT * FROM PND3")); }
};

}  // namespace

TEST_F(KeysAroundPnd3, CtrlF4OnAWindowOverAStoredReturnClosesItAndAsksPnd3Nothing)
{
    const struct {
        const char* what;
        std::function<forms::Form&(frmPND3&)> over;
    } windowsOver[] = {
        {"the certificate window", [this](frmPND3&) -> forms::Form& { return window(); }},
        {"the report viewer of its print",
         [](frmPND3& w) -> forms::Form& {
             certtest::click(w, QStringLiteral("Print"));
             // The print's earlier viewers closed by their close boxes: a
             // viewer closed while another of the print is open gives the
             // front to that one; the last gives it back to PND3.
             const std::vector<ReportViewerWindow*> shown = viewers();
             for (size_t i = 0; i + 1 < shown.size(); ++i) {
                 if (auto* frame = qobject_cast<QMdiSubWindow*>(forms::qtWidget(*shown[i])->parentWidget()))
                     frame->close();
             }
             desktopkeys::Settle();
             return *viewers().back();
         }},
    };
    for (const auto& c : windowsOver) {
        SCOPED_TRACE(c.what);
        forget();
        run(QStringLiteral("DELETE FROM PND_DETAIL"));
        run(QStringLiteral("DELETE FROM PND3"));
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        const qint32 certificate =
            store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), {{"TYPE1", "1000", "30"}}});
        frmPND3& w = pnd3();
        ASSERT_NO_FATAL_FAILURE(inFront(w));
        const QString id = saveNew(w, {"1/1"});
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        ASSERT_EQ(storedReturns(), 1);
        msgs.clear();
        forms::Form& over = c.over(w);
        ASSERT_NO_FATAL_FAILURE(inFront(over));
        // A delete question would be answered Yes.
        msgs.answer(vb::vbYes);
        // Ctrl+F4 as the keyboard gives it: Ctrl goes down, F4 goes down
        // and the window closes, Ctrl comes up, then F4 comes up, on PND3.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_F4, Qt::ControlModifier);
        desktopkeys::Settle();
        ASSERT_FALSE(desktopkeys::Loaded(&over)) << "Ctrl+F4 closed the window in front";
        EXPECT_EQ(picturecheck::MainWindowAt1366().ActiveForm(), &w);
        QWidget* keys = desktopkeys::KeyboardTarget();
        ASSERT_NE(keys, nullptr);
        QTest::keyRelease(keys, Qt::Key_F4, Qt::NoModifier);
        desktopkeys::Settle();
        EXPECT_TRUE(msgs.shown().empty()) << "PND3 asked nothing";
        EXPECT_TRUE(desktopkeys::Loaded(&w));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(w.txtFieldData(CertificateReturnEditor::BoxId).Text(), id);
        EXPECT_EQ(storedReturns(), 1) << "the return is still stored";
        EXPECT_EQ(links(id), std::vector<qint32>{certificate});
        msgs.clear();
    }
}

TEST_F(KeysAroundPnd3, AfterThePrintQuestionTheRecordKeysReachTheWindow)
{
    // PND3: a new return saved with F7, the print question answered by a key.
    {
        store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), {{"TYPE1", "1000", "30"}}});
        frmPND3& w = pnd3();
        ASSERT_NO_FATAL_FAILURE(inFront(w));
        desktopkeys::RealMessageBoxes boxes(msgs);
        addReturn(w);
        tick(w, QStringLiteral("1/1"));
        msgs.answer(vb::vbNo);
        ASSERT_TRUE(PressKey(Qt::Key_F7));
        EXPECT_EQ(boxes.shown(), 1);
        EXPECT_EQ(boxes.neverInFront(), 0);
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        ASSERT_EQ(storedReturns(), 1);
        desktopkeys::ExpectRecordKeysReach(w);
    }
    // The certificate window: a new certificate saved with F7 likewise.
    forget();
    {
        frmBiNaTiJai5& w = window();
        ASSERT_NO_FATAL_FAILURE(inFront(w));
        desktopkeys::RealMessageBoxes boxes(msgs);
        ASSERT_TRUE(PressKey(Qt::Key_F2));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        fillNew(w);
        msgs.answer(vb::vbNo);
        ASSERT_TRUE(PressKey(Qt::Key_F7));
        EXPECT_EQ(boxes.shown(), 1);
        EXPECT_EQ(boxes.neverInFront(), 0);
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        desktopkeys::ExpectRecordKeysReach(w);
    }
}
