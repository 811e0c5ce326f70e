// The keyboard: each key presses its enabled toolbar button, through the
// window's own toolbar handler, wherever the focus is.

#include "RecordTestSupport.h"

#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

using namespace recordtest;

namespace {

struct RecordFunctionKeys : RecordFixture {
    frmRecordTest& shown()
    {
        frmRecordTest& w = window();
        w.Show();
        QApplication::setActiveWindow(forms::qtWidget(w)->window());
        QApplication::processEvents();
        return w;
    }

    // Where the keyboard sends a key in `w`: its focused widget, or the
    // window itself.
    static QWidget* keyTarget(frmRecordTest& w)
    {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != forms::qtWidget(w)->window())
            target = forms::qtWidget(w);
        return target;
    }
    // A key pressed and let go where the focus is.
    void press(frmRecordTest& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(keyTarget(w), key, modifiers);
    }
};

}  // namespace

TEST_F(RecordFunctionKeys, EachKeyIsTheClickOfItsButton)
{
    struct Case {
        const char* what;
        Qt::Key key;
        const char* log;   // the window's steps that ran
        const char* code;  // the record shown after
        // Shift held: the same key.
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    };
    const Case cases[] = {
        {"F2", Qt::Key_F2, "before Add|enable 1|after Add true", ""},
        {"F3", Qt::Key_F3, "before Edit|enable 1|after Edit true", "0002"},
        {"F4, answered No", Qt::Key_F4, "before Delete|after Delete false", "0002"},
        {"F5 (Cancel is disabled)", Qt::Key_F5, "", "0002"},
        {"F6", Qt::Key_F6, "", "0002"},
        {"F7 (Save is disabled)", Qt::Key_F7, "", "0002"},
        {"F8", Qt::Key_F8, "before Print|after Print true", "0002"},
        {"F10", Qt::Key_F10, "before Search|enable 1|after Search true", ""},
        {"F1", Qt::Key_F1, "", "0002"},
        {"Home", Qt::Key_Home, "before FirstRecord|after FirstRecord true", "0001"},
        {"End", Qt::Key_End, "before LastRecord|after LastRecord true", "0003"},
        {"Left arrow: the next record", Qt::Key_Left, "before NextRecord|after NextRecord true", "0003"},
        {"Page Down", Qt::Key_PageDown, "before NextRecord|after NextRecord true", "0003"},
        {"Right arrow: the previous record", Qt::Key_Right, "before PreviousRecord|after PreviousRecord true",
         "0001"},
        {"Page Up", Qt::Key_PageUp, "before PreviousRecord|after PreviousRecord true", "0001"},
        {"Shift+F3", Qt::Key_F3, "before Edit|enable 1|after Edit true", "0002", Qt::ShiftModifier},
        {"Shift+F4, answered No", Qt::Key_F4, "before Delete|after Delete false", "0002", Qt::ShiftModifier},
        {"Shift+Home", Qt::Key_Home, "before FirstRecord|after FirstRecord true", "0001", Qt::ShiftModifier},
        {"Shift+Page Down", Qt::Key_PageDown, "before NextRecord|after NextRecord true", "0003",
         Qt::ShiftModifier},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(threeRecords());
        frmRecordTest& w = shown();
        click(w, QStringLiteral("NextRecord"));
        w.log.clear();
        msgs.answer(vb::vbNo);
        press(w, c.key, c.modifiers);
        EXPECT_EQ(w.log.join(QLatin1Char('|')), QString::fromLatin1(c.log));
        EXPECT_EQ(codeShown(w), QString::fromLatin1(c.code));
        nextCase();
    }

    open(threeRecords());
    frmRecordTest& w = shown();
    press(w, Qt::Key_F9);
    EXPECT_FALSE(w.IsLoaded());
}

TEST_F(RecordFunctionKeys, TheWindowsStepsRunForKeysToo)
{
    open(threeRecords());
    frmRecordTest& w = shown();
    // F2 numbers the new record as a click of Add does.
    w.numberNewRecords = true;
    press(w, Qt::Key_F2);
    EXPECT_EQ(codeShown(w), QStringLiteral("0004"));
    // F7 typed in a box: the window's check before Save runs and says no.
    w.txtFieldData(1).setText(QStringLiteral("Dave"));
    w.txtFieldData(1).SetFocus();
    w.refuseSave = true;
    press(w, Qt::Key_F7);
    EXPECT_EQ(w.log.last(), QStringLiteral("before Save"));
    EXPECT_EQ(storedRows().size(), 3);
    w.refuseSave = false;
    w.lineText = QStringLiteral("a line");
    press(w, Qt::Key_F7);
    EXPECT_EQ(w.log.last(), QStringLiteral("after Save true"));
    EXPECT_EQ(storedRows().size(), 4);
    EXPECT_EQ(storedRows(QStringLiteral("FixtureLine")), QStringList{QStringLiteral("0004|a line")});

    // A hidden button's key still acts while the button is enabled.
    w.Toolbar.Buttons(QStringLiteral("Print")).setVisible(false);
    w.log.clear();
    press(w, Qt::Key_F8);
    EXPECT_EQ(w.log.join(QLatin1Char('|')), QStringLiteral("before Print|after Print true"));
}

TEST_F(RecordFunctionKeys, ABoxBeingTypedIntoKeepsTheArrowsHomeAndEnd)
{
    open(threeRecords());
    frmRecordTest& w = shown();
    click(w, QStringLiteral("Search"));
    w.txtFieldData(1).setText(QStringLiteral("o"));
    click(w, QStringLiteral("Search"));
    ASSERT_EQ(enabledButtons(w), QStringLiteral("3 4 7 10 11 14 15"));
    w.txtFieldData(1).SetFocus();
    const QString shown = codeShown(w);
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End}) {
        press(w, key);
        EXPECT_EQ(codeShown(w), shown) << key;
    }
    // The function keys act from the box.
    press(w, Qt::Key_F5);
    EXPECT_FALSE(w.PrimaryCLS->IsSearch());
}

TEST_F(RecordFunctionKeys, APressWhileTheWindowsStepAsksIsDropped)
{
    // The window's step before Save asks a question (the taken-code
    // question); a click of Save or an F7 that arrives while it is open
    // must not start a second save that asks again.
    struct Case {
        const char* what;
        bool byKey;       // the first press
        bool againByKey;  // the press while the step runs
    };
    const Case cases[] = {
        {"Save, then Save again", false, false},
        {"Save, then F7", false, true},
        {"F7, then Save", true, false},
        {"F7, then F7 again", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        nextCase();
        open(threeRecords());
        frmRecordTest& w = shown();
        click(w, QStringLiteral("Add"));
        w.txtFieldData(0).setText(QStringLiteral("0004"));
        w.txtFieldData(1).setText(QStringLiteral("Dave"));
        w.txtFieldData(1).SetFocus();
        w.refuseSave = true;  // the answer: No, the save stops
        int asked = 0;
        w.whileBefore = [&](RecordAction action) {
            if (action != RecordAction::Save || ++asked > 1)
                return;
            if (c.againByKey)
                press(w, Qt::Key_F7);
            else
                click(w, QStringLiteral("Save"));
        };
        w.log.clear();
        if (c.byKey)
            press(w, Qt::Key_F7);
        else
            click(w, QStringLiteral("Save"));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(w.log.join(QLatin1Char('|')).toStdString(), "before Save");
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        // The next press acts again.
        w.refuseSave = false;
        w.whileBefore = {};
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(storedRows().size(), 4);
        EXPECT_TRUE(msgs.shown().empty());
    }
}

namespace {

struct RecordKey {
    const char* name;
    Qt::Key key;
};

const RecordKey kRecordKeys[] = {
    {"F2", Qt::Key_F2},     {"F3", Qt::Key_F3},   {"F4", Qt::Key_F4},         {"F5", Qt::Key_F5},
    {"F7", Qt::Key_F7},     {"F8", Qt::Key_F8},   {"F9", Qt::Key_F9},         {"F10", Qt::Key_F10},
    {"Home", Qt::Key_Home}, {"End", Qt::Key_End}, {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},
    {"Page Up", Qt::Key_PageUp},                  {"Page Down", Qt::Key_PageDown},
};

}  // namespace

TEST_F(RecordFunctionKeys, WithCtrlOrAltHeldNoRecordKeyPressesItsButton)
{
    // Ctrl+F4 closes a child window and Alt+F4 ends the program: with Ctrl
    // or Alt a record key is another key. A delete it asked for would be
    // answered Yes here, so the record shown must still be stored after.
    const std::pair<const char*, Qt::KeyboardModifiers> held[] = {
        {"Ctrl", Qt::ControlModifier},
        {"Alt", Qt::AltModifier},
        {"Ctrl+Alt", Qt::ControlModifier | Qt::AltModifier},
        {"Ctrl+Shift", Qt::ControlModifier | Qt::ShiftModifier},
    };
    for (const auto& [modifier, modifiers] : held) {
        for (const RecordKey& k : kRecordKeys) {
            SCOPED_TRACE(std::string(modifier) + "+" + k.name);
            open(threeRecords());
            frmRecordTest& w = shown();
            click(w, QStringLiteral("NextRecord"));
            w.log.clear();
            msgs.answer(vb::vbYes);
            QTest::keyClick(keyTarget(w), k.key, modifiers);
            EXPECT_TRUE(w.IsLoaded());
            EXPECT_EQ(w.log.join(QLatin1Char('|')), QString());
            EXPECT_TRUE(msgs.shown().empty());
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_EQ(codeShown(w), QStringLiteral("0002"));
            EXPECT_EQ(storedRows().size(), 3);
            nextCase();
        }
    }
}

TEST_F(RecordFunctionKeys, AKeyActsInTheWindowThatHeardItsPressNeverWhereItIsLetGo)
{
    // Each record key pressed with Ctrl in one window (as Ctrl+F4 closing
    // it) or plainly, then let go in another window now in front: the
    // release does nothing there, and the other window's stored record
    // stays stored (a delete it asked for would be answered Yes).
    for (const bool ctrl : {true, false}) {
        for (const RecordKey& k : kRecordKeys) {
            SCOPED_TRACE(std::string(ctrl ? "Ctrl+" : "") + k.name);
            open(threeRecords());
            frmRecordTest& behind = shown();
            click(behind, QStringLiteral("NextRecord"));
            behind.log.clear();
            frmRecordTest& front = shown();
            {
                // What the press does in front is its own affair.
                vb::ScriptedMsgBox frontAnswers;
                frontAnswers.answer(vb::vbNo);
                QTest::keyPress(keyTarget(front), k.key, ctrl ? Qt::ControlModifier : Qt::NoModifier);
                if (front.IsLoaded())
                    forms::Unload(front);
            }
            QApplication::setActiveWindow(forms::qtWidget(behind)->window());
            QApplication::processEvents();
            msgs.answer(vb::vbYes);
            QTest::keyRelease(keyTarget(behind), k.key, Qt::NoModifier);
            EXPECT_EQ(behind.log.join(QLatin1Char('|')), QString());
            EXPECT_TRUE(msgs.shown().empty());
            EXPECT_TRUE(behind.IsLoaded());
            EXPECT_EQ(behind.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_EQ(codeShown(behind), QStringLiteral("0002"));
            EXPECT_EQ(storedRows().size(), 3);
            nextCase();
        }
    }
}

TEST_F(RecordFunctionKeys, AKeyHeldDownActsOnce)
{
    // F10 twice would search with no criteria; the keyboard's repeats of a
    // held key are not presses of their own.
    open(threeRecords());
    frmRecordTest& w = shown();
    w.log.clear();
    QWidget* target = keyTarget(w);
    QTest::keyPress(target, Qt::Key_F10);
    for (int repeat = 0; repeat < 3; ++repeat) {
        QKeyEvent again(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : target, &again);
    }
    QTest::keyRelease(QApplication::focusWidget() ? QApplication::focusWidget() : target, Qt::Key_F10);
    EXPECT_EQ(w.log.join(QLatin1Char('|')), QStringLiteral("before Search|enable 1|after Search true"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::SearchCriteria);
}
