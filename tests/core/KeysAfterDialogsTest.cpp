// The record keys after a message box closed and after a child window
// closed: the window in front of the main window takes them at once, with
// no click first. Run offscreen and on a display with a window manager
// (tools/under-window-manager), where the window manager, not the
// program, gives the keyboard back.

#include "DesktopKeys.h"
#include "PictureCheck.h"
#include "RecordKeysCheck.h"
#include "RecordTestSupport.h"

#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QWidget>

using namespace recordtest;
using desktopkeys::PressKey;

namespace {

struct KeysAfterDialogs : RecordFixture {
    // A record window inside the main window, in front, the main window
    // active.
    frmRecordTest& child()
    {
        forms::MDIForm& main = picturecheck::MainWindowAt1366();
        frmRecordTest& w = window<frmRecordTest>([](frmRecordTest& f) { f.setMDIChild(true); });
        w.Show();
        EXPECT_TRUE(desktopkeys::MakeActive(forms::qtWidget(main)));
        EXPECT_EQ(main.ActiveForm(), &w);
        return w;
    }
    // Where the keyboard is: inside `w`.
    static bool keyboardIn(frmRecordTest& w)
    {
        QWidget* focus = QApplication::focusWidget();
        QWidget* inside = forms::qtWidget(w);
        return focus && (focus == inside || inside->isAncestorOf(focus));
    }
};

}  // namespace

TEST_F(KeysAfterDialogs, AfterTheQuestionAfterSaveTheKeysReachTheWindow)
{
    // Save (F7 or the toolbar's button) asks whether to print, as PP30, the
    // certificate and PND3 do; the box is answered with Enter. Then F3
    // edits at once, F5 cancels, F2 adds: every key reaches the window.
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "F7" : "the Save button");
        open(threeRecords());
        // Another window open behind it, where the keyboard must not go.
        child();
        frmRecordTest& w = child();
        desktopkeys::RealMessageBoxes boxes(msgs);
        w.whileAfter = [](RecordAction action) {
            if (action == RecordAction::Save)
                vb::MsgBox(QStringLiteral("คุณต้องการพิมพ์แบบหรือไม่!!! "), vb::vbYesNo + vb::vbInformation,
                           QStringLiteral("ข้อมูล"));
        };
        ASSERT_TRUE(PressKey(Qt::Key_F3));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing);
        w.txtFieldData(1).SetFocus();
        w.txtFieldData(1).setText(QStringLiteral("Bobby"));
        msgs.answer(vb::vbNo);
        if (byKey)
            ASSERT_TRUE(PressKey(Qt::Key_F7));
        else
            click(w, QStringLiteral("Save"));
        desktopkeys::Settle();
        EXPECT_EQ(boxes.shown(), 1);
        EXPECT_EQ(boxes.neverInFront(), 0) << "the question had the keyboard";
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_TRUE(keyboardIn(w)) << "the keyboard is back in the window";
        // F3 edits with no click first, and F7 saves again: the question
        // comes again, and after it the keys still reach the window.
        EXPECT_TRUE(PressKey(Qt::Key_F3));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing) << "F3 edits with no click first";
        w.txtFieldData(1).setText(QStringLiteral("Robert"));
        msgs.answer(vb::vbNo);
        EXPECT_TRUE(PressKey(Qt::Key_F7));
        EXPECT_EQ(boxes.shown(), 2);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << "F7 saves";
        desktopkeys::ExpectRecordKeysReach(w);
        EXPECT_EQ(storedRows().size(), 3);
        EXPECT_TRUE(storedRows().join(QLatin1Char('\n')).contains(QStringLiteral("|Robert|"))) << "the save was kept";
        nextCase();
    }
}

TEST_F(KeysAfterDialogs, AfterAChildWindowClosedTheKeysReachTheOneInFront)
{
    // Two windows inside the main window; the one in front is closed by
    // Ctrl+F4, by F9 or by its Exit button: the other comes to the front
    // and takes F3 at once, and its stored record stays stored (F4's
    // release, the one key left over, asks nothing).
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } closings[] = {
        {"Ctrl+F4", Qt::Key_F4, Qt::ControlModifier},
        {"F9", Qt::Key_F9, Qt::NoModifier},
        {"the Exit button", Qt::Key_unknown, Qt::NoModifier},
    };
    for (const auto& c : closings) {
        SCOPED_TRACE(c.what);
        open(threeRecords());
        frmRecordTest& behind = child();
        click(behind, QStringLiteral("NextRecord"));
        frmRecordTest& front = child();
        ASSERT_TRUE(keyboardIn(front));
        msgs.answer(vb::vbYes);  // a delete asked for would be answered Yes
        if (c.key == Qt::Key_unknown)
            click(front, QStringLiteral("Exit"));
        else
            ASSERT_TRUE(PressKey(c.key, c.modifiers));
        desktopkeys::Settle();
        ASSERT_FALSE(desktopkeys::Loaded(&front));
        EXPECT_EQ(picturecheck::MainWindowAt1366().ActiveForm(), &behind);
        EXPECT_TRUE(keyboardIn(behind)) << "the keyboard is in the window come to the front";
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_TRUE(PressKey(Qt::Key_F3));
        EXPECT_EQ(behind.PrimaryCLS->mode(), RecordMode::Editing) << "F3 edits with no click first";
        EXPECT_EQ(codeShown(behind), QStringLiteral("0002"));
        EXPECT_TRUE(PressKey(Qt::Key_F5));
        EXPECT_EQ(storedRows().size(), 3);
        nextCase();
    }
}
