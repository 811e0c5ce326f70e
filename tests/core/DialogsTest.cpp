#include "core/desktop/ControlHelpers.h"
#include "core/messages/ErrorMessageDialog.h"
#include "core/lookup/clsMonthView.h"
#include "core/lookup/frmMonth.h"
#include "core/startup/sysGlobal.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/os/App.h"
#include "platform/os/Files.h"
#include "platform/vb/Error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct DialogsTest : ::testing::Test {
    void TearDown() override { forms::FormRegistry::instance().clear(); }
};

// A program folder whose catalogue holds the given lines.
struct CatalogueFolder {
    explicit CatalogueFolder(const QString& text)
    {
        os::WriteTextCp874(dir.filePath(QStringLiteral("errmsg.txt")), text);
        os::App::setPath(dir.path());
    }
    ~CatalogueFolder() { os::App::setPath(QString()); }
    QTemporaryDir dir;
};

}  // namespace

TEST_F(DialogsTest, ShowMessageFillsTheDialogFromTheCatalogue)
{
    CatalogueFolder folder(QStringLiteral("10036:กรุณาใส่ชื่อลูกค้า:ชื่อลูกค้า: ห้ามว่าง\r\n"));
    QStringList seen;
    forms::ScriptedDialogs dialogs;
    auto read = [&](forms::Form& f) {
        auto& d = static_cast<frmErrorMsg&>(f);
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

    dialogs.modal(QStringLiteral("frmErrorMsg"), read);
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
    auto& again = forms::Default<frmErrorMsg2>();
    forms::Load(again);
    again.cmdCancel.Click();
    EXPECT_EQ(gConfirmAnswer, 0);
}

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
            shownAt = m.MonthView1.Value();
            c.user(m);
        });
        picker.SetDate(start);
        EXPECT_EQ(shownAt, start);
        EXPECT_EQ(picker.GetDate().isEmpty(), !c.picked);
        EXPECT_EQ(picker.GetDate(), picker.GetDate());
    }
    clsMonthView picker;
    forms::ScriptedDialogs dialogs;
    dialogs.modal(QStringLiteral("frmMonth"), [](forms::Form& f) { static_cast<frmMonth&>(f).MonthView1.DblClick(); });
    picker.SetDate(QStringLiteral("not a date"));
    ASSERT_TRUE(picker.GetDate().isDate());
}

TEST_F(DialogsTest, ControlConverters)
{
    forms::Form form(QStringLiteral("frmTest"));
    forms::CheckBox check(form, QStringLiteral("Check1"));
    forms::OptionButton option(form, QStringLiteral("Option1"));
    forms::ComboBox combo(form, QStringLiteral("Combo1"));
    check.setValue(forms::vbChecked);
    EXPECT_EQ(CheckValueText(check), QStringLiteral("1"));
    check.setValue(forms::vbGrayed);
    EXPECT_EQ(CheckValueText(check), QStringLiteral("0"));
    option.setValue(true);
    EXPECT_EQ(OptionValueText(option), QStringLiteral("1"));
    combo.AddItem(QStringLiteral("กรุงเทพ"));
    combo.setItemData(0, 10);
    combo.AddItem(QStringLiteral("เชียงใหม่"));
    combo.setItemData(1, 20);
    EXPECT_EQ(SelectComboItem(combo, QStringLiteral("เชียงใหม่")), 20);
    EXPECT_EQ(SelectComboItem(combo, QStringLiteral("ไม่มี")), 20);  // no match: the selection stays
    EXPECT_EQ(combo.ListIndex(), 1);
    SetTextIfPresent(nullptr, QStringLiteral("x"));

    int enter = forms::vbKeyReturn;
    EnterAsTab(enter);
    EXPECT_EQ(enter, 0);  // swallowed; a Tab goes to the window instead
    int letter = 'a';
    EnterAsTab(letter);
    EXPECT_EQ(letter, 'a');
}
