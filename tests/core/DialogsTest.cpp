/*
 * Drives the message boxes, the date picker and some control helpers as a user would, and checks
 * what the program gets back: the catalogue's text, the answer in gConfirmAnswer, the date picked.
 * For a modal form a handler is queued with ScriptedDialogs under the form's name; the call under
 * test opens the form, and the handler acts on it before that call returns. The handler must
 * therefore be queued first. Loaded forms, the application path and gConfirmAnswer are shared by
 * the whole process, so tests that change the path or load forms have to put them back.
 */
#include "core/desktop/ControlHelpers.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "core/lookup/clsMonthView.h"
#include "core/lookup/frmMonth.h"
#include "core/globals/sysGlobal.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/os/App.h"
#include "platform/os/Files.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

struct DialogsTest : ::testing::Test {
    // Forms left loaded by one test would still be in the registry for the next one. GoogleTest
    // calls TearDown after a failed ASSERT as well, so the registry is cleared then too.
    void TearDown() override { forms::FormRegistry::instance().clear(); }
};

// A program folder whose catalogue holds the given lines.
struct CatalogueFolder {
    explicit CatalogueFolder(const QString& text)
    {
        // The catalogue is written in code page 874, the Thai one, and not in UTF-8.
        os::WriteTextCp874(dir.filePath(QStringLiteral("errmsg.txt")), text);
        os::App::setPath(dir.path());
    }
    // The destructor's body runs before the members are destroyed, so the path is reset while the
    // temporary folder still exists.
    ~CatalogueFolder() { os::App::setPath(QString()); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(DialogsTest, ShowMessageFillsTheDialogFromTheCatalogue)
{
    // The line splits at its first two colons: number, then the text for the third box, then the
    // text for the second. The colon inside "ชื่อลูกค้า: ห้ามว่าง" belongs to the text and must
    // survive.
    CatalogueFolder folder(QStringLiteral("10036:กรุณาใส่ชื่อลูกค้า:ชื่อลูกค้า: ห้ามว่าง\r\n"));
    QStringList seen;
    forms::ScriptedDialogs dialogs;
    auto read = [&](forms::Form& f) {
        auto& d = static_cast<frmErrorMsg&>(f);
        // Copied out of the boxes before OK is clicked, so that the checks after ShowMessage do
        // not touch the form.
        seen = {d.txtFielddata(0).Text(), d.txtFielddata(1).Text(), d.txtFielddata(2).Text()};
        EXPECT_FALSE(d.txtFielddata(1).Enabled());
        EXPECT_FALSE(d.cmdCancel.Visible());
        EXPECT_EQ(d.Caption(), QStringLiteral("แสดง Error Message"));
        d.cmdOK.Click();
    };
    dialogs.modal(QStringLiteral("frmErrorMsg"), read);
    ShowMessage(QStringLiteral("10036"));
    EXPECT_EQ(seen, (QStringList{QStringLiteral("10036"), QStringLiteral("ชื่อลูกค้า: ห้ามว่าง"),
                                 QStringLiteral("กรุณาใส่ชื่อลูกค้า")}));

    // A queued handler serves one showing of the form, so the second message needs its own;
    // pending() at the end confirms that both were used.
    dialogs.modal(QStringLiteral("frmErrorMsg"), read);
    // This number is not in the catalogue. The box then shows -1 and a general text, and not the
    // number that was asked for.
    ShowMessage(QStringLiteral("11999"));
    EXPECT_EQ(seen.at(0), QStringLiteral("-1"));
    EXPECT_EQ(seen.at(1), QStringLiteral("ระบบมีปัญหา กรุณาติดต่อ Help Desk"));
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(DialogsTest, AMissingCatalogueRaisesAndShowsNothing)
{
    QTemporaryDir empty;
    os::App::setPath(empty.path());
    forms::ScriptedDialogs dialogs;
    EXPECT_THROW(ShowMessage(QStringLiteral("10036")), vb::Error);
    // The error comes before a form is opened, which is why no handler is queued here.
    EXPECT_TRUE(dialogs.shown().isEmpty());
    os::App::setPath(QString());
}

TEST_F(DialogsTest, SecondDialogKeepsTheAnswer)
{
    auto& dialog = forms::Default<frmErrorMsg2>();
    forms::Load(dialog);
    EXPECT_TRUE(dialog.cmdCancel.Visible());
    dialog.cmdOK.Click();
    EXPECT_EQ(gConfirmAnswer, -1);
    // Asked for and loaded again after the first answer. The second click has to turn the -1 left
    // by OK into 0, so the check cannot pass on a value that was there before.
    auto& again = forms::Default<frmErrorMsg2>();
    forms::Load(again);
    again.cmdCancel.Click();
    EXPECT_EQ(gConfirmAnswer, 0);
}

// Escape on the message box closes it as its Cancel would: the one with
// OK alone closes, the one that asks answers Cancel.
TEST_F(DialogsTest, EscapeClosesEitherMessageBox)
{
    struct Case {
        const char* what;
        std::function<forms::Form&()> load;
        qint16 answer;  // gConfirmAnswer afterwards; 7 stands for unchanged
    };
    const Case cases[] = {
        {"OK alone", []() -> forms::Form& { return forms::Default<frmErrorMsg>(); }, 7},
        {"OK and Cancel", []() -> forms::Form& { return forms::Default<frmErrorMsg2>(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Neither -1 nor 0, the values the two buttons store, so a box that leaves the answer
        // alone can be told from one that sets it.
        gConfirmAnswer = 7;
        forms::Form& dialog = c.load();
        dialog.Show();
        QWidget* window = forms::qtWidget(dialog);
        window->activateWindow();
        // focusWidget() is null while the application has no active window, and the window system
        // may not grant activateWindow() at once.
        QApplication::setActiveWindow(window);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        // The key goes to the control that has the focus, as a user's would, and not straight to
        // the form.
        QTest::keyClick(focused, Qt::Key_Escape);
        const std::vector<forms::Form*>& loaded = forms::FormRegistry::instance().loadedForms();
        // The form may be gone by now, so its address is looked for in the list and the form
        // itself is not used.
        EXPECT_EQ(std::find(loaded.begin(), loaded.end(), &dialog), loaded.end());
        EXPECT_EQ(gConfirmAnswer, c.answer);
    }
}

// Double-click and Enter pick the day shown; Esc and closing the window pick nothing, even after
// another day was selected. In that case GetDate must be empty and not the start date.
TEST_F(DialogsTest, DatePickerPicksOrNot)
{
    struct Case {
        const char* what;
        std::function<void(frmMonth&)> user;
        bool picked;
    };
    const vb::Date start = vb::Date::fromParts(2023, 3, 5);
    const Case cases[] = {
        {"double-click", [](frmMonth& f) { f.MonthView1.DblClick(); }, true},
        {"enter", [](frmMonth& f) { int k = forms::vbKeyReturn; f.MonthView1.KeyDown(k, 0); }, true},
        {"esc", [](frmMonth& f) { int k = forms::vbKeyEscape; f.MonthView1.KeyPress(k); }, false},
        {"another day, then closed",
         [](frmMonth& f) {
             f.MonthView1.setValue(vb::Date::fromParts(2023, 3, 9));
             forms::Unload(f);
         },
         false},
        {"another month, double-click",
         [](frmMonth& f) {
             f.MonthView1.setValue(vb::Date::fromParts(2023, 5, 17));
             f.MonthView1.DblClick();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsMonthView picker;
        forms::ScriptedDialogs dialogs;
        vb::Date shownAt;
        dialogs.modal(QStringLiteral("frmMonth"), [&](forms::Form& f) {
            auto& m = static_cast<frmMonth&>(f);
            // Read before the user's action, which may change the value or unload the form.
            shownAt = m.MonthView1.Value();
            c.user(m);
        });
        picker.SetDate(start);
        EXPECT_EQ(shownAt, start);
        EXPECT_EQ(picker.GetDate().isEmpty(), !c.picked);
        // Reading the date does not use it up: a second call gives the same answer.
        EXPECT_EQ(picker.GetDate(), picker.GetDate());
    }
    clsMonthView picker;
    forms::ScriptedDialogs dialogs;
    dialogs.modal(QStringLiteral("frmMonth"), [](forms::Form& f) { static_cast<frmMonth&>(f).MonthView1.DblClick(); });
    // Text that is no date must not stop the picker from opening; a double-click still gives a
    // valid date.
    picker.SetDate(QStringLiteral("not a date"));
    ASSERT_TRUE(picker.GetDate().isDate());
}

namespace {

// The buttons of the calendar's heading as the user sees them: the month
// and the year, without the arrows.
QList<QToolButton*> calendarHeadingButtons(frmMonth& f)
{
    QList<QToolButton*> out;
    // The name Qt gives the heading inside QCalendarWidget. If it is not found the list stays
    // empty, and callers check the size before they index it.
    const auto* bar = forms::qtWidget(f.MonthView1)->findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    if (!bar)
        return out;
    for (QToolButton* b : bar->findChildren<QToolButton*>())
        if (!b->isHidden() && !b->text().isEmpty())
            out << b;
    return out;
}

QStringList headingTexts(const QList<QToolButton*>& buttons)
{
    QStringList out;
    for (const QToolButton* b : buttons)
        out << b->text();
    return out;
}

// The picked date as "yyyy-mm-dd", or "none".
std::string pickedDay(const clsMonthView& picker)
{
    const vb::Variant picked = picker.GetDate();
    return picked.isDate() ? vb::CDate(picked).date().toString(Qt::ISODate).toStdString() : "none";
}

void pressYearKey(QWidget* w, int key)
{
    // Sent straight to the widget and handled before the call returns, so unlike a key click on
    // the focused control it does not depend on the focus.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

}  // namespace

// The heading shows the Thai month beside the Buddhist year; the year typed
// there is a Buddhist one; the date picked keeps its Christian year.
TEST_F(DialogsTest, DatePickerHeadingShowsTheBuddhistYear)
{
    const vb::Date start = vb::Date::fromParts(2026, 12, 15);
    {
        SCOPED_TRACE("picked as shown");
        clsMonthView picker;
        forms::ScriptedDialogs dialogs;
        QStringList heading;
        dialogs.modal(QStringLiteral("frmMonth"), [&](forms::Form& f) {
            auto& m = static_cast<frmMonth&>(f);
            heading = headingTexts(calendarHeadingButtons(m));
            m.MonthView1.DblClick();
        });
        picker.SetDate(start);
        // The Buddhist year is the Christian year plus 543: 2026 + 543 = 2569. The picked date
        // stays in 2026.
        EXPECT_EQ(heading, (QStringList{QStringLiteral("ธันวาคม"), QStringLiteral("2569")}));
        EXPECT_EQ(pickedDay(picker), "2026-12-15");
    }
    const struct {
        const char* what;
        vb::Date start;
        int shown;
        int typed;
        int key;
        QString heading;
        // Typed 2570 and Enter gives 2570 - 543 = 2027 with day and month kept. With Esc the typed
        // year is dropped, so both the heading and the date stay at 2569 and 2026.
        std::string picked;
    } edits[] = {
        {"2570 and Enter", start, 2569, 2570, Qt::Key_Return, QStringLiteral("2570"), "2027-12-15"},
        {"2566 and Enter", start, 2569, 2566, Qt::Key_Enter, QStringLiteral("2566"), "2023-12-15"},
        {"2570 and Esc", start, 2569, 2570, Qt::Key_Escape, QStringLiteral("2569"), "2026-12-15"},
        // A leap day taken to a common year becomes the 28th.
        {"29/02/2567 to 2568", vb::Date::fromParts(2024, 2, 29), 2567, 2568, Qt::Key_Return, QStringLiteral("2568"),
         "2025-02-28"},
    };
    for (const auto& e : edits) {
        SCOPED_TRACE(e.what);
        clsMonthView picker;
        forms::ScriptedDialogs dialogs;
        int shownInBox = 0;
        QStringList heading;
        dialogs.modal(QStringLiteral("frmMonth"), [&](forms::Form& f) {
            auto& m = static_cast<frmMonth&>(f);
            const auto buttons = calendarHeadingButtons(m);
            // An ASSERT in this handler leaves the handler and not the test. The heading then
            // stays empty, and the size check after SetDate ends the test.
            ASSERT_EQ(buttons.size(), 2);
            buttons.at(1)->click();
            QSpinBox* year = nullptr;
            // The year box is shown by the click on the year button, so the one that is not hidden
            // is the editor now open.
            for (QSpinBox* s : forms::qtWidget(m.MonthView1)->findChildren<QSpinBox*>())
                if (!s->isHidden())
                    year = s;
            ASSERT_NE(year, nullptr);
            shownInBox = year->value();
            year->setValue(e.typed);
            pressYearKey(year, e.key);
            EXPECT_TRUE(year->isHidden());
            heading = headingTexts(calendarHeadingButtons(m));
            m.MonthView1.DblClick();
        });
        picker.SetDate(e.start);
        EXPECT_EQ(shownInBox, e.shown);
        ASSERT_EQ(heading.size(), 2);
        EXPECT_EQ(heading.at(1), e.heading);
        EXPECT_EQ(pickedDay(picker), e.picked);
    }
}

TEST_F(DialogsTest, ControlConverters)
{
    forms::Form form(QStringLiteral("frmTest"));
    forms::CheckBox check(form, QStringLiteral("Check1"));
    forms::OptionButton option(form, QStringLiteral("Option1"));
    forms::ComboBox combo(form, QStringLiteral("Combo1"));
    check.setValue(forms::vbChecked);
    EXPECT_EQ(CheckValueText(check), QStringLiteral("1"));
    // A greyed box counts as not ticked: only the checked state of the two tried here gives "1".
    check.setValue(forms::vbGrayed);
    EXPECT_EQ(CheckValueText(check), QStringLiteral("0"));
    option.setValue(true);
    EXPECT_EQ(OptionValueText(option), QStringLiteral("1"));
    combo.AddItem(QStringLiteral("กรุงเทพ"));
    combo.setItemData(0, 10);
    combo.AddItem(QStringLiteral("เชียงใหม่"));
    combo.setItemData(1, 20);
    // The result is the number stored with the item, 20, and not its position in the list, 1.
    EXPECT_EQ(SelectComboItem(combo, QStringLiteral("เชียงใหม่")), 20);
    EXPECT_EQ(SelectComboItem(combo, QStringLiteral("ไม่มี")), 20);  // no match: the selection stays
    EXPECT_EQ(combo.ListIndex(), 1);
    // A missing control is allowed; the call has to return without touching it.
    SetTextIfPresent(nullptr, QStringLiteral("x"));

    int enter = forms::vbKeyReturn;
    EnterAsTab(enter);
    EXPECT_EQ(enter, 0);  // swallowed; a Tab goes to the window instead
    int letter = 'a';
    EnterAsTab(letter);
    EXPECT_EQ(letter, 'a');
}
