// Toolbars, status bars, menus, tab controls, list views, calendars,
// up-down arrows, common dialogs and sent keys.
#include "FormsTestSupport.h"

#include "platform/forms/BuddhistEra.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/ListView.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/Menu.h"
#include "platform/forms/MonthView.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/forms/SendKeys.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/forms/UpDown.h"
#include "platform/vb/Error.h"

#include <QAction>
#include <QDate>
#include <QHeaderView>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace forms;
using formstest::FormsFixture;

namespace {

Picture square(QRgb colour)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage starts with uninitialised pixels, so the fill is what makes the picture one
    // solid colour.
    image.fill(colour);
    return Picture::fromImage(image);
}

// The form the toolbar, status bar and menu tests share. Its handlers append to one log, so a test
// can check which events ran and in what order. Members are built in the order they are declared,
// so a parent must stand above its children: mnuFile before mnuBasic, Toolbar1 before txtRecords.
class frmBars : public MDIForm {
public:
    frmBars() : MDIForm(QStringLiteral("frmMain"))
    {
        Move(0, 0, 12000, 9000);
        mnuFile.setCaption(QStringLiteral("แฟ้ม"));
        // The indexes leave a gap at 2, so an entry's index and its place in the menu differ:
        // mnuBasic(3) is the third entry. The caption "-" turns entry 1 into a separator.
        for (int i : {0, 1, 3}) {
            mnuBasic.add(i).setCaption(i == 1 ? QStringLiteral("-") : QStringLiteral("รายการ %1").arg(i));
        }
        mnuExit.setCaption(QStringLiteral("จบการทำงาน"));
        ImageList1.Add(QStringLiteral("new"), square(qRgb(255, 0, 0)));
        ImageList1.Add(QStringLiteral("save"), square(qRgb(0, 0, 255)));
        Toolbar1.setImageList(&ImageList1);
        Toolbar1.AddButton(QStringLiteral("Add"), {}, ToolbarButton::tbrDefault, QStringLiteral("new"))
            .setToolTipText(QStringLiteral("เพิ่มข้อมูลใหม่"));
        // This button names its image by position, where the one before used a key; 2 is the
        // second image added, "save".
        Toolbar1.AddButton(QStringLiteral("Save"), {}, ToolbarButton::tbrDefault, 2);
        Toolbar1.AddButton({}, {}, ToolbarButton::tbrPlaceholder).setWidth(1300);
        auto& sale = Toolbar1.AddButton(QStringLiteral("sale"), QStringLiteral("ขาย"), ToolbarButton::tbrDropdown);
        sale.AddButtonMenu(QStringLiteral("goods"), QStringLiteral("สร้างรายการขายกรณีสินค้า"));
        sale.AddButtonMenu(QStringLiteral("service"), QStringLiteral("สร้างรายการขายกรณีบริการ"));
        // The left edge comes to 23 * 2 * 15 + 30 = 720 twips. The box is 1300 wide, the same as
        // the placeholder button, so it covers 720 to 2020.
        txtRecords.Move(23 * 2 * 15 + 30, 60, 1300, 315);
        txtRecords.setEnabled(false);
        StatusBar1.AddPanel(QStringLiteral("user"), QStringLiteral("admin"));
        StatusBar1.AddPanel(QStringLiteral("form")).setAutoSize(StatusBarPanel::sbrSpring);
        StatusBar1.AddPanel(QStringLiteral("date"), {}, StatusBarPanel::sbrDate);
        StatusBar1.AddPanel(QStringLiteral("time"), {}, StatusBarPanel::sbrTime);

        Toolbar1.ButtonClick = [this](ToolbarButton& b) { log << QStringLiteral("ButtonClick ") + b.Key(); };
        Toolbar1.ButtonMenuClick = [this](ButtonMenu& m) { log << QStringLiteral("ButtonMenuClick ") + m.Key(); };
        // One handler serves the whole array and is told the index of the entry clicked, so the
        // first entry logs "mnuBasic(0)".
        mnuBasic.handle(&Menu::Click, [this](int i) { log << QStringLiteral("mnuBasic(%1)").arg(i); });
        mnuExit.Click = [this] { log << QStringLiteral("mnuExit"); };
    }

    Menu mnuFile{*this, QStringLiteral("mnuFile")};
    ControlArray<Menu> mnuBasic{mnuFile, QStringLiteral("mnuBasic")};
    Menu mnuExit{*this, QStringLiteral("mnuExit")};
    ImageList ImageList1{*this, QStringLiteral("ImageList1")};
    Toolbar Toolbar1{*this, QStringLiteral("Toolbar1")};
    TextBox txtRecords{Toolbar1, QStringLiteral("txtRecords")};
    StatusBar StatusBar1{*this, QStringLiteral("StatusBar1")};
    QStringList log;
};

// Finds the Qt button behind a toolbar button's 1-based index. Separators and placeholders are
// passed over without counting, so on frmBars index 4 skips the placeholder at 3 and gives the
// third QToolButton. This relies on the child widgets standing in the order of the toolbar's
// buttons. Hidden buttons still count.
QToolButton* buttonWidget(Toolbar& bar, int index)
{
    QList<QToolButton*> buttons = qtWidget(bar)->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
    int i = 0;
    for (int b = 1; b <= bar.ButtonCount(); ++b) {
        const int style = bar.Buttons(b).Style();
        if (style == ToolbarButton::tbrSeparator || style == ToolbarButton::tbrPlaceholder)
            continue;
        // value() gives a null pointer when there are fewer widgets than expected, where at()
        // would assert.
        if (b == index)
            return buttons.value(i);
        ++i;
    }
    // Reached for an index past the last button, and for a separator or placeholder, which the
    // loop skips before it compares the index.
    return nullptr;
}

}  // namespace

TEST_F(FormsFixture, ToolbarButtonsByIndexAndKeyClickOnlyWhenEnabledAndVisible)
{
    auto& f = Default<frmBars>();
    f.Show();
    Toolbar& bar = f.Toolbar1;
    EXPECT_EQ(bar.ButtonCount(), 4);
    // The key was added as "Save" and is looked up as "save", so keys match whatever their case.
    // Comparing addresses shows that both lookups give the same button, not an equal copy.
    EXPECT_EQ(&bar.Buttons(QStringLiteral("save")), &bar.Buttons(2));
    EXPECT_EQ(bar.Buttons(1).ToolTipText(), QStringLiteral("เพิ่มข้อมูลใหม่"));
    EXPECT_THROW(bar.Buttons(16), vb::Error);
    EXPECT_THROW(bar.Buttons(QStringLiteral("Print")), vb::Error);
    buttonWidget(bar, 1)->click();
    bar.Buttons(1).setEnabled(false);
    // Qt's click() does nothing on a disabled button, so the log checked below holds "ButtonClick
    // Add" once although two clicks were made.
    buttonWidget(bar, 1)->click();
    // Hidden buttons still switch on and off, but cannot be clicked.
    bar.Buttons(2).setVisible(false);
    bar.Buttons(2).setEnabled(false);
    bar.Buttons(2).setEnabled(true);
    EXPECT_TRUE(bar.Buttons(2).Enabled());
    EXPECT_FALSE(buttonWidget(bar, 2)->isVisible());
    // The second entry of the drop-down is "service". Picking it must log ButtonMenuClick alone,
    // with no ButtonClick for the "sale" button that owns the menu.
    buttonWidget(bar, 4)->menu()->actions().at(1)->trigger();
    EXPECT_EQ(f.log, (QStringList{"ButtonClick Add", "ButtonMenuClick service"}));
    // The toolbar spans the window; the box placed on it stays where put.
    EXPECT_EQ(bar.Width(), f.ScaleWidth());
    EXPECT_EQ(qtWidget(f.txtRecords)->parentWidget(), qtWidget(bar));
}

TEST_F(FormsFixture, StatusBarPanelsByIndexAndKeyWithASpringAndALiveDate)
{
    auto& f = Default<frmBars>();
    f.Show();
    StatusBar& bar = f.StatusBar1;
    // Written by index and read back by key, which shows that both reach the same panel.
    bar.Panels(2).setText(QStringLiteral("frmCustomer"));
    EXPECT_EQ(bar.Panels(QStringLiteral("form")).Text(), QStringLiteral("frmCustomer"));
    EXPECT_EQ(bar.Panels(3).Text(), buddhistDateText(QDate::currentDate()));
    EXPECT_EQ(bar.Top() + bar.Height(), f.ScaleHeight());
    // What the spring panel should fill is the bar's width less these three panels. The widget's
    // width is in pixels, hence the 15 twips to each, and 300 twips (20 pixels) are allowed for
    // borders and gaps. Child widget 1 is taken to be the second panel, so the check depends on
    // the order of the bar's children.
    const int fixed = bar.Panels(1).Width() + bar.Panels(3).Width() + bar.Panels(4).Width();
    EXPECT_GT(qtWidget(bar)->findChildren<QWidget*>().at(1)->width() * 15, bar.Width() - fixed - 300);
}

// A date panel's text: day first, the year in the Buddhist era.
TEST(BuddhistEra, DateText)
{
    // The year shown is the Gregorian one plus 543: 2026 gives 2569. The leap day matters because
    // 2567 is no leap year by Gregorian rules, so a QDate moved to that year would be invalid;
    // only the printed year may shift. An invalid date gives an empty text.
    const struct {
        QDate date;
        QString text;
    } cases[] = {
        {QDate(2026, 12, 15), QStringLiteral("15/12/2569")},
        {QDate(2024, 2, 29), QStringLiteral("29/02/2567")},
        {QDate(2000, 1, 1), QStringLiteral("01/01/2543")},
        {QDate(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(buddhistDateText(c.date), c.text);
    }
}

TEST_F(FormsFixture, MenusWithArraysSeparatorsAndAnEntryWithoutDropDown)
{
    auto& f = Default<frmBars>();
    f.Show();
    QMenuBar* bar = qtWidget(f)->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> top = bar->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), QStringLiteral("แฟ้ม"));
    ASSERT_NE(top[0]->menu(), nullptr);
    const QList<QAction*> entries = top[0]->menu()->actions();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[1]->isSeparator());
    EXPECT_EQ(top[1]->menu(), nullptr);
    // Index 3 sits at place 2 of the menu's actions, because no entry has index 2.
    f.mnuBasic(3).setEnabled(false);
    EXPECT_FALSE(entries[2]->isEnabled());
    entries[0]->trigger();
    top[1]->trigger();
    EXPECT_EQ(f.log, (QStringList{"mnuBasic(0)", "mnuExit"}));
    // The menu bar takes its height out of the client area: ScaleHeight, the bar in twips and a
    // further 30 pixels (450 twips) add up to the outer Height.
    EXPECT_EQ(f.ScaleHeight() + bar->height() * 15 + 30 * 15, f.Height());
}

namespace {

// The form for the remaining tests, which use its tab control, its list view or just a window to
// put another control on. Both text boxes have the same coordinates on different pages, so what
// tells them apart on screen is the page shown.
class frmTabs : public Form {
public:
    frmTabs() : Form(QStringLiteral("frmTabs"))
    {
        Move(0, 0, 9000, 6000);
        SSTab1.Move(120, 120, 8000, 4000);
        SSTab1.setTabCaption(0, QStringLiteral("ข้อมูลทั่วไป"));
        SSTab1.setTabCaption(1, QStringLiteral("แบบเอกสาร"));
        txtOnFirst.Move(240, 600, 2000, 315);
        txtOnSecond.Move(240, 600, 2000, 315);
        // The event carries the tab that was left; the new one is read from the control, so Tab()
        // must already have changed when Click runs.
        SSTab1.Click = [this](int previous) { log << QStringLiteral("Click %1->%2").arg(previous).arg(SSTab1.Tab()); };
        ListView1.Move(120, 120, 6000, 3000);
        ListView1.AddColumnHeader(QStringLiteral("รหัส"), 1000);
        ListView1.AddColumnHeader(QStringLiteral("ชื่อ"), 3000);
        ListView1.AddColumnHeader(QStringLiteral("hidden"), 0);
        ListView1.ColumnClick = [this](ColumnHeader& c) {
            // Headers count from 1 and sort keys from 0, where key 0 is the row's own text and key
            // 1 its first sub-item. The order flips at each click, whichever column was clicked,
            // so from the ascending start the first click sorts downwards.
            ListView1.setSortKey(c.Index() - 1);
            ListView1.setSortOrder(ListView1.SortOrder() == ListView::lvwAscending ? ListView::lvwDescending
                                                                                   : ListView::lvwAscending);
            ListView1.setSorted(true);
        };
    }
    SSTab SSTab1{*this, QStringLiteral("SSTab1"), 3};
    TextBox txtOnFirst{SSTab1.Page(0), QStringLiteral("txtOnFirst")};
    TextBox txtOnSecond{SSTab1.Page(1), QStringLiteral("txtOnSecond")};
    ListView ListView1{SSTab1.Page(2), QStringLiteral("ListView1")};
    QStringList log;
};

}  // namespace

TEST_F(FormsFixture, TabControlClickRunsForUserAndCodeAndPagesHoldTheirControls)
{
    auto& f = Default<frmTabs>();
    f.Show();
    EXPECT_TRUE(qtWidget(f.txtOnFirst)->isVisible());
    EXPECT_FALSE(qtWidget(f.txtOnSecond)->isVisible());
    f.SSTab1.setTab(1);
    // Setting the tab already shown raises no Click, so the log has one entry for these two calls.
    // The change through the QTabBar stands for the user's click and logs the second.
    f.SSTab1.setTab(1);
    qtWidget(f.SSTab1)->findChild<QTabBar*>()->setCurrentIndex(0);
    EXPECT_EQ(f.log, (QStringList{"Click 0->1", "Click 1->0"}));
    EXPECT_TRUE(qtWidget(f.txtOnFirst)->isVisible());
    f.SSTab1.setTabVisible(0, false);
    // Hiding the current tab moves the control to the next one. The box on the hidden page still
    // reports itself visible, since Visible() tells the control's own setting and not whether it
    // can be seen.
    EXPECT_EQ(f.SSTab1.Tab(), 1);
    EXPECT_TRUE(f.txtOnFirst.Visible());
    // Controls on a page are placed from the tab control's corner.
    EXPECT_EQ(qtWidget(f.txtOnSecond)->mapTo(qtWidget(f.SSTab1), QPoint(0, 0)), QPoint(16, 40));
}

TEST_F(FormsFixture, ListViewRowsByKeyAndColumnClickSortsByTextBothWays)
{
    auto& f = Default<frmTabs>();
    ListView& lv = f.ListView1;
    for (const char* code : {"0002", "0010", "0001"}) {
        ListItem& item = lv.AddListItem(QStringLiteral("KK") + QString::fromLatin1(code), QString::fromLatin1(code));
        item.setSubItems(1, QStringLiteral("ลูกค้า ") + QString::fromLatin1(code));
        item.setSubItems(2, QStringLiteral("x"));
    }
    // The key differs from "KK0001" in case alone and is refused as a duplicate. The row at index
    // 2 afterwards is the second one added, as nothing is sorted yet.
    EXPECT_THROW(lv.AddListItem(QStringLiteral("kk0001"), QStringLiteral("dup")), vb::Error);
    EXPECT_EQ(lv.ListItems(QStringLiteral("KK0010")).Index(), 2);
    EXPECT_EQ(lv.ColumnHeaders(3).Width(), 0);
    auto* tree = static_cast<QTreeWidget*>(qtWidget(lv));
    // Emitting the header's own signal stands for a click on the first column and runs
    // ColumnClick.
    emit tree->header()->sectionClicked(0);
    EXPECT_EQ(lv.ListItems(1).Text(), QStringLiteral("0010"));  // first click: descending
    emit tree->header()->sectionClicked(0);
    EXPECT_EQ(lv.ListItems(1).Text(), QStringLiteral("0001"));
    // Upwards the rows are 0001, 0002, 0010. The sub-item has to travel with its row when the sort
    // moves it.
    EXPECT_EQ(lv.ListItems(3).SubItems(1), QStringLiteral("ลูกค้า 0010"));
    EXPECT_EQ(lv.SelectedItem(), nullptr);
    lv.setSelectedItem(&lv.ListItems(QStringLiteral("KK0002")));
    EXPECT_EQ(lv.SelectedItem()->Key(), QStringLiteral("KK0002"));
}

TEST_F(FormsFixture, UpDownStepsItsBuddyFromTheTypedNumberWithinItsRange)
{
    auto& f = Default<frmTabs>();
    UpDown arrows{f, QStringLiteral("UpDown")};
    TextBox& buddy = f.txtOnFirst;
    int changes = 0;
    buddy.Change = [&] { ++changes; };
    arrows.setMin(0);
    arrows.setMax(300);
    arrows.setBuddyControl(&buddy);
    buddy.setText(QStringLiteral("299"));
    // Counting starts after the setup, so what is counted comes from the arrows. The first step
    // takes 299 to 300; the second is stopped by Max and must not raise Change for a text that
    // stays the same.
    changes = 0;
    arrows.step(+1);
    arrows.step(+1);
    EXPECT_EQ(buddy.Text(), QStringLiteral("300"));
    EXPECT_EQ(changes, 1);
    buddy.setText(QStringLiteral("0"));
    arrows.step(-1);
    EXPECT_EQ(buddy.Text(), QStringLiteral("0"));
    arrows.setEnabled(false);
    // With the arrows enabled this step would leave 0, so the unchanged text shows that Enabled is
    // heeded.
    arrows.step(+1);
    EXPECT_EQ(buddy.Text(), QStringLiteral("0"));
}

TEST_F(FormsFixture, MonthViewValueAndItsKeys)
{
    auto& f = Default<frmTabs>();
    MonthView cal{f, QStringLiteral("MonthView1")};
    cal.setValue(vb::Date::fromParts(2024, 3, 15));
    EXPECT_EQ(cal.Value(), vb::Date::fromParts(2024, 3, 15));
    // No Move was called, so the calendar must have given itself a usable size.
    EXPECT_GT(cal.Width(), 1500);
    QStringList keys;
    cal.KeyDown = [&](int& code, int) { keys << QStringLiteral("KeyDown %1").arg(code); };
    cal.KeyPress = [&](int& ascii) { keys << QStringLiteral("KeyPress %1").arg(ascii); };
    f.Show();
    formstest::activate(f);
    cal.SetFocus();
    // The keys go to whichever widget holds the focus, which may be one inside the calendar. That
    // is why the form is shown and activated before SetFocus.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(keys, (QStringList{"KeyDown 13", "KeyPress 13", "KeyDown 27", "KeyPress 27"}));
}

TEST_F(FormsFixture, CommonDialogsFromTheScriptCancelErrorAndFontPresets)
{
    auto& f = Default<frmTabs>();
    CommonDialog dlg{f, QStringLiteral("CommonDialog1")};
    ScriptedDialogs dialogs;
    // The answers are used up in this order, one for each dialog shown, so the Show calls below
    // must keep step with them: a save, a cancelled save, a cancelled open, a cancelled font and a
    // chosen font.
    dialogs.file(QStringLiteral("/tmp/pnd53")).cancelFile().cancelFile().cancelFont().font(
        {QStringLiteral("Garuda"), 16, true, false});

    dlg.Filter = QStringLiteral("txt files (*.txt)|*.txt");
    dlg.DefaultExt = QStringLiteral("txt");
    dlg.DialogTitle = QStringLiteral("ระบุชื่อไฟล์ที่ต้องการ");
    dlg.CancelError = true;
    dlg.ShowSave();
    // The scripted name has no extension, so DefaultExt is added to it.
    EXPECT_EQ(dlg.FileName, QStringLiteral("/tmp/pnd53.txt"));
    EXPECT_EQ(dlg.FileTitle(), QStringLiteral("pnd53.txt"));
    try {
        dlg.ShowSave();
        FAIL();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 32755);
    }
    // Without CancelError a cancelled dialog keeps the last pick.
    dlg.CancelError = false;
    dlg.ShowOpen();
    EXPECT_EQ(dlg.FileName, QStringLiteral("/tmp/pnd53.txt"));

    dlg.FontName = QStringLiteral("AngsanaUPC");
    dlg.FontSize = 14;
    dlg.FontBold = false;
    dlg.Flags = CommonDialog::cdlCFBoth | CommonDialog::cdlCFNoStyleSel;
    dlg.ShowFont();
    // The cancelled font dialog leaves the presets as they were; the next one replaces them with
    // the scripted font.
    EXPECT_EQ(dlg.FontName, QStringLiteral("AngsanaUPC"));
    EXPECT_EQ(dlg.FontSize, 14);
    dlg.ShowFont();
    EXPECT_EQ(dlg.FontName, QStringLiteral("Garuda"));
    EXPECT_TRUE(dlg.FontBold);
    // Cancelled dialogs count as shown too: two saves, one open, two fonts.
    EXPECT_EQ(dialogs.shown().size(), 5);
}

TEST_F(FormsFixture, EnterAsTabMovesTheFocusToTheNextControl)
{
    auto& f = Default<frmTabs>();
    // A control on a page that is not showing cannot take the focus, so the first page is brought
    // up before the test relies on txtOnFirst.
    f.SSTab1.setTab(0);
    f.Show();
    formstest::activate(f);
    TextBox other{f.SSTab1.Page(0), QStringLiteral("txtOther")};
    other.Move(240, 1200, 2000, 315);
    f.txtOnFirst.KeyPress = [](int& ascii) {
        if (ascii == 13) {
            // Zeroing the key swallows the Enter, so the Tab sent in its place is what moves the
            // focus.
            ascii = 0;
            SendKeys(QStringLiteral("{TAB}"));
        }
    };
    f.txtOnFirst.SetFocus();
    formstest::key(f.txtOnFirst, Qt::Key_Return);
    // Lets a sent key that is still queued arrive before the focus is looked at.
    QApplication::processEvents();
    EXPECT_NE(f.ActiveControl(), &f.txtOnFirst);
}
