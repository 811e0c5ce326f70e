/*
 * Runs the main window: it builds menus, toolbar and status bar from tables, carries the program
 * through start-up and opens child windows by name. The constructor makes the controls; loading
 * then opens the shared connection, upgrades the schema, asks for a login and reads the company,
 * in that order. Child windows are reached through openers that subsystems register under a window
 * name, and this must happen before construction, because entries without an opener are disabled
 * there. The connection, the logged-in user and the company id are kept in globals, and unloading
 * closes the connection.
 */
#include "shell/windows/frmMain.h"

#include "core/data/CompanyRow.h"
#include "core/desktop/ShellExe.h"
#include "core/messages/DatabaseFailureBox.h"
#include "core/messages/modTrace.h"
#include "core/startup/MainWindowCalls.h"
#include "core/startup/MenuRegistry.h"
#include "core/data/GlobalConnection.h"
#include "core/globals/sysGlobal.h"
#include "core/data/sysQueries.h"
#include "shell/windows/AboutBox_Main.h"
#include "shell/session/ProgramEnd.h"
#include "shell/windows/ProgramEndRequest.h"
#include "shell/windows/ProgramPicture.h"
#include "shell/session/SchemaUpgrade.h"
#include "shell/windows/frmLanConnection.h"
#include "shell/windows/frmPsswd.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/os/Settings.h"
#include "platform/os/App.h"
#include "platform/os/Screen.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/Strings.h"

#include <QRegularExpression>

const QString frmMain::kProductTitle = QStringLiteral("Kestrova :  โปรแกรมบริหารงานเอกสาร  SME ");

namespace {

using MenuArray = forms::ControlArray<forms::Menu> frmMain::*;
using OwnMenu = forms::Menu frmMain::*;

// A place in the menus: an element of one of the window's menu arrays, or
// one of its own menus.
struct MenuPlace {
    // The constructors are implicit so that a table row can name a place briefly:
    // &frmMain::BasicInfo becomes a menu of its own, {&frmMain::mnuBasic, 0} an array element, and
    // {} no place at all.
    constexpr MenuPlace() = default;
    constexpr MenuPlace(OwnMenu own) : menu(own) {}
    constexpr MenuPlace(MenuArray of, int at) : array(of), index(at) {}

    // The entry in the window; none for an element not made yet (or no place).
    forms::Menu* in(frmMain& main) const
    {
        // A menu of its own is a member of the window and so exists from the start; a null result
        // can come only from an array element or an empty place.
        if (menu)
            return &(main.*menu);
        // Existence is tested first because BuildMenus relies on null to learn that an element
        // still has to be added.
        if (!array || !(main.*array).Exists(index))
            return nullptr;
        return &(main.*array)(index);
    }

    MenuArray array = nullptr;
    int index = 0;
    OwnMenu menu = nullptr;
};

// Whether the child windows are cascaded after the entry opened its window.
enum class Cascade { No, Yes };

// One entry of the menus: where it stands (an array's element is added to
// the menu `parent` unless the window made it already), its caption, the
// window it opens ("" for none), the cascade after opening, and the key of
// its picture in ilsIcons1 ("" for none). Entries stand in the order they
// are made: each menu's entries in their order, a parent before its
// entries.
struct MenuEntry {
    MenuPlace entry;
    MenuPlace parent;
    const char* caption;
    const char* window;
    Cascade cascade;
    const char* icon;
};

// Shorthands for the cascade column of kMenuEntries.
constexpr auto No = Cascade::No;
constexpr auto Yes = Cascade::Yes;

// BuildMenus and InitMenuIcons both walk this table. A caption of "-" is a separator. The index is
// passed on as it stands, so an array may have gaps, as mnuPase does between 12 and 14. An entry
// with no window gets no click handler from the table; those that act, such as Howto and about,
// are wired in the constructor.
const MenuEntry kMenuEntries[] = {
    {&frmMain::BasicInfo, {}, "แฟ้มข้อมูลหลัก", "", No, ""},
    {{&frmMain::mnuBasic, 0}, &frmMain::BasicInfo, "รายการกระทำการแทน ", "frmdoTran", No, "F"},
    {{&frmMain::mnuBasic, 1}, &frmMain::BasicInfo, "รายการผู้ถูกหักภาษี", "frmPuTukHark", No, "F"},
    {{&frmMain::mnuBasic, 2}, &frmMain::BasicInfo, "-", "", No, ""},
    {{&frmMain::mnuBasic, 3}, &frmMain::BasicInfo, "รายการพนักงาน", "frmEmployee", No, "F"},
    {{&frmMain::mnuBasic, 4}, &frmMain::BasicInfo, "-", "", No, ""},
    {{&frmMain::mnuBasic, 5}, &frmMain::BasicInfo, "รายการลูกค้า", "frmCustomer", No, "F"},
    {{&frmMain::mnuBasic, 6}, &frmMain::BasicInfo, "รายการผู้ขายสินค้า", "frmSupplier", No, "F"},

    {&frmMain::buyandsell, {}, "ข้อมูลการซื้อ-ขาย", "", No, ""},
    {{&frmMain::mnubuysell, 0}, &frmMain::buyandsell, "รายการซื้อ", "", No, "C"},
    {{&frmMain::mnubuysell, 1}, &frmMain::buyandsell, "-", "", No, ""},
    {{&frmMain::mnubuysell, 2}, &frmMain::buyandsell, "รายการขาย", "", No, "C"},
    {{&frmMain::mnubuysell, 3}, &frmMain::buyandsell, "-", "", No, ""},
    {{&frmMain::mnubuysell, 4}, &frmMain::buyandsell, "เอกสารแยกประเภท", "", No, "C"},
    {{&frmMain::mnubuysell, 5}, &frmMain::buyandsell, "-", "", No, ""},
    {{&frmMain::mnubuysell, 6}, &frmMain::buyandsell, "รายงาน", "", No, "D"},
    {{&frmMain::mnubuy, 0}, {&frmMain::mnubuysell, 0}, "รายการใบขอสั่งซื้อ - Purchase Request", "", No, ""},
    {{&frmMain::mnubuy, 1}, {&frmMain::mnubuysell, 0}, "รายการใบสั่งซื้อ - Purchase Order", "frmPurchaseOrder", Yes, "A"},
    {{&frmMain::mnusell, 0}, {&frmMain::mnubuysell, 2}, "รายการใบเสนอราคา - Quatation", "frmQuotation", Yes, "A"},
    {{&frmMain::mnusell, 1}, {&frmMain::mnubuysell, 2}, "-", "", No, ""},
    {{&frmMain::mnusell, 2}, {&frmMain::mnubuysell, 2}, "สร้างรายการขายกรณีสินค้า", "frmGoodsForm", Yes, "F"},
    {{&frmMain::mnusell, 3}, {&frmMain::mnubuysell, 2}, "สร้างรายการขายกรณีบริการ", "frmServiceForm", Yes, "F"},
    {{&frmMain::mnubuysellother, 0}, {&frmMain::mnubuysell, 4}, "รายการใบแจ้งหนี้ - Invoice", "frmInvoice", Yes, "A"},
    {{&frmMain::mnubuysellother, 1}, {&frmMain::mnubuysell, 4}, "รายการใบเสร็จรับเงิน - Receipt/Tax", "frmReceipt", Yes, "A"},
    {{&frmMain::mnubuysellother, 2}, {&frmMain::mnubuysell, 4}, "รายการใบส่งของ - Delivery Note", "frmDeliveryNote", Yes, "A"},
    {{&frmMain::mnubuysellInvoice, 0}, {&frmMain::mnubuysell, 6}, "รายงานสรุปใบแจ้งหนี้", "frmInvoiceSummary", Yes, "D"},
    {{&frmMain::mnubuysellReceipt, 0}, {&frmMain::mnubuysell, 6}, "รายงานสรุปใบเสร็จรับเงิน", "frmReceiptSummary", Yes, "D"},
    {{&frmMain::mnubuysellPo, 0}, {&frmMain::mnubuysell, 6}, "รายงานสรุปใบสั่งซื้อ", "frmPurchseOrderSummary", Yes, "D"},

    {&frmMain::MoneyReport, {}, "ข้อมูลการเงิน", "", No, ""},
    {{&frmMain::mnuMoney, 0}, &frmMain::MoneyReport, "พิมพ์เช็ค", "frmCheque", Yes, "B"},
    {{&frmMain::mnuMoney, 1}, &frmMain::MoneyReport, "-", "", No, ""},
    {{&frmMain::mnuMoney, 2}, &frmMain::MoneyReport, "รายงานสรุปรายการพิมพ์เช็ค", "frmPrintChequeSummary", Yes, "D"},
    {{&frmMain::mnuMoney, 3}, &frmMain::MoneyReport, "-", "", No, ""},
    {{&frmMain::mnuMoney, 4}, &frmMain::MoneyReport, "ข้อมูลแบบเช็คของธนาคาร", "frmBank", Yes, "F"},
    {{&frmMain::mnuMoney, 5}, &frmMain::MoneyReport, "ตั้งค่าเครื่องพิมพ์สำหรับพิมพ์เช็ค", "frmPrinter", Yes, "F"},

    {&frmMain::PaseReport, {}, "รายงานภาษี", "", No, ""},
    {{&frmMain::mnuPase, 0}, &frmMain::PaseReport, "พิมพ์หนังสือรับรองการหักภาษี ณ ที่จ่าย", "frmBiNaTiJai5", Yes, "A"},
    {{&frmMain::mnuPase, 1}, &frmMain::PaseReport, "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.3", "frmPND3", Yes, "A"},
    {{&frmMain::mnuPase, 2}, &frmMain::PaseReport, "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.53", "frmPND53", Yes, "A"},
    {{&frmMain::mnuPase, 3}, &frmMain::PaseReport, "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.54", "", No, "C"},
    {{&frmMain::mnuPase, 4}, &frmMain::PaseReport, "-", "", No, ""},
    {{&frmMain::mnuPase, 5}, &frmMain::PaseReport, "พิมพ์แบบภาษีมูลค่าเพิ่ม ภ.พ.30", "", No, "C"},
    {{&frmMain::mnuPase, 6}, &frmMain::PaseReport, "-", "", No, "A"},
    {{&frmMain::mnuPase, 7}, &frmMain::PaseReport, "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.1", "frmPND1", Yes, "A"},
    {{&frmMain::mnuPase, 8}, &frmMain::PaseReport, "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.1ก", "frmPND1K", Yes, "A"},
    {{&frmMain::mnuPase, 9}, &frmMain::PaseReport, "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.2", "frmPND2", Yes, "A"},
    {{&frmMain::mnuPase, 10}, &frmMain::PaseReport, "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.2ก", "frmPND2K", Yes, "A"},
    {{&frmMain::mnuPase, 11}, &frmMain::PaseReport, "-", "", No, ""},
    {{&frmMain::mnuPase, 12}, &frmMain::PaseReport, "รายงานสรุปเงินนำส่งภาษี", "frmPrintPaseSummary", Yes, "D"},
    {{&frmMain::mnuPase, 14}, &frmMain::PaseReport, "รายละเอียดอัตราการหัก ณ ที่จ่าย", "frmDetailPase", Yes, "F"},
    {{&frmMain::mnuPase54, 0}, {&frmMain::mnuPase, 3}, "แบบยื่นรายการภาษี ภ.ง.ด.54", "frmPND54", Yes, "A"},
    {{&frmMain::mnuPase54, 1}, {&frmMain::mnuPase, 3}, "-", "", No, ""},
    {{&frmMain::mnuPase54, 2}, {&frmMain::mnuPase, 3}, "ข้อมูลผู้รับเงินได้ กรณี ภ.ง.ด.54", "frmPuTukHark54", Yes, "F"},
    {{&frmMain::mnuPase30, 0}, {&frmMain::mnuPase, 5}, "แบบยื่นรายการภาษี ภ.พ.30", "frmPP30", Yes, "A"},
    {{&frmMain::mnuPase30, 1}, {&frmMain::mnuPase, 5}, "-", "", No, ""},
    {{&frmMain::mnuPase30, 2}, {&frmMain::mnuPase, 5}, "รายงานภาษีซื้อ", "frmVatBuy", Yes, "F"},
    {{&frmMain::mnuPase30, 3}, {&frmMain::mnuPase, 5}, "รายงานภาษีขาย", "frmVatsale", Yes, "F"},

    {&frmMain::PSPReport, {}, "รายงานประกันสังคม", "", No, ""},
    {{&frmMain::mnuPSP, 0}, &frmMain::PSPReport, "แบบรายการส่งเงินสมทบ-สปส.1-10", "frmSPS110", Yes, "A"},
    {{&frmMain::mnuPSP, 1}, &frmMain::PSPReport, "-", "", No, ""},
    {{&frmMain::mnuPSP, 2}, &frmMain::PSPReport, "แบบขึ้นทะเบียนผู้ประกันตน กรณีเปลี่ยนที่ทำงาน สปส.1-03/1", "frmSPS1031", Yes, "A"},
    {{&frmMain::mnuPSP, 3}, &frmMain::PSPReport, "แบบแจ้งการลาออกของผู้ประกันตน สปส.6-09", "frmSPS609", Yes, "A"},
    {{&frmMain::mnuPSP, 4}, &frmMain::PSPReport, "-", "", No, ""},
    {{&frmMain::mnuPSP, 5}, &frmMain::PSPReport, "รายงานสรุปเงินนำส่งประกันสังคม", "frmPrintSPSSummary", Yes, "D"},

    {&frmMain::StoreInfo, {}, "แฟ้มข้อมูลระบบ", "", No, ""},
    {{&frmMain::mnuStore, 0}, &frmMain::StoreInfo, "ข้อมูลบริษัท", "frmCompany", Yes, "H"},
    {{&frmMain::mnuStore, 1}, &frmMain::StoreInfo, "-", "", No, ""},
    {{&frmMain::mnuStore, 2}, &frmMain::StoreInfo, "ข้อมูลผู้ใช้งานระบบ", "frmUser", Yes, "M"},
    {{&frmMain::mnuStore, 3}, &frmMain::StoreInfo, "ลบข้อมูลเก่า", "", No, ""},

    {&frmMain::help, {}, "ช่วยเหลือ", "", No, ""},
    {{&frmMain::mnuConnection, 0}, {}, "ตั้งค่าการเชื่อมต่อฐานข้อมูล", "", No, "Lan"},
    {{&frmMain::mnuConnection, 1}, {}, "-", "", No, ""},
    {&frmMain::Howto, {}, "วิธีการใช้งาน", "", No, "help"},
    {&frmMain::sep2, {}, "-", "", No, ""},
    {&frmMain::updateprogram, {}, "อัพเดทโปรแกรม", "", No, "Update"},
    {{&frmMain::about, 0}, &frmMain::help, "-", "", No, ""},
    {{&frmMain::about, 1}, &frmMain::help, "เกี่ยวกับ", "", No, "about"},

    {&frmMain::Exit, {}, "จบการทำงาน", "", No, ""},
};

// The toolbar's buttons: key, caption, picture key, style and the window
// a click opens ("" for none: "Tool05" opens its drop-down, "Exit" asks).
struct ToolbarEntry {
    const char* key;
    const char* caption;
    const char* picture;
    int style;
    const char* window;
};

// The keys are also used in code: "Exit" is recognised in tlbMain_ButtonClick and "Tool05" is
// looked up in BuildToolbar, so renaming either here means changing it there too.
const ToolbarEntry kToolbarButtons[] = {
    {"Tool01", "ใบหักภาษี ณ ที่จ่าย", "A", forms::ToolbarButton::tbrDefault, "frmBiNaTiJai5"},
    {"Tool02", "พิมพ์เช็ค", "B1", forms::ToolbarButton::tbrDefault, "frmCheque"},
    {"Tool03", "ใบสั่งซื้อ", "A", forms::ToolbarButton::tbrDefault, "frmPurchaseOrder"},
    {"Tool04", "ใบเสนอราคา", "A", forms::ToolbarButton::tbrDefault, "frmQuotation"},
    {"Tool05", "เอกสารการขาย", "C1", forms::ToolbarButton::tbrDropdown, ""},
    {"Exit", "ออกจากระบบ", "exit", forms::ToolbarButton::tbrDefault, ""},
};

// The entries of the drop-down of "Tool05": key, caption, window.
const std::tuple<const char*, const char*, const char*> kSalesMenu[] = {
    {"goods", "สร้างรายการขายกรณีสินค้า", "frmGoodsForm"},
    {"service", "สร้างรายการขายกรณีบริการ", "frmServiceForm"},
};

// The window that a toolbar button or drop-down entry opens, by its key.
QString ToolbarWindow(const QString& key)
{
    for (const ToolbarEntry& button : kToolbarButtons) {
        if (key == QLatin1String(button.key))
            return QString::fromLatin1(button.window);
    }
    for (const auto& [k, caption, window] : kSalesMenu) {
        if (key == QLatin1String(k))
            return QString::fromLatin1(window);
    }
    return {};
}

// Asked while the menus and toolbar are being built, to decide whether an entry is enabled.
// Nothing here asks again later, so a subsystem that registers its window after that leaves the
// entry disabled.
bool HasOpener(const char* window)
{
    return MenuWindowOpener(QString::fromLatin1(window)) != nullptr;
}

// Opens a window by name; nothing while no subsystem registered it.
void OpenWindow(const QString& window)
{
    if (WindowOpener open = MenuWindowOpener(window))
        open();
}

// The key of each picture of ilsIcons1 and its file under images/.
const char* const kIconKeys[] = {"A", "B", "B1", "C", "C1", "D", "F", "H", "M",
                                 "about", "exit", "help", "Lan", "Update"};

}  // namespace

frmMain::frmMain() : MDIForm(QStringLiteral("frmMain"))
{
    // Layout
    setCaption(QStringLiteral("Kestrova"));
    setBackColor(0xFFFFFF);
    // The whole screen also where no window manager maximises it.
    Move(0, 0, os::Screen::Width(), os::Screen::Height());
    setWindowState(forms::vbMaximized);
    setIcon(ProgramPicture(QStringLiteral("/images/kestrova.png")));
    // The pictures come before the toolbar, whose buttons name them by key. The menus come before
    // the event handlers and before MDIForm_Initialize, which reaches into mnuConnection by index.
    LoadIcons();
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    // Events
    Initialize = [this] { MDIForm_Initialize(); };
    Load = [this] { MDIForm_Load(); };
    Unload = [this](int&) { MDIForm_Unload(); };
    mnuConnection.handle(&forms::Menu::Click, [this](int Index) { mnuConnection_Click(Index); });
    about.handle(&forms::Menu::Click, [this](int Index) { about_Click(Index); });
    Howto.Click = [this] { Howto_Click(); };
    updateprogram.Click = [this] { updateprogram_Click(); };
    Exit.Click = [this] { ConfirmExit(); };
    tlbMain.ButtonClick = [this](forms::ToolbarButton& b) { tlbMain_ButtonClick(b); };
    tlbMain.ButtonMenuClick = [this](forms::ButtonMenu& m) { tlbMain_ButtonMenuClick(m); };
}

void frmMain::LoadIcons()
{
    ilsIcons1.setImageWidth(24);
    ilsIcons1.setImageHeight(24);
    for (const char* key : kIconKeys)
        ilsIcons1.Add(QString::fromLatin1(key),
                      ProgramPicture(QStringLiteral("/images/menu-") + QString::fromLatin1(key) + QStringLiteral(".png")));
}

// Makes the array elements that do not exist yet, then gives every entry its caption and, where it
// names a window, its click. Icons are not set here but by InitMenuIcons after the login.
void frmMain::BuildMenus()
{
    for (const MenuEntry& e : kMenuEntries) {
        forms::Menu* item = e.entry.in(*this);
        // Only an array element can be missing, so e.entry.array is set whenever this branch runs.
        if (!item) {
            forms::Menu* parent = e.parent.in(*this);
            // An entry without a parent, such as mnuConnection, is added to the window itself. The
            // same would happen to an entry listed before its parent, which is why the table's
            // order matters.
            item = &(this->*e.entry.array).add(e.entry.index, parent ? *parent : static_cast<forms::Container&>(*this));
        }
        // Captions are UTF-8 because they hold Thai text; keys and window names are plain ASCII,
        // for which fromLatin1 is enough.
        item->setCaption(QString::fromUtf8(e.caption));
        // Menu headings, separators and entries with handlers of their own stop here and keep
        // their enabled state.
        if (*e.window == '\0')
            continue;
        // An entry whose window no subsystem registered is shown disabled.
        item->setEnabled(HasOpener(e.window));
        // Capturing the row by reference is sound because kMenuEntries is a namespace-level
        // constant that outlives the window. The opener is looked up again on each click.
        item->Click = [&e] {
            OpenWindow(QString::fromLatin1(e.window));
            if (e.cascade == Cascade::Yes)
                ArrangeWindows();
        };
    }
    // The purchase request entry is hidden as well as disabled; the entry mnuStore(3) further down
    // is only hidden. Both stay in the table, so the indexes of their neighbours do not shift.
    mnubuy(0).setVisible(false);
    mnubuy(0).setEnabled(false);
    mnuStore(3).setVisible(false);
}

void frmMain::BuildToolbar()
{
    tlbMain.setAlign(forms::vbAlignTop);
    tlbMain.setImageList(&ilsIcons1);
    for (const ToolbarEntry& e : kToolbarButtons) {
        forms::ToolbarButton& b = tlbMain.AddButton(QString::fromLatin1(e.key), QString::fromUtf8(e.caption), e.style,
                                                    QString::fromLatin1(e.picture));
        b.setToolTipText(b.Caption());
        // "Tool05" and "Exit" name no window, so they must skip this test, which would otherwise
        // look for an opener under an empty name.
        if (*e.window != '\0')
            b.setEnabled(HasOpener(e.window));
    }
    forms::ToolbarButton& sales = tlbMain.Buttons(QStringLiteral("Tool05"));
    // The drop-down entries are enabled one by one, so one sales window can be offered while the
    // other is not registered.
    for (const auto& [key, caption, window] : kSalesMenu)
        sales.AddButtonMenu(QString::fromLatin1(key), QString::fromUtf8(caption)).setEnabled(HasOpener(window));
}

void frmMain::BuildStatusBar()
{
    StatusBar.setAlign(forms::vbAlignBottom);
    // The order of the panels is their number: MDIForm_Load writes the user name to panel 1, so a
    // panel inserted before it would receive the name instead.
    const std::tuple<const char*, const char*, int, int> panels[] = {
        {"UserName", "รหัสประจำตัว", forms::StatusBarPanel::sbrText, 1800},
        {"ProgName", "ชื่อโปรแกรม", forms::StatusBarPanel::sbrText, 2400},
        {"DisplayRows", "จำนวนเรคคอร์ด", forms::StatusBarPanel::sbrText, 1800},
        {"DisplayMsg", "", forms::StatusBarPanel::sbrText, 1440},
        {"Date", "วันที่", forms::StatusBarPanel::sbrDate, 1500},
        {"Time", "เวลา", forms::StatusBarPanel::sbrTime, 1200},
    };
    for (const auto& [key, tip, style, width] : panels) {
        forms::StatusBarPanel& p = StatusBar.AddPanel(QString::fromLatin1(key), QString(), style);
        p.setToolTipText(QString::fromUtf8(tip));
        p.setWidth(width);
    }
    // Panels are counted from one, so this is DisplayMsg, which takes up the width the others
    // leave free.
    StatusBar.Panels(4).setAutoSize(forms::StatusBarPanel::sbrSpring);
}

// Finds a menu by the name used in text: "mnuBasic(3)" is split into the array mnuBasic and the
// index 3, while a name without parentheses, such as "BasicInfo", is looked up as a single
// control. An unknown array or a missing element gives null, so callers must check the result.
forms::Menu* frmMain::MenuItem(const QString& item) const
{
    static const QRegularExpression indexed(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    const QRegularExpressionMatch m = indexed.match(item);
    if (!m.hasMatch())
        return control<forms::Menu>(item);
    auto* array = controlArray<forms::Menu>(m.captured(1));
    const int index = m.captured(2).toInt();
    return array && array->Exists(index) ? &(*array)(index) : nullptr;
}

void frmMain::MDIForm_Initialize()
{
    // The connection settings are set up with the installation, not by users.
    mnuConnection(0).setVisible(false);
    mnuConnection(1).setVisible(false);
}

void frmMain::MDIForm_Load()
{
    // Set before the login, so that the title stands behind the password dialog; the user's name
    // is appended to it further down.
    setCaption(QStringLiteral("Kestrova ") + gAppVersion + QStringLiteral(" : โปรแกรมระบบบริหารงานเอกสาร SME"));
    try {
        // The order matters. The upgrade and the login both need the connection, and the login
        // reads its table only after the upgrade has run. The read-only notice waits until someone
        // has logged in.
        OpenConnection();
        UpgradeSchema();
        LoginLoop();
        TellReadOnlyDatabase();
        TraceFlush();
        WriteTrace(20, QString());
        WriteTrace(20, QStringLiteral("START === ") + vb::programTitle() + QStringLiteral(" === START"));
        const std::optional<vb::Variant> companyId = CompanyRow::readColumn(QStringLiteral("COMPANY_ID"));
        // No company row and a null id both give "0". That only brings up the message below;
        // start-up goes on, so the user can enter the company data.
        gCompanyId = companyId && !companyId->isNull() ? vb::CStr(*companyId) : QStringLiteral("0");
        if (gCompanyId == QLatin1String("0"))
            vb::MsgBox(QStringLiteral("no Company data ,please in put the data"), vb::vbOKOnly);
        // Appends to the caption set at the top, giving the title followed by the full name in
        // brackets. gUserFullName is filled by LoginLoop, so this cannot move before it.
        setCaption(Caption() + QStringLiteral(" [ ") + gUserFullName + QStringLiteral(" ] "));
        SetStatusText(1, gLoginUser);
        InitMenuIcons();
    } catch (const ProgramEndRequest&) {
        // A request to end the program has to pass through. The catch-all below would otherwise
        // show it as a database failure.
        throw;
    } catch (...) {
        // Nothing can work without the connection and a login: say why and stop.
        const vb::Error e = vb::toError(std::current_exception());
        // The trace is written before the message is shown, so the reason is on record even if
        // showing it goes wrong.
        WriteTrace(10, QStringLiteral("frmMain[MDIForm_Load]: ") + e.description() + QStringLiteral("Number: ")
                           + QString::number(e.number()));
        vb::TryStep([&] { ShowDatabaseFailure(e, DatabaseStep::Read); });
        EndProgram();
    }
}

void frmMain::MDIForm_Unload()
{
    // The stop line matches the START line of MDIForm_Load and is flushed at once.
    WriteTrace(20, QStringLiteral("STOP === ") + vb::programTitle() + QStringLiteral(" === STOP"));
    TraceFlush();
    // The last print data goes with the window, while the data-access
    // objects it was built on are still there (after the event loop they
    // are torn down before this global would be).
    gReportRecordset.reset();
    // The connection is null when start-up failed before opening it.
    if (gConnection)
        gConnection->Close();
}

void frmMain::OpenConnection()
{
    OpenGlobalConnection();
}

void frmMain::TellReadOnlyDatabase()
{
    // Said once, before the user types a record that cannot be saved.
    if (gConnection && gConnection->IsReadOnly())
        vb::MsgBox(ReadOnlyDatabaseNotice(gConnection->DatabasePath()), vb::vbExclamation + vb::vbOKOnly);
}

// A failed upgrade does not stop the program: each failed statement is listed with its reason in
// one message, and start-up goes on to the login.
void frmMain::UpgradeSchema()
{
    SchemaUpgrade upgrade;
    upgrade.Run();
    if (upgrade.Failures().isEmpty())
        return;
    QString text = QStringLiteral("ปรับปรุงโครงสร้างฐานข้อมูลไม่สำเร็จ");
    for (const SchemaUpgrade::Failure& f : upgrade.Failures())
        text += vb::vbCrLf + vb::vbCrLf + f.statement + vb::vbCrLf + f.reason;
    text += vb::vbCrLf + vb::vbCrLf + QStringLiteral("โปรแกรมจะปรับปรุงส่วนที่เหลืออีกครั้งเมื่อเปิดโปรแกรมครั้งต่อไป");
    vb::MsgBox(text, vb::vbExclamation + vb::vbOKOnly);
}

// Shows the password dialog until a login succeeds, three times at most. On success it fills
// gUserFullName and gIsAdmin, which the rest of start-up relies on.
void frmMain::LoginLoop()
{
    qint16 attempts = 0;
    while (true) {
        // Tested before the dialog is shown: attempts is 0, 1 and 2 for the three tries, and the
        // fourth pass finds 3 and ends the program.
        if (attempts >= 3) {
            forms::Unload(*this);
            EndProgram();
        }
        // Modal, so the call returns only when the dialog is closed, and gLoginUser and
        // gLoginPassword are read after that.
        forms::Default<frmPsswd>().Show(forms::vbModal);
        ++attempts;
        // The user name is bound as a value: whatever was typed is only a name.
        gFormSQL = QStringLiteral("Select username,fullname,Admin,encode_password  FROM login WHERE username = ?");
        ado::Recordset rs;
        rs.Open(gFormSQL, *gConnection, ado::adOpenKeyset, ado::adLockOptimistic, ado::adCmdUnspecified,
                {gLoginUser});
        // The try has already been counted, so an unknown name uses up one of the three.
        if (rs.IsEOF()) {
            rs.Close();
            continue;
        }
        // A row without a digest matches no password.
        const vb::Variant stored = rs.value(QStringLiteral("encode_password"));
        // An empty name is refused even if the table holds such a row. CheckPassword gets the name
        // as stored in the row, not as typed.
        if (!gLoginUser.isEmpty()
            && frmPsswd::CheckPassword(vb::CStr(rs.value(0)), stored, gLoginPassword)) {
            gUserFullName = vb::RTrim(vb::TextOf(rs.value(1)));
            // The flag follows the Visual Basic convention of -1 for true and 0 for false.
            gIsAdmin = vb::CBool(rs.value(2)) ? -1 : 0;
            // Users who are not administrators keep the entry for the system's users in the menu
            // but cannot open it.
            if (gIsAdmin == 0)
                mnuStore(2).setEnabled(false);
            rs.Close();
            return;
        }
        vb::MsgBox(QStringLiteral("รหัสไม่ถูกต้อง กรุณาป้อนใหม่อีกครั้ง"), vb::vbOKOnly);
        vb::Err().Clear();
        rs.Close();
    }
}

// Dereferencing the entry is sound here because the constructor's BuildMenus has already made
// every element of the table.
void frmMain::InitMenuIcons()
{
    for (const MenuEntry& e : kMenuEntries) {
        if (*e.icon != '\0')
            SetMenuIcon(QString::fromLatin1(e.icon), *e.entry.in(*this));
    }
}

void frmMain::SetMenuIcon(const QString& key, forms::Menu& item)
{
    // A key with no picture gives a negative index, and the menu entry simply stays without an
    // icon.
    const qint16 index = IconIndex(key);
    if (index >= 0)
        item.setIcon(ilsIcons1.Picture(index + 1));
}

// Zero-based position of a picture, one less than the position ilsIcons1 uses; SetMenuIcon adds
// the one back. For a picture at position 5 this returns 4, and Picture is asked for 5 again.
qint16 frmMain::IconIndex(const QString& key) const
{
    return qint16(ilsIcons1.IndexOf(key) - 1);
}

// Shared by the Exit menu and the toolbar's "Exit" button, so both ask the same question and give
// the open windows the same chance to refuse.
void frmMain::ConfirmExit()
{
    const int answer = vb::MsgBox(QStringLiteral("คุณต้องการออกจากโปรแกรมใช่หรือไม่? "),
                                  vb::vbYesNo + vb::vbQuestion + vb::vbDefaultButton1, QStringLiteral("Comfirm Exit"));
    if (answer != vb::vbYes)
        return;
    // The end unloads no window: a window still adding or editing is asked
    // first, and one that keeps its typing keeps the program running.
    if (ChildrenMayClose(forms::vbFormMDIForm))
        EndProgram();
}

void frmMain::tlbMain_ButtonClick(forms::ToolbarButton& button)
{
    const QString key = button.Key();
    if (key == QLatin1String("Exit"))
        ConfirmExit();
    else
        OpenWindow(ToolbarWindow(key));  // nothing for "Tool05": its menu opens the windows
    // Runs after every button, including "Tool05" and an exit the user declined, so the windows
    // are arranged even when none was opened.
    ArrangeWindows();
}

void frmMain::tlbMain_ButtonMenuClick(forms::ButtonMenu& menu)
{
    // Drop-down keys are resolved by the same lookup as the buttons. Unlike a button click, this
    // does not arrange the windows afterwards.
    OpenWindow(ToolbarWindow(menu.Key()));
}

void frmMain::Howto_Click()
{
    // The desktop opens the help file with its viewer; a missing file or
    // viewer is recorded, not shown.
    ShellOpen(gAppPath + QStringLiteral("\\Manual\\Manual-Kestrova-SME.chm"), 1);
}

void frmMain::updateprogram_Click()
{
    // The download page is a setting of the installation; without one the
    // entry does nothing.
    const QString address = os::GetSetting(os::App::Title(), QStringLiteral("help"), QStringLiteral("downloadpage"));
    if (!address.isEmpty())
        ShellOpen(address, 1);
}

void frmMain::about_Click(int index)
{
    // Index 0 is the separator above the entry; index 1 is the entry itself.
    if (index != 1)
        return;
    ShowAboutBox(*this, kProductTitle, gAppVersion, QStringLiteral("โปรแกรมบริหารงานเอกสารสำหรับธุรกิจขนาดเล็ก"),
                 QStringLiteral("เอกสารขาย ภาษีมูลค่าเพิ่ม ภาษีหัก ณ ที่จ่าย ประกันสังคม และการพิมพ์เช็ค"));
}

void frmMain::mnuConnection_Click(int index)
{
    if (index != 0)
        return;
    auto& dialog = forms::Default<frmLanConnection>();
    // Set before Show, because a modal Show returns only after the dialog has closed, and its OK
    // message reads this flag while it is still open.
    dialog.showRestartMessage = true;
    dialog.Show(forms::vbModal);
}
