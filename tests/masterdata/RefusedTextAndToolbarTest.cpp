// A text refused where it is typed, and the record toolbar: with the
// refused text still in its box, Cancel (its button clicked with the mouse,
// or F5) gives the record up at once and asks nothing; a click into another
// box is the box's own leaving, and refuses again. Real clicks and key
// presses, offscreen and under a window manager.

#include "MasterDataTestSupport.h"
#include "PictureCheck.h"
#include "RecordKeysCheck.h"

#include "masterdata/windows/frmPuTukHark.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QTest>

#include <functional>

using namespace mastertest;

namespace {

const QString kPayees = QStringLiteral("PUTUKHARK");
constexpr int kNameBox = 1;
constexpr int kAddressBox = 4;

struct RefusedTextAndToolbar : MasterDataFixture {
    // The payee window inside the main window, in front, adding, a name
    // typed and an address of 253 characters typed into its box, refused
    // by Save (F7): the address box has the focus and keeps the typing.
    frmPuTukHark& addingPastARefusal(const desktopkeys::RealMessageBoxes& boxes)
    {
        forms::MDIForm& main = picturecheck::MainWindowAt1366();
        frmPuTukHark& w = window<frmPuTukHark>();
        w.Show();
        EXPECT_TRUE(desktopkeys::MakeActive(forms::qtWidget(main)));
        EXPECT_EQ(main.ActiveForm(), &w);
        desktopkeys::ClickToolbarButton(w, QStringLiteral("Add"));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        typeInto(w.txtFieldData(kNameBox), QStringLiteral("Nordic Trading"));
        typeInto(w.txtFieldData(kAddressBox),
                 QStringLiteral("99/9 Moo 9 Sukhumvit Road Khlong Toei Bangkok 10110 ").repeated(6).left(253));
        EXPECT_TRUE(desktopkeys::PressKey(Qt::Key_F7));
        EXPECT_EQ(boxes.shown(), 1) << "Save refused the address";
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_TRUE(w.txtFieldData(kAddressBox).HasFocus());
        return w;
    }
    // A click into the box, then `text` typed where the keyboard sends it.
    static void typeInto(forms::TextBox& box, const QString& text)
    {
        desktopkeys::Click(forms::qtWidget(box));
        ASSERT_TRUE(box.HasFocus());
        QTest::keyClicks(desktopkeys::KeyboardTarget(), text);
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(RefusedTextAndToolbar, CancelGivesTheRecordUpWhateverTheBoxWithTheFocusHolds)
{
    const struct {
        const char* what;
        std::function<void(frmPuTukHark&)> cancel;
    } ways[] = {
        {"the Cancel button clicked",
         [](frmPuTukHark& w) { desktopkeys::ClickToolbarButton(w, QStringLiteral("Cancel")); }},
        {"F5", [](frmPuTukHark&) { EXPECT_TRUE(desktopkeys::PressKey(Qt::Key_F5)); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        reset(kPayees);
        desktopkeys::RealMessageBoxes boxes(msgs);
        frmPuTukHark& w = addingPastARefusal(boxes);
        ASSERT_NO_FATAL_FAILURE(way.cancel(w));
        EXPECT_EQ(boxes.shown(), 1) << "nothing more is asked or refused";
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << "the record is given up";
        EXPECT_EQ(rowCount(kPayees), 0);
        EXPECT_EQ(w.txtFieldData(kAddressBox).Text(), QString());
        // The window goes on taking the record keys.
        EXPECT_TRUE(desktopkeys::PressKey(Qt::Key_F2));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_TRUE(desktopkeys::PressKey(Qt::Key_F5));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        forget();
    }
}

TEST_F(RefusedTextAndToolbar, AClickIntoAnotherBoxRefusesAgainAndCancelThenGoesThrough)
{
    reset(kPayees);
    desktopkeys::RealMessageBoxes boxes(msgs);
    frmPuTukHark& w = addingPastARefusal(boxes);
    const QString typed = w.txtFieldData(kAddressBox).Text();
    desktopkeys::Click(forms::qtWidget(w.txtFieldData(kNameBox)));
    EXPECT_EQ(boxes.shown(), 2) << "leaving the box for another refuses its text";
    EXPECT_TRUE(w.txtFieldData(kAddressBox).HasFocus()) << "the focus is back in the address box";
    EXPECT_EQ(w.txtFieldData(kAddressBox).Text(), typed);
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    desktopkeys::ClickToolbarButton(w, QStringLiteral("Cancel"));
    EXPECT_EQ(boxes.shown(), 2);
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(rowCount(kPayees), 0);
}
