// The main window's menus, toolbar, exit, help and About, once logged in.
#include "AdminLogin.h"
#include "MenuAction.h"
#include "ShellTestFolder.h"

#include "core/globals/sysGlobal.h"
#include "shell/windows/FAB.h"
#include "core/startup/MainWindowCalls.h"
#include "core/startup/MenuRegistry.h"
#include "shell/windows/ProgramEndRequest.h"
#include "shell/windows/frmMain.h"
#include "shell/windows/frmPsswd.h"
#include "shell/windows/frmUser.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QApplication>
#include <QDate>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A child window standing in for the windows of later subsystems.
class ChildProbe : public forms::Form {
public:
    // The probe becomes an MDI child in its constructor, before a test calls Show(), so the main
    // window counts it: tests read it back through main->Children() and ActiveForm(), and the
    // cascade moves it.
    ChildProbe() : Form(QStringLiteral("ChildProbe"))
    {
        setMDIChild(true);
        // The four-argument Move sets position and size. Later two-argument calls such as Move(0,
        // 0) change the position alone, so a test can still expect a height near 3000 after
        // cascading.
        Move(0, 0, 4500, 3000);
    }
};

// The folder is a member, so it exists before SetUp logs in and is destroyed after TearDown has
// closed the main window. The pointer main does not own the window; it is the address of the one
// ShowMainAsAdmin returns.
struct MainWindowTest : ::testing::Test {
    void SetUp() override { main = &ShowMainAsAdmin(folder); }
    void TearDown() override { CloseMainAsAdmin(); }

    ShellTestFolder folder;
    frmMain* main = nullptr;
};

}  // namespace

// The table drives the whole test. An entry without a window name is expected to be enabled; an
// entry with one is expected to be enabled exactly when an opener is registered under that name.
// Registering a new window therefore needs no change here, but a new or renamed menu entry needs
// its row.
TEST_F(MainWindowTest, EveryEntryIsThereWithItsCaptionAndUnbuiltWindowsAreGreyed)
{
    // The item is the control's name, with its index in brackets when it belongs to a control
    // array, as in "mnuBasic(3)". That is the form main->MenuItem looks up.
    struct Entry {
        const char* item;
        const char* caption;
        const char* window;  // what it opens; empty for no window
    };
    // Captions are compared character for character, trailing spaces included, as in the caption
    // of mnuBasic(0). A row captioned "-" is a separator and is checked like the others. Indexes
    // may have gaps.
    const Entry entries[] = {
        {"BasicInfo", "แฟ้มข้อมูลหลัก", ""},
        {"mnuBasic(0)", "รายการกระทำการแทน ", "frmdoTran"},
        {"mnuBasic(1)", "รายการผู้ถูกหักภาษี", "frmPuTukHark"},
        {"mnuBasic(2)", "-", ""},
        {"mnuBasic(3)", "รายการพนักงาน", "frmEmployee"},
        {"mnuBasic(5)", "รายการลูกค้า", "frmCustomer"},
        {"mnuBasic(6)", "รายการผู้ขายสินค้า", "frmSupplier"},
        {"buyandsell", "ข้อมูลการซื้อ-ขาย", ""},
        {"mnubuysell(0)", "รายการซื้อ", ""},
        {"mnubuy(1)", "รายการใบสั่งซื้อ - Purchase Order", "frmPurchaseOrder"},
        {"mnubuysell(2)", "รายการขาย", ""},
        {"mnusell(0)", "รายการใบเสนอราคา - Quatation", "frmQuotation"},
        {"mnusell(2)", "สร้างรายการขายกรณีสินค้า", "frmGoodsForm"},
        {"mnusell(3)", "สร้างรายการขายกรณีบริการ", "frmServiceForm"},
        {"mnubuysell(4)", "เอกสารแยกประเภท", ""},
        {"mnubuysellother(0)", "รายการใบแจ้งหนี้ - Invoice", "frmInvoice"},
        {"mnubuysellother(1)", "รายการใบเสร็จรับเงิน - Receipt/Tax", "frmReceipt"},
        {"mnubuysellother(2)", "รายการใบส่งของ - Delivery Note", "frmDeliveryNote"},
        {"mnubuysell(6)", "รายงาน", ""},
        {"mnubuysellInvoice(0)", "รายงานสรุปใบแจ้งหนี้", "frmInvoiceSummary"},
        {"mnubuysellReceipt(0)", "รายงานสรุปใบเสร็จรับเงิน", "frmReceiptSummary"},
        {"mnubuysellPo(0)", "รายงานสรุปใบสั่งซื้อ", "frmPurchseOrderSummary"},
        {"MoneyReport", "ข้อมูลการเงิน", ""},
        {"mnuMoney(0)", "พิมพ์เช็ค", "frmCheque"},
        {"mnuMoney(2)", "รายงานสรุปรายการพิมพ์เช็ค", "frmPrintChequeSummary"},
        {"mnuMoney(4)", "ข้อมูลแบบเช็คของธนาคาร", "frmBank"},
        {"mnuMoney(5)", "ตั้งค่าเครื่องพิมพ์สำหรับพิมพ์เช็ค", "frmPrinter"},
        {"PaseReport", "รายงานภาษี", ""},
        {"mnuPase(0)", "พิมพ์หนังสือรับรองการหักภาษี ณ ที่จ่าย", "frmBiNaTiJai5"},
        {"mnuPase(1)", "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.3", "frmPND3"},
        {"mnuPase(2)", "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.53", "frmPND53"},
        {"mnuPase(3)", "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.54", ""},
        {"mnuPase54(0)", "แบบยื่นรายการภาษี ภ.ง.ด.54", "frmPND54"},
        {"mnuPase54(2)", "ข้อมูลผู้รับเงินได้ กรณี ภ.ง.ด.54", "frmPuTukHark54"},
        {"mnuPase(5)", "พิมพ์แบบภาษีมูลค่าเพิ่ม ภ.พ.30", ""},
        {"mnuPase30(0)", "แบบยื่นรายการภาษี ภ.พ.30", "frmPP30"},
        {"mnuPase30(2)", "รายงานภาษีซื้อ", "frmVatBuy"},
        {"mnuPase30(3)", "รายงานภาษีขาย", "frmVatsale"},
        {"mnuPase(7)", "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.1", "frmPND1"},
        {"mnuPase(8)", "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.1ก", "frmPND1K"},
        {"mnuPase(9)", "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.2", "frmPND2"},
        {"mnuPase(10)", "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.2ก", "frmPND2K"},
        {"mnuPase(12)", "รายงานสรุปเงินนำส่งภาษี", "frmPrintPaseSummary"},
        {"mnuPase(14)", "รายละเอียดอัตราการหัก ณ ที่จ่าย", "frmDetailPase"},
        {"PSPReport", "รายงานประกันสังคม", ""},
        {"mnuPSP(0)", "แบบรายการส่งเงินสมทบ-สปส.1-10", "frmSPS110"},
        {"mnuPSP(2)", "แบบขึ้นทะเบียนผู้ประกันตน กรณีเปลี่ยนที่ทำงาน สปส.1-03/1", "frmSPS1031"},
        {"mnuPSP(3)", "แบบแจ้งการลาออกของผู้ประกันตน สปส.6-09", "frmSPS609"},
        {"mnuPSP(5)", "รายงานสรุปเงินนำส่งประกันสังคม", "frmPrintSPSSummary"},
        {"StoreInfo", "แฟ้มข้อมูลระบบ", ""},
        {"mnuStore(0)", "ข้อมูลบริษัท", "frmCompany"},
        {"mnuStore(2)", "ข้อมูลผู้ใช้งานระบบ", "frmUser"},
        {"help", "ช่วยเหลือ", ""},
        {"Howto", "วิธีการใช้งาน", ""},
        {"updateprogram", "อัพเดทโปรแกรม", ""},
        {"about(1)", "เกี่ยวกับ", ""},
        {"Exit", "จบการทำงาน", ""},
    };
    for (const Entry& e : entries) {
        const forms::Menu* item = main->MenuItem(QString::fromLatin1(e.item));
        // ASSERT rather than EXPECT, since the following lines dereference item. The first missing
        // entry ends the test and names itself.
        ASSERT_TRUE(item) << e.item;
        EXPECT_EQ(item->Caption(), QString::fromUtf8(e.caption)) << e.item;
        EXPECT_TRUE(item->Visible()) << e.item;
        const QString window = QString::fromLatin1(e.window);
        // For "Exit" the window is empty, so the left side of the || makes the expected value
        // true. For "frmUser" it is true if MenuWindowOpener finds an opener and false if it
        // returns null.
        EXPECT_EQ(item->Enabled(), window.isEmpty() || MenuWindowOpener(window) != nullptr) << e.item;
    }
    // Hidden entries still exist as controls: MenuItem has to return them, as its result is
    // dereferenced here without a check.
    for (const char* hidden : {"mnuConnection(0)", "mnuConnection(1)", "mnubuy(0)", "mnuStore(3)"})
        EXPECT_FALSE(main->MenuItem(QString::fromLatin1(hidden))->Visible()) << hidden;
    EXPECT_FALSE(main->mnubuy(0).Enabled());
    // The control array has a hole: index 14 is in the table above while 13 was not created. Code
    // that walks mnuPase by number has to ask Exists first.
    EXPECT_FALSE(main->mnuPase.Exists(13));
}

TEST_F(MainWindowTest, TheToolbarHasItsButtonsAndTheSalesDropDown)
{
    QStringList buttons;
    // Toolbar buttons count from 1, as VB collections do, so the loop includes ButtonCount()
    // itself.
    for (int i = 1; i <= main->tlbMain.ButtonCount(); ++i) {
        const forms::ToolbarButton& b = main->tlbMain.Buttons(i);
        EXPECT_EQ(b.ToolTipText(), b.Caption());
        // Key, caption and image are joined into one string, for example "Tool02=พิมพ์เช็ค/B1".
        // The single list comparison below then checks the number of buttons and their order as
        // well.
        buttons << b.Key() + QLatin1Char('=') + b.Caption() + QLatin1Char('/') + b.Image().string();
    }
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Tool01=ใบหักภาษี ณ ที่จ่าย/A"), QStringLiteral("Tool02=พิมพ์เช็ค/B1"),
                                    QStringLiteral("Tool03=ใบสั่งซื้อ/A"), QStringLiteral("Tool04=ใบเสนอราคา/A"),
                                    QStringLiteral("Tool05=เอกสารการขาย/C1"), QStringLiteral("Exit=ออกจากระบบ/exit")}));
    forms::ToolbarButton& sales = main->tlbMain.Buttons(QStringLiteral("Tool05"));
    EXPECT_EQ(sales.ButtonMenus(1).Key(), QStringLiteral("goods"));
    EXPECT_EQ(sales.ButtonMenus(2).Text(), QStringLiteral("สร้างรายการขายกรณีบริการ"));
    // The button follows the same rule as the menu entries: it is enabled if its window has a
    // registered opener.
    EXPECT_EQ(main->tlbMain.Buttons(QStringLiteral("Tool01")).Enabled(),
              MenuWindowOpener(QStringLiteral("frmBiNaTiJai5")) != nullptr);
    EXPECT_TRUE(main->tlbMain.Buttons(QStringLiteral("Exit")).Enabled());
}

TEST_F(MainWindowTest, ExitAsksAndEndsOnlyOnYes)
{
    // While this object lives, message boxes are answered from its script and recorded instead of
    // waiting for a user. An answer is queued before the click that will ask for it.
    vb::ScriptedMsgBox boxes;
    boxes.answer(vb::vbNo);
    main->Exit.Click();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("คุณต้องการออกจากโปรแกรมใช่หรือไม่? "));
    EXPECT_EQ(boxes.last().title, QStringLiteral("Comfirm Exit"));
    EXPECT_EQ(boxes.last().style, vb::vbYesNo + vb::vbQuestion);
    EXPECT_TRUE(main->IsLoaded());

    boxes.answer(vb::vbYes);
    // A test sees the end of the program as a thrown ProgramEndRequest, so the process goes on and
    // the window can be inspected afterwards.
    EXPECT_THROW(main->Exit.Click(), ProgramEndRequest);
    // At once: nothing was unloaded.
    EXPECT_TRUE(main->IsLoaded());

    // Chosen from the menu, through Qt: the end is no error to show, and it
    // passes the guard to reach the test.
    QAction* exit = menuAction(forms::qtWidget(*main)->findChild<QMenuBar*>()->actions(), main->Exit.Caption());
    ASSERT_NE(exit, nullptr);
    boxes.answer(vb::vbYes);
    // The recorder keeps the earlier boxes: after the No and the Yes above, before is 2. The
    // question asked through Qt makes it 3; an error box raised for the exception would make it 4.
    const size_t before = boxes.shown().size();
    EXPECT_THROW(exit->trigger(), ProgramEndRequest);
    EXPECT_EQ(boxes.shown().size(), before + 1);  // the question only
}

TEST_F(MainWindowTest, ToolbarClicksCascadeTheChildWindowsEvenWhenTheyOpenNothing)
{
    auto& first = forms::New<ChildProbe>();
    auto& second = forms::New<ChildProbe>();
    first.Show();
    second.Show();
    // Both windows are put on the same spot after Show, so a difference in Left later can come
    // from nothing but the click's cascade.
    first.Move(0, 0);
    second.Move(0, 0);
    vb::ScriptedMsgBox boxes;
    // The Exit button asks the same question as the menu entry. The No keeps the main window
    // loaded, and the windows are cascaded all the same.
    boxes.answer(vb::vbNo);
    main->tlbMain.ButtonClick(main->tlbMain.Buttons(QStringLiteral("Exit")));
    EXPECT_NE(first.Left(), second.Left());
    EXPECT_TRUE(main->IsLoaded());

    // The first click has already spread the windows, so they are stacked again before the second
    // button is tried.
    first.Move(0, 0);
    second.Move(0, 0);
    main->tlbMain.ButtonClick(main->tlbMain.Buttons(QStringLiteral("Tool05")));
    EXPECT_NE(first.Top(), second.Top());
}

TEST_F(MainWindowTest, AMissingHelpFileIsRecordedNotShown)
{
    vb::ScriptedMsgBox boxes;
    // vb::Err() is state shared by the whole program. Without clearing it, an error left by
    // earlier code could be taken for the one the help entry records.
    vb::Err().Clear();
    main->Howto.Click();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(vb::Err().Number(), vb::ErrNo::ShellOpenFailed);
    EXPECT_EQ(vb::Err().Description(), QStringLiteral("File not found."));
    // Cleared again, so that the 0 expected below belongs to the update entry and not to the
    // failed help call.
    vb::Err().Clear();
    // Without a download page set, the update entry does nothing.
    main->updateprogram.Click();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(vb::Err().Number(), 0);
}

TEST_F(MainWindowTest, AboutShowsTheProductVersionAndTheMachine)
{
    // Set before the dialog opens, as its name label is expected to end with this version.
    gAppVersion = QStringLiteral("1.0");
    forms::ScriptedDialogs dialogs;
    QStringList seen;
    // The action runs while the modal dialog is open and ends it by clicking OK. The captions are
    // copied into seen, so they can be checked after the dialog has closed.
    dialogs.modal(QStringLiteral("FAB"), [&](forms::Form& f) {
        auto& d = static_cast<FAB&>(f);
        seen << d.Caption() << d.NameLabel.Caption() << d.OptLabel(0).Caption() << d.OptLabel(11).Caption();
        EXPECT_TRUE(d.OptLabel(1).Visible());
        EXPECT_FALSE(d.IconPicture.Picture().IsEmpty());
        EXPECT_TRUE(d.CommandOK.Default());
        EXPECT_TRUE(d.CommandOK.Cancel());
        d.CommandOK.Click();
    });
    main->about(1).Click();
    // Four texts mean that the action ran exactly once. The check also guards the at() calls
    // below, which need those indexes to exist.
    ASSERT_EQ(seen.size(), 4);
    EXPECT_EQ(seen.at(0), QStringLiteral("About Kestrova :  โปรแกรมบริหารงานเอกสาร  SME "));
    EXPECT_EQ(seen.at(1), QStringLiteral("Kestrova :  โปรแกรมบริหารงานเอกสาร  SME , Version 1.0"));
    EXPECT_FALSE(seen.at(2).isEmpty());
    EXPECT_TRUE(seen.at(3).endsWith(QStringLiteral("  Processor")));
}

TEST_F(MainWindowTest, TheStatusBarHasItsSixPanels)
{
    QStringList keys;
    for (int i = 1; i <= main->StatusBar.PanelCount(); ++i)
        keys << main->StatusBar.Panels(i).Key();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("UserName"), QStringLiteral("ProgName"), QStringLiteral("DisplayRows"),
                                 QStringLiteral("DisplayMsg"), QStringLiteral("Date"), QStringLiteral("Time")}));
    EXPECT_EQ(main->StatusBar.Panels(QStringLiteral("Date")).Style(), forms::StatusBarPanel::sbrDate);
    // Today in the Buddhist era, as every window's dates: 15/12/2569 on 15 December 2026.
    const QDate today = QDate::currentDate();
    const QString date = main->StatusBar.Panels(QStringLiteral("Date")).Text();
    EXPECT_EQ(date, today.toString(QStringLiteral("dd/MM/")) + QString::number(today.year() + 543));
    // SetStatusText counts panels from 1 like Panels(i), so 2 is the second key in the list above,
    // ProgName.
    SetStatusText(2, QStringLiteral("frmInvoice"));
    EXPECT_EQ(main->StatusBar.Panels(2).Text(), QStringLiteral("frmInvoice"));
}

TEST_F(MainWindowTest, AnEntryOpensOneInstanceOfItsWindowAndCascades)
{
    // A second child gives the cascade something to set the new window apart from. It lies at 0,
    // 0, and the opened window must end up with a different Left.
    auto& other = forms::New<ChildProbe>();
    other.Show();
    other.Move(0, 0);
    main->mnuStore(2).Click();
    // The second click has to find the window the first one opened. If it made another, the count
    // of frmUser among the children would be 2.
    main->mnuStore(2).Click();
    int users = 0;
    for (forms::Form* f : main->Children())
        users += f->Name() == QLatin1String("frmUser") ? 1 : 0;
    EXPECT_EQ(users, 1);
    // Default gives the shared instance of the form, the same one the menu entry opened, so it can
    // be compared with the active child by address.
    auto& window = forms::Default<frmUser>();
    EXPECT_TRUE(window.Visible());
    EXPECT_EQ(forms::FormRegistry::instance().activeChild(), &window);
    EXPECT_NE(window.Left(), other.Left());
    // Cascaded, the windows keep their size.
    EXPECT_NEAR(window.Width(), 7605, 15);
    EXPECT_NEAR(other.Height(), 3000, 15);
    // Closed, it loads anew.
    forms::Unload(window);
    main->mnuStore(2).Click();
    EXPECT_TRUE(forms::Default<frmUser>().IsLoaded());
}

TEST_F(MainWindowTest, TheEndAsksEachWindowThatIsAddingAndNoKeepsTheProgram)
{
    frmUser& users = forms::Default<frmUser>();
    users.Show();
    // Add puts the window into adding a record, which is what makes it ask before it is closed.
    // The typed name below lets the test see that a refused close loses no input.
    users.Toolbar.ButtonClick(users.Toolbar.Buttons(QStringLiteral("Add")));
    users.txtFieldData(0).setText(QStringLiteral("malee"));
    // The second open window has nothing to save. The box counts below show that it adds no
    // question of its own.
    ChildProbe& other = forms::Default<ChildProbe>();
    other.Show();
    const QString windowQuestion = QStringLiteral("ข้อมูลที่แก้ไขยังไม่ได้บันทึก ต้องการปิดหน้าต่างนี้โดยไม่บันทึกหรือไม่");

    // Exit: Yes to the end, No to the window's question.
    vb::ScriptedMsgBox boxes;
    // Answers are used in the order they are queued: Yes goes to the exit question, No to the user
    // window. That No cancels the end, so Exit.Click() returns without throwing.
    boxes.answer(vb::vbYes).answer(vb::vbNo);
    EXPECT_NO_THROW(main->Exit.Click());
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.last().prompt, windowQuestion);
    EXPECT_TRUE(main->IsLoaded());
    EXPECT_TRUE(users.IsLoaded());
    EXPECT_TRUE(users.PrimaryCLS->IsAddRec());
    EXPECT_EQ(users.txtFieldData(0).Text(), QStringLiteral("malee"));

    // The main window closed by its frame asks the same.
    boxes.clear();
    // One answer is enough here: closing by the frame skips the general exit question and goes
    // straight to the window that is adding.
    boxes.answer(vb::vbNo);
    forms::qtWidget(*main)->window()->close();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, windowQuestion);
    EXPECT_TRUE(main->IsLoaded());
    EXPECT_TRUE(users.IsLoaded());

    // Yes to both: the program ends.
    boxes.clear();
    // clear() also emptied the list of shown boxes, so the count of 2 below covers this click
    // alone: the exit question, then the window's.
    boxes.answer(vb::vbYes).answer(vb::vbYes);
    EXPECT_THROW(main->Exit.Click(), ProgramEndRequest);
    EXPECT_EQ(boxes.shown().size(), 2u);
}

TEST_F(MainWindowTest, ClosingTheMainWindowLetsGoOfTheLastPrintData)
{
    // The global shared pointer is filled first, since an empty one would pass the check below
    // even if unloading the main window did not reset it.
    gReportRecordset = std::make_shared<ado::Recordset>();
    forms::Unload(*main);
    EXPECT_FALSE(gReportRecordset);
}

TEST_F(MainWindowTest, CtrlF4ClosesTheActiveChildWindowOnly)
{
    auto& first = forms::New<ChildProbe>();
    auto& second = forms::New<ChildProbe>();
    first.Show();
    second.Show();
    // The window shown last is the active one. The test depends on this, because Ctrl+F4 is
    // expected to close second and leave first.
    ASSERT_EQ(main->ActiveForm(), &second);
    // Qt delivers shortcuts and focus within its active window, so the main window is made active
    // before the key is simulated.
    QApplication::setActiveWindow(forms::qtWidget(*main));
    QTest::keyClick(forms::qtWidget(second), Qt::Key_F4, Qt::ControlModifier);
    // The closed window is let go of; the other and the main window stay.
    EXPECT_EQ(main->Children(), std::vector<forms::Form*>{&first});
    EXPECT_TRUE(main->IsLoaded());
}

namespace {

// A child window whose boxes are all closed, as a record window that could
// read no records offers nothing but its toolbar: the keys it hears.
class ClosedChildProbe : public forms::Form {
public:
    ClosedChildProbe() : Form(QStringLiteral("ClosedChildProbe"))
    {
        setMDIChild(true);
        // With KeyPreview set, the form itself receives keys, through handlers such as KeyUp, and
        // not just its controls.
        setKeyPreview(true);
        Move(0, 0, 4500, 3000);
        // The one control is disabled and so cannot take the focus, which leaves the form without
        // a place for the keyboard to go.
        box.setEnabled(false);
        KeyUp = [this](int& keyCode, int) { released.push_back(keyCode); };
    }
    std::vector<int> released;

private:
    forms::TextBox box{*this, QStringLiteral("box")};
};

}  // namespace

TEST_F(MainWindowTest, AChildWithNothingToFocusStillHearsItsFunctionKeys)
{
    // Another child is open behind the closed one, so the key could also go to the wrong window.
    // The assertion below first makes sure that the closed one is active.
    auto& open = forms::New<ChildProbe>();
    open.Show();
    auto& closed = forms::New<ClosedChildProbe>();
    closed.Show();
    ASSERT_EQ(main->ActiveForm(), &closed);
    QApplication::setActiveWindow(forms::qtWidget(*main));
    // A key goes where the focus is, as the keyboard sends it.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : forms::qtWidget(*main);
    QTest::keyClick(target, Qt::Key_F9);
    // keyClick sends a press and a release, and the form records releases. The exact list shows
    // that F9 arrived once: neither lost nor delivered twice on its way through the parent
    // widgets.
    EXPECT_EQ(closed.released, std::vector<int>{forms::vbKeyF9});
}
