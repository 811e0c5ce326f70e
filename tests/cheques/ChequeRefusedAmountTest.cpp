// An amount the cheque's template cannot print, typed into an empty amount
// box: refused once as the box is left or at Save; the box keeps what was
// typed and the focus, its text selected, as the window's other refused
// boxes do, and the words follow what the amount box keeps. Cancel, its
// button clicked or F5, then gives the cheque up at once.

#include "ChequeWindowTestSupport.h"
#include "PictureCheck.h"
#include "RecordKeysCheck.h"

#include "cheques/chequedata/ChequeEntry.h"
#include "cheques/windows/frmCheque.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QTest>

#include <functional>

namespace {

using chequewindows::key;
using recordtest::click;

// Only one template is stored, so a new cheque can fall on no other, and the refusal can be
// compared with a text that names it.
struct ChequeRefusedAmount : chequewindows::ChequeWindowFixture {
    void setUpOn(TestEngine engine) override
    {
        ChequeWindowFixture::setUpOn(engine);
        storeTemplate(QStringLiteral("0001"), QStringLiteral("ธนาคาร ก"));
    }
    // Sends the key to whatever widget has the focus, so a box must be focused first. The events
    // are then run, so that the focus change and its refusal are over before the caller checks.
    static void keyIn(int qtKey)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(qtKey));
        QApplication::processEvents();
    }
};

// Digits only: it reads as an amount and is refused for its size, not for its form.
const QString kTooLarge = QStringLiteral("99999999999999");

}  // namespace

TEST_F(ChequeRefusedAmount, TheWordsFollowTheAmountBoxAfterARefusalAndItIsToldOnce)
{
    const QString refusal = QStringLiteral("จำนวนเงิน \"%1\" มากเกินกว่าที่ช่องของแบบ เช็ค \"ธนาคาร ก\" พิมพ์ได้ "
                                           "กรุณาตรวจสอบจำนวนเงิน")
                                .arg(kTooLarge);
    for (const bool bySave : {false, true}) {
        SCOPED_TRACE(bySave ? "F7 in the box" : "the box left with Tab");
        // The count of one message below is per pass, so each way of refusing starts from a
        // forgotten state and asks for its window again.
        forget();
        frmCheque& w = window<frmCheque>();
        click(w, key(RecordAction::Add));
        w.txtFieldData(frmCheque::PayeeBox).setText(QStringLiteral("บริษัท ก จำกัด"));
        forms::TextBox& amount = w.txtFieldData(frmCheque::AmountBox);
        amount.SetFocus();
        // The focus has to arrive before the typing, because the digits go to the application's
        // focus widget and not to the box by name.
        QApplication::processEvents();
        ASSERT_EQ(amount.Text(), QString());
        QTest::keyClicks(QApplication::focusWidget(), kTooLarge);
        // Cleared after the typing, so that the one message counted next can only come from the
        // Tab or F7 that follows.
        msgs.clear();
        keyIn(bySave ? Qt::Key_F7 : Qt::Key_Tab);
        // ASSERT, not EXPECT, since last() is read next and needs a message to be there.
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, refusal);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_TRUE(rows(QStringLiteral("SELECT ChequeID FROM Cheque")).isEmpty());
        if (bySave) {
            // Refused at Save: the box keeps what was typed until it is left.
            EXPECT_EQ(amount.Text(), kTooLarge);
            msgs.clear();
            // Leaving the box after a refused Save is judged afresh and gives one message of its
            // own. From here both passes must end in the same state.
            keyIn(Qt::Key_Tab);
            ASSERT_EQ(msgs.shown().size(), 1u);
        }
        // The box keeps the typing and the focus; the words follow it.
        EXPECT_EQ(amount.Text(), kTooLarge);
        EXPECT_TRUE(amount.HasFocus());
        // Compared with what AmountWords gives for the same text, so the test checks that the
        // words follow the box and does not fix their wording.
        EXPECT_EQ(w.txtFieldData(frmCheque::WordsBox).Text(), cheque::AmountWords(kTooLarge, false));
    }
}

TEST_F(ChequeRefusedAmount, TheRefusedAmountKeepsTheFocusItsTextSelectedAndCancelGoesThrough)
{
    // F5 needs no window argument: the key goes to the active window, while the button has to be
    // looked up on the form.
    const struct {
        const char* what;
        std::function<void(frmCheque&)> cancel;
    } ways[] = {
        {"the Cancel button clicked",
         [](frmCheque& w) { desktopkeys::ClickToolbarButton(w, QStringLiteral("Cancel")); }},
        {"F5", [](frmCheque&) { EXPECT_TRUE(desktopkeys::PressKey(Qt::Key_F5)); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        forget();
        run(QStringLiteral("DELETE FROM Cheque"));
        // Made anew in each pass, so its count starts from nothing and the 1 expected below is
        // this pass's refusal alone.
        desktopkeys::RealMessageBoxes boxes(msgs);
        forms::MDIForm& main = picturecheck::MainWindowAt1366();
        frmCheque& w = window<frmCheque>();
        // Without an active window the click and the keys would not move the focus as they do for
        // a user, and the checks after them would mean nothing.
        ASSERT_TRUE(desktopkeys::MakeActive(forms::qtWidget(main)));
        desktopkeys::ClickToolbarButton(w, key(RecordAction::Add));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        forms::TextBox& amount = w.txtFieldData(frmCheque::AmountBox);
        desktopkeys::Click(forms::qtWidget(amount));
        ASSERT_TRUE(amount.HasFocus());
        QTest::keyClicks(desktopkeys::KeyboardTarget(), kTooLarge);
        ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_Tab));
        EXPECT_EQ(boxes.shown(), 1) << "the amount is refused as the box is left";
        EXPECT_TRUE(amount.HasFocus()) << "the focus stays in the amount box";
        EXPECT_EQ(amount.Text(), kTooLarge);
        EXPECT_EQ(amount.SelText(), kTooLarge) << "its text selected";
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        // A fatal failure inside the lambda would only leave the lambda; this wrapper ends the
        // test as well.
        ASSERT_NO_FATAL_FAILURE(way.cancel(w));
        // The box still holds the refused amount when Cancel is given, so a count of 2 would mean
        // that leaving it had been judged once more.
        EXPECT_EQ(boxes.shown(), 1) << "nothing more is refused";
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << "the cheque is given up";
        EXPECT_TRUE(rows(QStringLiteral("SELECT ChequeID FROM Cheque")).isEmpty());
    }
}

TEST_F(ChequeRefusedAmount, TypingOverTheRefusedAmountTakesTheNewOneAndTheFocusMovesOn)
{
    desktopkeys::RealMessageBoxes boxes(msgs);
    frmCheque& w = window<frmCheque>();
    ASSERT_TRUE(desktopkeys::MakeActive(forms::qtWidget(w)));
    desktopkeys::ClickToolbarButton(w, key(RecordAction::Add));
    forms::TextBox& amount = w.txtFieldData(frmCheque::AmountBox);
    desktopkeys::Click(forms::qtWidget(amount));
    QTest::keyClicks(desktopkeys::KeyboardTarget(), kTooLarge);
    ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_Tab));
    ASSERT_EQ(boxes.shown(), 1);
    ASSERT_TRUE(amount.HasFocus());
    // What is typed replaces the selected text.
    QTest::keyClicks(desktopkeys::KeyboardTarget(), QStringLiteral("1500"));
    // Had the old text not been selected, the box would now hold the nines and 1500 together.
    EXPECT_EQ(amount.Text(), QStringLiteral("1500"));
    ASSERT_TRUE(desktopkeys::PressKey(Qt::Key_Tab));
    EXPECT_EQ(boxes.shown(), 1) << "an amount the box prints is taken";
    EXPECT_FALSE(amount.HasFocus()) << "the focus moves on";
    EXPECT_EQ(w.txtFieldData(frmCheque::WordsBox).Text(), cheque::AmountWords(QStringLiteral("1500"), false));
}
