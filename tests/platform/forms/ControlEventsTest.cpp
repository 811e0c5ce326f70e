// When the controls raise their events: the table the windows rely on.
#include "FormsTestSupport.h"

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Frame.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Timer.h"
#include "platform/vb/Error.h"

#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace forms;
using formstest::FormsFixture;

namespace {

// Pins down which events the form controls raise, and in what order, when code sets them and when
// the user works them. The form's handlers append a line to one shared log, and the tests drive
// the controls through their own methods, simulated keys and clicks, or the Qt widget underneath.
// They then compare the log, often clearing it first so that an expectation covers only the latest
// steps. A few tests attach handlers or add controls of their own. Selection, length limits,
// focus, sorted lists, timers and bulk-added entries are covered too.
class frmEvents : public Form {
public:
    // The lists are filled before any handler is attached, so nothing this setup does can reach
    // the log.
    frmEvents() : Form(QStringLiteral("frmEvents"))
    {
        Move(0, 0, 9000, 6000);
        txtName.Move(120, 120, 2000, 315);
        chkVat.Move(120, 600, 2000, 315);
        Frame1.Move(3000, 120, 3000, 1500);
        radioField.add(0).Move(120, 240, 2000, 315);
        radioField.add(1).Move(120, 600, 2000, 315);
        Picture1.Move(3000, 1800, 3000, 900);
        radioOther.Move(120, 120, 2000, 315);
        cboMonth.Move(120, 1200, 2000, 315);
        cboMonth.setStyle(vbComboDropdownList);
        cboName.Move(120, 1700, 2000, 315);
        txtNotes.Move(120, 2200, 2000, 900);
        txtNotes.setMultiLine(true);
        // These become entries 0 to 2, which makes 3 the first index the control must refuse.
        for (const char* m : {"มกราคม", "กุมภาพันธ์", "มีนาคม"})
            cboMonth.AddItem(QString::fromUtf8(m));
        cboName.AddItem(QStringLiteral("A"));
        cboName.AddItem(QStringLiteral("B"));
        // Only B gets a number. A stays at 0, so a test can see whether a number travels with its
        // entry when others are inserted or removed.
        cboName.setItemData(1, 42);

        // The line is logged before the nested assignment, so "abc" appears ahead of "ABC". The
        // comparison heeds letter case, so the nested run does not match and the recursion ends
        // after one level.
        txtName.Change = [this] {
            log << QStringLiteral("txtName.Change ") + txtName.Text();
            // A handler that sets the text again runs nested, once more.
            if (txtName.Text() == QStringLiteral("abc"))
                txtName.setText(QStringLiteral("ABC"));
        };
        chkVat.Click = [this] { log << QStringLiteral("chkVat.Click %1").arg(chkVat.Value()); };
        // One handler serves the whole array and receives the index of the button that raised the
        // event.
        radioField.handle(&OptionButton::Click,
                          [this](int i) { log << QStringLiteral("radioField(%1).Click").arg(i); });
        radioOther.Click = [this] { log << QStringLiteral("radioOther.Click"); };
        // ListIndex is read inside the handler, so the log also proves that the selection is
        // already in place when Click runs.
        cboMonth.Click = [this] { log << QStringLiteral("cboMonth.Click %1").arg(cboMonth.ListIndex()); };
        cboName.Click = [this] { log << QStringLiteral("cboName.Click %1").arg(cboName.ListIndex()); };
        // This combo has both handlers, so the log tells picking an entry (Click) from altering
        // the text (Change).
        cboName.Change = [this] { log << QStringLiteral("cboName.Change ") + cboName.Text(); };
    }

    TextBox txtName{*this, QStringLiteral("txtName")};
    TextBox txtNotes{*this, QStringLiteral("txtNotes")};
    CheckBox chkVat{*this, QStringLiteral("chkVat")};
    // Members are constructed in the order declared, so Frame1 must stand before radioField and
    // Picture1 before radioOther: each is handed to the other's initializer as its container.
    Frame Frame1{*this, QStringLiteral("Frame1")};
    ControlArray<OptionButton> radioField{Frame1, QStringLiteral("radioField")};
    PictureBox Picture1{*this, QStringLiteral("Picture1")};
    OptionButton radioOther{Picture1, QStringLiteral("radioOther")};
    ComboBox cboMonth{*this, QStringLiteral("cboMonth")};
    ComboBox cboName{*this, QStringLiteral("cboName")};
    QStringList log;
};

}  // namespace

// Compares assignments by code with typing. An assignment counts only if the text differs, while
// each key typed here gives a Change of its own.
TEST_F(FormsFixture, TextBoxChangeRunsInsideEveryAssignmentAndEveryKeystroke)
{
    auto& f = Default<frmEvents>();
    f.Show();
    formstest::activate(f);
    f.txtName.setText(QStringLiteral("x"));
    f.txtName.setText(QStringLiteral("x"));  // the same text: no change
    EXPECT_EQ(f.log, QStringList{QStringLiteral("txtName.Change x")});
    f.log.clear();
    f.txtName.setText(QStringLiteral("abc"));
    EXPECT_EQ(f.log, (QStringList{"txtName.Change abc", "txtName.Change ABC"}));
    EXPECT_EQ(f.txtName.Text(), QStringLiteral("ABC"));
    f.log.clear();
    // The box holds "ABC" here, so emptying it is a change in itself and is logged with nothing
    // after the space.
    f.txtName.setText(QString());
    f.txtName.SetFocus();
    formstest::type(f.txtName, QStringLiteral("12"));
    EXPECT_EQ(f.log, (QStringList{"txtName.Change ", "txtName.Change 1", "txtName.Change 12"}));
    EXPECT_TRUE(f.txtName.DataChanged());
}

TEST_F(FormsFixture, TextBoxMaxLengthLimitsTypingButNotCode)
{
    auto& f = Default<frmEvents>();
    f.Show();
    formstest::activate(f);
    f.txtName.setMaxLength(3);
    f.txtName.SetFocus();
    formstest::type(f.txtName, QStringLiteral("12345"));
    EXPECT_EQ(f.txtName.Text(), QStringLiteral("123"));
    // 32 characters against a limit of 3: an assignment is neither cut nor refused.
    f.txtName.setText(QStringLiteral("a longer value from the database"));
    EXPECT_EQ(f.txtName.Text(), QStringLiteral("a longer value from the database"));
    f.txtName.setSelStart(0);
    f.txtName.setSelLength(f.txtName.Text().size());
    EXPECT_EQ(f.txtName.SelText(), f.txtName.Text());
    // With all 32 characters selected, typing replaces them. The result is 1 character long,
    // within the limit, so the key is taken although the box was over it.
    formstest::type(f.txtName, QStringLiteral("z"));
    EXPECT_EQ(f.txtName.Text(), QStringLiteral("z"));
}

TEST_F(FormsFixture, AMultiLineBoxSelectsByTheTextsPositionsWithItsLineBreaks)
{
    // Static because a lambda passed as a Qt message handler must convert to a plain function
    // pointer and so cannot capture. It is cleared because it outlives a single run of the test.
    static QStringList warnings;
    warnings.clear();
    const QtMessageHandler before = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings << m;
    });
    auto& f = Default<frmEvents>();
    f.Show();
    // Switched after the form is shown, so the box has to work after changing kind while in use.
    f.txtName.setMultiLine(true);
    // Two line breaks, each CR LF in Text(): 46 characters.
    const QString address = QStringLiteral("99/1 ถนนพหลโยธิน\r\nแขวงสามเสนใน\r\nกรุงเทพฯ 10400");
    f.txtName.setText(address);
    // The lines have 16, 12 and 14 characters and each break has 2, so the breaks sit at 16 and 30
    // and the lines start at 0, 18 and 32. The positions in the table rest on this, hence ASSERT.
    ASSERT_EQ(f.txtName.Text().size(), 46);
    // The first two numbers are what the test sets, the next two what the box must report back.
    struct Case {
        int start;
        int length;
        int selStart;
        int selLength;
        QString selected;
    } cases[] = {
        {0, 46, 0, 46, address},                           // the whole text, as a box gaining the focus selects it
        {18, 4, 18, 4, QStringLiteral("แขวง")},            // after the first break
        {16, 2, 16, 2, QStringLiteral("\r\n")},            // a break alone
        {32, 100, 32, 14, QStringLiteral("กรุงเทพฯ 10400")}, // a length past the end stops there
        {60, 5, 46, 0, QString()},                         // a start past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "+" << c.length);
        // The start goes first because the length is counted from it. For 32+100 only 46 - 32 = 14
        // characters remain. For 60+5 the start falls back to 46, which leaves 0.
        f.txtName.setSelStart(c.start);
        f.txtName.setSelLength(c.length);
        EXPECT_EQ(f.txtName.SelStart(), c.selStart);
        EXPECT_EQ(f.txtName.SelLength(), c.selLength);
        EXPECT_EQ(f.txtName.SelText(), c.selected);
    }
    // The message handler is process-wide, so without this, later tests would write their messages
    // into this list.
    qInstallMessageHandler(before);
    // Qt's text cursor reports a position out of range by a warning and carries on. A box that
    // handed 60 or 132 straight to it would be noticed here, even if the values read back were
    // right.
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FormsFixture, AMultiLineBoxsMaxLengthLimitsTypingButNotCode)
{
    auto& f = Default<frmEvents>();
    f.Show();
    formstest::activate(f);
    f.txtNotes.setMaxLength(5);
    f.txtNotes.SetFocus();
    formstest::type(f.txtNotes, QStringLiteral("1234567"));
    EXPECT_EQ(f.txtNotes.Text(), QStringLiteral("12345"));
    // Typed in the middle: refused there, the caret stays where it was.
    f.txtNotes.setSelStart(2);
    // The caret is at 2 in a full box, so the x finds no room.
    formstest::type(f.txtNotes, QStringLiteral("x"));
    EXPECT_EQ(f.txtNotes.Text(), QStringLiteral("12345"));
    EXPECT_EQ(f.txtNotes.SelStart(), 2);
    // Backspace removes the 2 and leaves "1345" with the caret at 1. That frees one place, which
    // the y takes.
    formstest::key(f.txtNotes, Qt::Key_Backspace);
    formstest::type(f.txtNotes, QStringLiteral("y"));
    EXPECT_EQ(f.txtNotes.Text(), QStringLiteral("1y345"));
    // A line break counts as the two characters it is stored as.
    f.txtNotes.setText(QStringLiteral("123"));
    f.txtNotes.setSelStart(3);
    // 3 characters plus CR LF make 5, exactly the limit, so the break is taken and the z after it
    // is refused.
    formstest::key(f.txtNotes, Qt::Key_Return);
    formstest::type(f.txtNotes, QStringLiteral("z"));
    EXPECT_EQ(f.txtNotes.Text(), QStringLiteral("123\r\n"));
    f.txtNotes.setText(QStringLiteral("a longer value from the database"));
    EXPECT_EQ(f.txtNotes.Text(), QStringLiteral("a longer value from the database"));
}

// Pressing the mouse in a text field normally places the caret and drops the selection. Here the
// click that brings the focus must leave the selection that GotFocus made. The one-line and the
// multi-line box are both tried, as their Qt widgets differ.
TEST_F(FormsFixture, ASelectionMadeByGotFocusSurvivesTheClickThatGaveTheFocus)
{
    auto& f = Default<frmEvents>();
    for (TextBox* box : {&f.txtName, &f.txtNotes}) {
        // The pointer is captured by value, since the loop variable is gone by the time the
        // handler runs.
        box->GotFocus = [box] {
            box->setSelStart(0);
            box->setSelLength(int(box->Text().size()));
        };
    }
    f.Show();
    formstest::activate(f);
    for (TextBox* box : {&f.txtName, &f.txtNotes}) {
        SCOPED_TRACE(box->Name().toStdString());
        box->setText(QStringLiteral("whole text"));
        // The focus is parked elsewhere first, so that the click below is what gives it to the
        // box. Pending events are then worked off before the click.
        f.chkVat.SetFocus();
        QApplication::processEvents();
        // A QPlainTextEdit is a scroll area that takes its mouse events through its viewport, so
        // the click has to be sent there.
        QWidget* target = forms::qtWidget(*box);
        if (auto* plain = qobject_cast<QPlainTextEdit*>(target))
            target = plain->viewport();
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
        EXPECT_EQ(box->SelStart(), 0);
        EXPECT_EQ(box->SelLength(), 10);
        // The next click, the box focused already, places the caret.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(20, 5));
        EXPECT_EQ(box->SelLength(), 0);
    }
}

// The second vbChecked leaves no line in the log, as the value does not change. The other four
// steps log one line each.
TEST_F(FormsFixture, CheckBoxClickRunsOnEveryChangeByUserOrCode)
{
    auto& f = Default<frmEvents>();
    f.Show();
    formstest::activate(f);
    f.chkVat.setValue(vbChecked);
    f.chkVat.setValue(vbChecked);
    f.chkVat.setValue(vbGrayed);
    // A three-state QCheckBox left to itself goes from partly checked to checked, so clearing at
    // this click is the control's own rule.
    formstest::click(f.chkVat);  // greyed -> clear
    formstest::click(f.chkVat);  // clear -> ticked
    EXPECT_EQ(f.log, (QStringList{"chkVat.Click 1", "chkVat.Click 2", "chkVat.Click 0", "chkVat.Click 1"}));
    EXPECT_EQ(static_cast<QCheckBox*>(qtWidget(f.chkVat))->checkState(), Qt::Checked);
    // The values run from 0 to 2, and 3 is refused with an error.
    EXPECT_THROW(f.chkVat.setValue(3), vb::Error);
}

TEST_F(FormsFixture, OptionButtonsGroupByContainerAndClickWhenSet)
{
    auto& f = Default<frmEvents>();
    f.Show();
    formstest::activate(f);
    f.radioField(0).setValue(true);
    f.radioOther.setValue(true);  // another container: both stay set
    EXPECT_TRUE(f.radioField(0).Value());
    // Setting one button clears the other in its container, but only the button being set raises
    // Click. The log has no line for the one cleared.
    f.radioField(1).setValue(true);
    EXPECT_FALSE(f.radioField(0).Value());
    f.radioField(1).setValue(true);  // already set: nothing
    formstest::click(f.radioField(0));
    EXPECT_EQ(f.log, (QStringList{"radioField(0).Click", "radioOther.Click", "radioField(1).Click",
                                  "radioField(0).Click"}));
    // Code may clear the whole group, raising nothing.
    f.log.clear();
    // Qt does not let the checked button of an exclusive group be unchecked directly, yet this
    // assignment must leave both buttons clear.
    f.radioField(0).setValue(false);
    EXPECT_FALSE(f.radioField(0).Value());
    EXPECT_FALSE(f.radioField(1).Value());
    EXPECT_TRUE(f.log.isEmpty());
}

// Unlike the check box and the option button, the combo raises Click again when code selects the
// entry that is already selected.
TEST_F(FormsFixture, ComboClickRunsWhenCodeSelectsEvenTheSameEntry)
{
    auto& f = Default<frmEvents>();
    f.Show();
    formstest::activate(f);
    f.cboMonth.setListIndex(2);
    f.cboMonth.setListIndex(2);
    // In a drop-down list, setting the text selects the entry that reads the same, so this logs
    // Click with index 0.
    f.cboMonth.setText(QString::fromUtf8("มกราคม"));
    EXPECT_EQ(f.log, (QStringList{"cboMonth.Click 2", "cboMonth.Click 2", "cboMonth.Click 0"}));
    EXPECT_EQ(f.cboMonth.Text(), QString::fromUtf8("มกราคม"));
    try {
        // A text that matches no entry raises error 383. FAIL is reached only if nothing is
        // thrown.
        f.cboMonth.setText(QStringLiteral("no such month"));
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 383);
    }
    EXPECT_THROW(f.cboMonth.setListIndex(3), vb::Error);
    // The user's pick.
    f.log.clear();
    auto* box = static_cast<QComboBox*>(qtWidget(f.cboMonth));
    // QComboBox sends this signal when the user picks. Emitting it by hand leaves the widget's own
    // index alone, so the 1 in the log must come from the signal's argument.
    emit box->activated(1);
    EXPECT_EQ(f.log, QStringList{QStringLiteral("cboMonth.Click 1")});
}

TEST_F(FormsFixture, DropDownComboTypingChangesTextAndClearsTheSelection)
{
    auto& f = Default<frmEvents>();
    f.Show();
    formstest::activate(f);
    f.cboName.setListIndex(1);
    EXPECT_EQ(f.cboName.ItemData(f.cboName.ListIndex()), 42);
    f.log.clear();
    f.cboName.SetFocus();
    auto* edit = static_cast<QComboBox*>(qtWidget(f.cboName))->lineEdit();
    edit->selectAll();
    // The selected "B" is replaced in one keystroke, hence a single Change. Although "A" is also
    // the text of entry 0, typing it selects nothing and ListIndex becomes -1.
    QTest::keyClicks(edit, QStringLiteral("A"));
    EXPECT_EQ(f.cboName.ListIndex(), -1);
    EXPECT_EQ(f.cboName.Text(), QStringLiteral("A"));
    EXPECT_EQ(f.log, QStringList{QStringLiteral("cboName.Change A")});
    // Leaving the edit field with a text that reads as an entry picks none.
    f.txtName.SetFocus();
    EXPECT_EQ(f.cboName.ListIndex(), -1);
    EXPECT_EQ(f.log, QStringList{QStringLiteral("cboName.Change A")});
    // No entry selected: its item data cannot be read.
    EXPECT_THROW(f.cboName.ItemData(f.cboName.ListIndex()), vb::Error);
    f.cboName.setText(QStringLiteral("typed by code"));
    EXPECT_EQ(f.log.last(), QStringLiteral("cboName.Change typed by code"));
}

TEST_F(FormsFixture, UpAndDownPickOnAClosedListUnlessTheyOpenIt)
{
    auto& f = Default<frmEvents>();
    f.Show();
    formstest::activate(f);
    auto* month = static_cast<QComboBox*>(qtWidget(f.cboMonth));
    auto* name = static_cast<QComboBox*>(qtWidget(f.cboName));
    // Both combos start on entry 0, so a single Down must lead to entry 1. The Clicks raised here
    // are cleared from the log.
    f.cboMonth.setListIndex(0);
    f.cboName.setListIndex(0);
    f.log.clear();
    // As the Windows list: Down on the closed list picks the next entry.
    f.cboMonth.SetFocus();
    formstest::key(f.cboMonth, Qt::Key_Down);
    EXPECT_EQ(f.log, QStringList{QStringLiteral("cboMonth.Click 1")});
    EXPECT_FALSE(month->view()->isVisible());

    // Opening instead: its arrows move in the open list; Enter picks.
    f.log.clear();
    f.cboName.setArrowsOpenList(true);
    f.cboName.SetFocus();
    formstest::key(f.cboName, Qt::Key_Down);
    ASSERT_TRUE(name->view()->isVisible());
    EXPECT_EQ(name->view()->currentIndex().row(), 0) << "the list opens on the entry shown";
    EXPECT_TRUE(f.log.isEmpty());
    // While the list is open the keys go to its view. Down only moves the highlight from row 0 to
    // 1, and Return closes the list and raises the one Click.
    QTest::keyClick(name->view(), Qt::Key_Down);
    EXPECT_TRUE(f.log.isEmpty());
    QTest::keyClick(name->view(), Qt::Key_Return);
    EXPECT_FALSE(name->view()->isVisible());
    EXPECT_EQ(f.log, QStringList{QStringLiteral("cboName.Click 1")});
}

TEST_F(FormsFixture, DisabledFrameTakesAwayInputButKeepsItsControlsOwnSetting)
{
    auto& f = Default<frmEvents>();
    f.Show();
    // Qt disables a widget's children along with it, so the button's widget reads disabled while
    // the control's own Enabled stays true. The two must be kept apart, or enabling the frame
    // could not bring back each control's setting.
    f.Frame1.setEnabled(false);
    EXPECT_TRUE(f.radioField(0).Enabled());
    EXPECT_FALSE(qtWidget(f.radioField(0))->isEnabled());
    formstest::click(f.radioField(0));
    EXPECT_FALSE(f.radioField(0).Value());
    f.Frame1.setEnabled(true);
    EXPECT_TRUE(qtWidget(f.radioField(0))->isEnabled());
}

TEST_F(FormsFixture, ListBoxAndSortedLists)
{
    auto& f = Default<frmEvents>();
    ListBox list{f, QStringLiteral("List1")};
    list.setSorted(true);
    for (const char* s : {"pear", "Apple", "fig"})
        list.AddItem(QString::fromUtf8(s));
    EXPECT_EQ(list.List(0), QStringLiteral("Apple"));
    EXPECT_EQ(list.List(2), QStringLiteral("pear"));
    // NewIndex is where the last entry landed after sorting: "fig" goes between "Apple" and
    // "pear", at 1, not at the end.
    EXPECT_EQ(list.NewIndex(), 1);
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    list.setListIndex(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list.Text(), QStringLiteral("pear"));
}

TEST_F(FormsFixture, TimerTicksOnlyWhileItsWindowIsLoaded)
{
    auto& f = Default<frmEvents>();
    Timer timer{f, QStringLiteral("Timer1")};
    int ticks = 0;
    // The handler switches the timer off, so the count stays at 1 even if the wait below
    // overshoots by several intervals.
    timer.Tick = [&] {
        ++ticks;
        timer.setEnabled(false);  // the splash stops at its first tick
    };
    timer.setInterval(10);
    // Four intervals go by with the timer set but the form not yet shown, and no tick may come.
    QTest::qWait(40);
    EXPECT_EQ(ticks, 0);
    f.Show();
    // A loaded machine may run the first tick late: wait for it, up to 5 s.
    for (int waited = 0; ticks == 0 && waited < 5000; waited += 10)
        QTest::qWait(10);
    EXPECT_EQ(ticks, 1);
}

TEST_F(FormsFixture, CtrlEnterTypesALineBreakWhereEnterMovesOn)
{
    // A window that moves on at Enter (KeyAscii 13 dropped), as the
    // data-entry windows do: Ctrl+Enter reaches the box as a line feed.
    auto& f = Default<frmEvents>();
    TextBox txtAddress{f, QStringLiteral("txtAddress")};
    txtAddress.setMultiLine(true);
    txtAddress.Move(120, 2400, 3000, 660);
    QList<int> typed;
    // KeyAscii is passed by reference, and setting it to 0 drops the key before it reaches the
    // text.
    txtAddress.KeyPress = [&](int& KeyAscii) {
        typed << KeyAscii;
        if (KeyAscii == vbKeyReturn)
            KeyAscii = 0;
    };
    f.Show();
    formstest::activate(f);
    txtAddress.SetFocus();
    formstest::type(txtAddress, QStringLiteral("one"));
    formstest::key(txtAddress, Qt::Key_Return);
    EXPECT_EQ(txtAddress.Text(), QStringLiteral("one"));
    formstest::key(txtAddress, Qt::Key_Return, Qt::ControlModifier);
    formstest::type(txtAddress, QStringLiteral("two"));
    EXPECT_EQ(txtAddress.Text(), QStringLiteral("one\r\ntwo"));
    // Entries 0 to 2 are the letters of "one". Plain Enter follows as 13 and is dropped;
    // Ctrl+Enter comes as 10, which the handler lets through, and the box stores it as CR LF.
    EXPECT_EQ(typed.mid(3, 2), (QList<int>{vbKeyReturn, 10}));
    // The keypad's Enter alike.
    formstest::key(txtAddress, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    EXPECT_EQ(txtAddress.Text(), QStringLiteral("one\r\ntwo\r\n"));
    // A one-line box takes no line break.
    f.txtName.setText(QStringLiteral("a"));
    f.txtName.SetFocus();
    formstest::key(f.txtName, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(f.txtName.Text(), QStringLiteral("a"));
}

// A list added in one go is the same list as added entry by entry: at the
// end, none of it selected, the typed text kept, the entries' numbers 0
// and settable, and the entries removed and renamed as any.
TEST_F(FormsFixture, ItemsAddedInOneGoAreEntriesLikeTheOthers)
{
    auto& f = Default<frmEvents>();
    f.cboName.setText(QStringLiteral("typed"));
    f.cboName.AddItems({QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E")});
    EXPECT_EQ(f.cboName.ListCount(), 5);
    EXPECT_EQ(f.cboName.NewIndex(), 4);
    EXPECT_EQ(f.cboName.List(2), QStringLiteral("C"));
    EXPECT_EQ(f.cboName.ListIndex(), -1);
    EXPECT_EQ(f.cboName.Text(), QStringLiteral("typed"));
    EXPECT_EQ(f.cboName.ItemData(1), 42);
    EXPECT_EQ(f.cboName.ItemData(3), 0);
    f.cboName.setItemData(3, 7);
    EXPECT_EQ(f.cboName.ItemData(3), 7);
    // From A, B, C, D=7, E, removing index 2 takes out C, and renaming the new index 2 turns D
    // into d with its 7 kept. Inserting F at 1 then moves B and its 42 to index 2.
    f.cboName.RemoveItem(2);
    f.cboName.setList(2, QStringLiteral("d"));
    f.cboName.AddItem(QStringLiteral("F"), 1);
    QStringList entries;
    for (int i = 0; i < f.cboName.ListCount(); ++i)
        entries << f.cboName.List(i) + QLatin1Char('=') + QString::number(f.cboName.ItemData(i));
    EXPECT_EQ(entries, (QStringList{"A=0", "F=0", "B=42", "d=7", "E=0"}));
    f.cboName.setListIndex(3);
    EXPECT_EQ(f.cboName.Text(), QStringLiteral("d"));

    // A drop-down list added to when empty selects nothing either.
    f.cboMonth.Clear();
    // A QComboBox filled while empty makes its first item current by itself, so the control has to
    // keep that from showing as a selection.
    f.cboMonth.AddItems({QStringLiteral("x"), QStringLiteral("y")});
    EXPECT_EQ(f.cboMonth.ListIndex(), -1);
    EXPECT_EQ(f.cboMonth.Text(), QString());
}
