// PP30 inside the main window, by real key presses where the keyboard sends
// them, offscreen and under a window manager (tools/under-window-manager):
// after Save and its print question, answered by a key, the record keys
// reach the window with no click first.

#include "VatTestSupport.h"

#include "DesktopKeys.h"
#include "PictureCheck.h"
#include "RecordKeysCheck.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"
#include "vat/pp30data/Pp30Computation.h"
#include "vat/pp30/frmPP30.h"

namespace vattest {
namespace {

struct Pp30KeysAfterQuestion : VatFixture {};

TEST_F(Pp30KeysAfterQuestion, AfterThePrintQuestionTheRecordKeysReachTheWindow)
{
    for (const vb::MsgBoxResult answer : {vb::vbNo, vb::vbYes}) {
        SCOPED_TRACE(answer == vb::vbYes ? "printed" : "not printed");
        forget();
        gConnection->Execute(QStringLiteral("DELETE FROM PP30"));
        forms::MDIForm& main = picturecheck::MainWindowAt1366();
        frmPP30& w = forms::New<frmPP30>();
        int prints = 0;
        w.printer = [&prints](const pp30print::Pp30Texts&) { ++prints; };
        w.Show();
        ASSERT_TRUE(desktopkeys::MakeActive(forms::qtWidget(main)));
        ASSERT_EQ(main.ActiveForm(), &w);
        desktopkeys::RealMessageBoxes boxes(msgs);
        ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_F2));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        w.txtFieldData(pp30computation::fieldIndex(1)).SetFocus();
        w.txtFieldData(pp30computation::fieldIndex(1)).setText(QStringLiteral("500.00"));
        msgs.answer(answer);
        ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_F7));
        EXPECT_EQ(boxes.shown(), 1);
        EXPECT_EQ(boxes.neverInFront(), 0) << "the question had the keyboard";
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(prints, answer == vb::vbYes ? 1 : 0);
        EXPECT_EQ(rowCount(QStringLiteral("PP30")), 1);
        desktopkeys::ExpectRecordKeysReach(w);
        EXPECT_EQ(rowCount(QStringLiteral("PP30")), 1);
    }
}

}  // namespace
}  // namespace vattest
