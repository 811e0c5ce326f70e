/*
 * Runs the program's main window, from start and login to the opening of every other window. The
 * constructor builds icons, menus, toolbar and status bar, then disables entries whose windows
 * have no opener. Loading opens the shared connection gConnection, upgrades the schema and loops
 * over the login; a failure there ends the program. After that, menu and toolbar clicks are turned
 * into window names through two tables and opened by MenuWindowOpener. The same tables drive both
 * the disabling and the opening, so an entry is wired in one place.
 */
#include "shell/frmMain.h"

#include "core/desktop/ShellExe.h"
#include "core/messages/modTrace.h"
#include "core/startup/sysGlobal.h"
#include "core/data/sysQueries.h"
#include "shell/AboutBox_Main.h"
#include "shell/MenuWindows.h"
#include "shell/ProgramEnd.h"
#include "shell/ProgramPicture.h"
#include "shell/SchemaUpgrade.h"
#include "shell/frmLanConnection.h"
#include "shell/frmPsswd.h"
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

// Used for the About box; the window's own caption is put together in MDIForm_Load.
const QString frmMain::kProductTitle = QStringLiteral("Kestrova :  โปรแกรมบริหารงานเอกสาร  SME ");

namespace {

// What each menu entry opens, and whether the child windows are cascaded
// after it. Entries not listed (separators, submenus, hidden entries) do
// nothing.
struct MenuAction {
    // The control array's name with the index in parentheses, the form that MenuClick builds and
    // MenuItem takes apart.
    const char* entry;
    // The name under which MenuWindowOpener knows the window.
    const char* window;
    bool cascade;
};

const MenuAction kMenuActions[] = {
    {"mnuBasic(0)", "frmdoTran", false},
    {"mnuBasic(1)", "frmPuTukHark", false},
    {"mnuBasic(3)", "frmEmployee", false},
    {"mnuBasic(5)", "frmCustomer", false},
    {"mnuBasic(6)", "frmSupplier", false},
    {"mnubuy(1)", "frmPurchaseOrder", true},
    {"mnusell(0)", "frmQuotation", true},
    {"mnusell(2)", "frmGoodsForm", true},
    {"mnusell(3)", "frmServiceForm", true},
    {"mnubuysellother(0)", "frmInvoice", true},
    {"mnubuysellother(1)", "frmReceipt", true},
    {"mnubuysellother(2)", "frmDeliveryNote", true},
    {"mnubuysellInvoice(0)", "frmInvoiceSummary", true},
    {"mnubuysellReceipt(0)", "frmReceiptSummary", true},
    {"mnubuysellPo(0)", "frmPurchseOrderSummary", true},
    {"mnuMoney(0)", "frmCheque", true},
    {"mnuMoney(2)", "frmPrintChequeSummary", true},
    {"mnuMoney(4)", "frmBank", true},
    {"mnuMoney(5)", "frmPrinter", true},
    {"mnuPase(0)", "frmBiNaTiJai5", true},
    {"mnuPase(1)", "frmPND3", true},
    {"mnuPase(2)", "frmPND53", true},
    {"mnuPase54(0)", "frmPND54", true},
    {"mnuPase54(2)", "frmPuTukHark54", true},
    {"mnuPase30(0)", "frmPP30", true},
    {"mnuPase30(2)", "frmVatBuy", true},
    {"mnuPase30(3)", "frmVatsale", true},
    {"mnuPase(7)", "frmPND1", true},
    {"mnuPase(8)", "frmPND1K", true},
    {"mnuPase(9)", "frmPND2", true},
    {"mnuPase(10)", "frmPND2K", true},
    {"mnuPase(12)", "frmPrintPaseSummary", true},
    {"mnuPase(14)", "frmDetailPase", true},
    {"mnuPSP(0)", "frmSPS110", true},
    {"mnuPSP(2)", "frmSPS1031", true},
    {"mnuPSP(3)", "frmSPS609", true},
    {"mnuPSP(5)", "frmPrintSPSSummary", true},
    {"mnuStore(0)", "frmCompany", true},
    {"mnuStore(2)", "frmUser", true},
};

// What the toolbar's buttons and its drop-down entries open, by key.
const std::pair<const char*, const char*> kToolbarWindows[] = {
    {"Tool01", "frmBiNaTiJai5"}, {"Tool02", "frmCheque"},   {"Tool03", "frmPurchaseOrder"},
    {"Tool04", "frmQuotation"},  {"goods", "frmGoodsForm"}, {"service", "frmServiceForm"},
};

// Compares the whole name with letter case. The result points into the static table, so it stays
// valid; null means the entry opens nothing.
const MenuAction* ActionOf(const QString& entry)
{
    for (const MenuAction& action : kMenuActions) {
        if (entry == QLatin1String(action.entry))
            return &action;
    }
    return nullptr;
}

// Gives an empty name for a key that opens no window, such as "Tool05", whose drop-down entries
// have keys of their own.
QString ToolbarWindow(const QString& key)
{
    for (const auto& [k, window] : kToolbarWindows) {
        if (key == QLatin1String(k))
            return QString::fromLatin1(window);
    }
    return {};
}

// Opens a window by name; nothing while its subsystem is not built.
void OpenWindow(const QString& window)
{
    // The opener is also null for an unknown or empty name, so callers can pass the result of
    // ToolbarWindow unchecked.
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
    // The order of these calls matters: the toolbar buttons name pictures that LoadIcons adds, and
    // EnableBuiltWindows reaches for menu entries and buttons that must exist by then.
    LoadIcons();
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    EnableBuiltWindows();
    // Events
    Initialize = [this] { MDIForm_Initialize(); };
    Load = [this] { MDIForm_Load(); };
    // The handler ignores its argument and so cannot refuse the unload.
    Unload = [this](int&) { MDIForm_Unload(); };
    // Gives a whole control array one handler that passes the array's name and the clicked index
    // to MenuClick. The name is captured by value because the handler runs long after this lambda
    // has returned.
    auto menuClick = [this](forms::ControlArray<forms::Menu>& array) {
        const QString name = array.Name();
        array.handle(&forms::Menu::Click, [this, name](int Index) { MenuClick(name, Index); });
    };
    // The arrays with entries in kMenuActions. An array left out here would have entries that do
    // nothing when clicked, even if the table lists them.
    for (auto* array : {&mnuBasic, &mnubuy, &mnusell, &mnubuysellother, &mnubuysellInvoice, &mnubuysellReceipt,
                        &mnubuysellPo, &mnuMoney, &mnuPase, &mnuPase54, &mnuPase30, &mnuPSP, &mnuStore})
        menuClick(*array);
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
    // The key is also part of the file name: "B1" loads /images/menu-B1.png. Toolbar buttons and
    // menu entries refer to the pictures by these keys.
    for (const char* key : kIconKeys)
        ilsIcons1.Add(QString::fromLatin1(key),
                      ProgramPicture(QStringLiteral("/images/menu-") + QString::fromLatin1(key) + QStringLiteral(".png")));
}

void frmMain::BuildMenus()
{
    // Adds entries to a control array under one parent menu. The indexes are given explicitly
    // because they are part of the names in kMenuActions and may have gaps: mnuPase has no 13. A
    // caption of "-" makes a separator.
    auto entries = [](forms::ControlArray<forms::Menu>& array, forms::Container& in,
                      std::initializer_list<std::pair<int, const char*>> items) {
        for (const auto& [index, caption] : items)
            array.add(index, in).setCaption(QString::fromUtf8(caption));
    };

    BasicInfo.setCaption(QStringLiteral("แฟ้มข้อมูลหลัก"));
    entries(mnuBasic, BasicInfo,
            {{0, "รายการกระทำการแทน "}, {1, "รายการผู้ถูกหักภาษี"}, {2, "-"}, {3, "รายการพนักงาน"}, {4, "-"},
             {5, "รายการลูกค้า"}, {6, "รายการผู้ขายสินค้า"}});

    buyandsell.setCaption(QStringLiteral("ข้อมูลการซื้อ-ขาย"));
    entries(mnubuysell, buyandsell,
            {{0, "รายการซื้อ"}, {1, "-"}, {2, "รายการขาย"}, {3, "-"}, {4, "เอกสารแยกประเภท"}, {5, "-"},
             {6, "รายงาน"}});
    // mnubuysell(0) becomes the parent of these entries, so the mnubuysell array has to be filled
    // before its submenus.
    entries(mnubuy, mnubuysell(0),
            {{0, "รายการใบขอสั่งซื้อ - Purchase Request"}, {1, "รายการใบสั่งซื้อ - Purchase Order"}});
    // This entry has no row in kMenuActions, so it is both hidden and disabled.
    mnubuy(0).setVisible(false);
    mnubuy(0).setEnabled(false);
    entries(mnusell, mnubuysell(2),
            {{0, "รายการใบเสนอราคา - Quatation"}, {1, "-"}, {2, "สร้างรายการขายกรณีสินค้า"},
             {3, "สร้างรายการขายกรณีบริการ"}});
    entries(mnubuysellother, mnubuysell(4),
            {{0, "รายการใบแจ้งหนี้ - Invoice"}, {1, "รายการใบเสร็จรับเงิน - Receipt/Tax"},
             {2, "รายการใบส่งของ - Delivery Note"}});
    // Three arrays of one entry each share the parent mnubuysell(6), so each report is reached by
    // its own array name and index 0.
    entries(mnubuysellInvoice, mnubuysell(6), {{0, "รายงานสรุปใบแจ้งหนี้"}});
    entries(mnubuysellReceipt, mnubuysell(6), {{0, "รายงานสรุปใบเสร็จรับเงิน"}});
    entries(mnubuysellPo, mnubuysell(6), {{0, "รายงานสรุปใบสั่งซื้อ"}});

    MoneyReport.setCaption(QStringLiteral("ข้อมูลการเงิน"));
    entries(mnuMoney, MoneyReport,
            {{0, "พิมพ์เช็ค"}, {1, "-"}, {2, "รายงานสรุปรายการพิมพ์เช็ค"}, {3, "-"}, {4, "ข้อมูลแบบเช็คของธนาคาร"},
             {5, "ตั้งค่าเครื่องพิมพ์สำหรับพิมพ์เช็ค"}});

    PaseReport.setCaption(QStringLiteral("รายงานภาษี"));
    entries(mnuPase, PaseReport,
            {{0, "พิมพ์หนังสือรับรองการหักภาษี ณ ที่จ่าย"}, {1, "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.3"},
             {2, "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.53"}, {3, "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.54"}, {4, "-"},
             {5, "พิมพ์แบบภาษีมูลค่าเพิ่ม ภ.พ.30"}, {6, "-"}, {7, "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.1"},
             {8, "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.1ก"}, {9, "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.2"},
             {10, "พิมพ์แบบยื่นรายการภาษี ภ.ง.ด.2ก"}, {11, "-"}, {12, "รายงานสรุปเงินนำส่งภาษี"},
             {14, "รายละเอียดอัตราการหัก ณ ที่จ่าย"}});
    // Entries 3 and 5 of mnuPase are not commands but parents of the two submenus that follow.
    entries(mnuPase54, mnuPase(3),
            {{0, "แบบยื่นรายการภาษี ภ.ง.ด.54"}, {1, "-"}, {2, "ข้อมูลผู้รับเงินได้ กรณี ภ.ง.ด.54"}});
    entries(mnuPase30, mnuPase(5),
            {{0, "แบบยื่นรายการภาษี ภ.พ.30"}, {1, "-"}, {2, "รายงานภาษีซื้อ"}, {3, "รายงานภาษีขาย"}});

    PSPReport.setCaption(QStringLiteral("รายงานประกันสังคม"));
    entries(mnuPSP, PSPReport,
            {{0, "แบบรายการส่งเงินสมทบ-สปส.1-10"}, {1, "-"},
             {2, "แบบขึ้นทะเบียนผู้ประกันตน กรณีเปลี่ยนที่ทำงาน สปส.1-03/1"},
             {3, "แบบแจ้งการลาออกของผู้ประกันตน สปส.6-09"}, {4, "-"}, {5, "รายงานสรุปเงินนำส่งประกันสังคม"}});

    StoreInfo.setCaption(QStringLiteral("แฟ้มข้อมูลระบบ"));
    entries(mnuStore, StoreInfo, {{0, "ข้อมูลบริษัท"}, {1, "-"}, {2, "ข้อมูลผู้ใช้งานระบบ"}, {3, "ลบข้อมูลเก่า"}});
    // Hidden, and without a row in kMenuActions.
    mnuStore(3).setVisible(false);

    help.setCaption(QStringLiteral("ช่วยเหลือ"));
    // Both entries of mnuConnection get their captions here and are hidden in MDIForm_Initialize.
    mnuConnection(0).setCaption(QStringLiteral("ตั้งค่าการเชื่อมต่อฐานข้อมูล"));
    mnuConnection(1).setCaption(QStringLiteral("-"));
    Howto.setCaption(QStringLiteral("วิธีการใช้งาน"));
    sep2.setCaption(QStringLiteral("-"));
    updateprogram.setCaption(QStringLiteral("อัพเดทโปรแกรม"));
    entries(about, help, {{0, "-"}, {1, "เกี่ยวกับ"}});

    Exit.setCaption(QStringLiteral("จบการทำงาน"));
}

void frmMain::BuildToolbar()
{
    tlbMain.setAlign(forms::vbAlignTop);
    // Connects the pictures before the buttons below refer to them by key.
    tlbMain.setImageList(&ilsIcons1);
    const std::tuple<const char*, const char*, const char*, int> buttons[] = {
        {"Tool01", "ใบหักภาษี ณ ที่จ่าย", "A", forms::ToolbarButton::tbrDefault},
        {"Tool02", "พิมพ์เช็ค", "B1", forms::ToolbarButton::tbrDefault},
        {"Tool03", "ใบสั่งซื้อ", "A", forms::ToolbarButton::tbrDefault},
        {"Tool04", "ใบเสนอราคา", "A", forms::ToolbarButton::tbrDefault},
        {"Tool05", "เอกสารการขาย", "C1", forms::ToolbarButton::tbrDropdown},
        {"Exit", "ออกจากระบบ", "exit", forms::ToolbarButton::tbrDefault},
    };
    for (const auto& [key, caption, picture, style] : buttons) {
        forms::ToolbarButton& b = tlbMain.AddButton(QString::fromLatin1(key), QString::fromUtf8(caption), style,
                                                    QString::fromLatin1(picture));
        // The tooltip repeats the caption that AddButton has just set.
        b.setToolTipText(b.Caption());
    }
    // "goods" and "service" are looked up in kToolbarWindows, just like the button keys, so they
    // must match the keys there.
    forms::ToolbarButton& sales = tlbMain.Buttons(QStringLiteral("Tool05"));
    sales.AddButtonMenu(QStringLiteral("goods"), QStringLiteral("สร้างรายการขายกรณีสินค้า"));
    sales.AddButtonMenu(QStringLiteral("service"), QStringLiteral("สร้างรายการขายกรณีบริการ"));
}

void frmMain::BuildStatusBar()
{
    StatusBar.setAlign(forms::vbAlignBottom);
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
    // This panel stretches to take the width the others leave free.
    StatusBar.Panels(4).setAutoSize(forms::StatusBarPanel::sbrSpring);
}

void frmMain::EnableBuiltWindows()
{
    for (const MenuAction& action : kMenuActions) {
        // The result of MenuItem is used without a test, so each row of kMenuActions must name an
        // entry that BuildMenus has added. Entries with an opener are left as they are.
        if (!MenuWindowOpener(QString::fromLatin1(action.window)))
            MenuItem(QString::fromLatin1(action.entry))->setEnabled(false);
    }
    for (const auto& [key, window] : kToolbarWindows) {
        const bool built = MenuWindowOpener(QString::fromLatin1(window)) != nullptr;
        const QString k = QString::fromLatin1(key);
        // Keys starting with "Tool" are buttons; the others, "goods" and "service", are drop-down
        // entries of Tool05. Tool05 itself has no row in the table, so it stays enabled even when
        // both its entries are disabled.
        if (k.startsWith(QLatin1String("Tool")))
            tlbMain.Buttons(k).setEnabled(built);
        else
            tlbMain.Buttons(QStringLiteral("Tool05")).ButtonMenus(k).setEnabled(built);
    }
}

// Finds a menu entry by name, with or without an index. "mnuPase54(2)" splits into the array
// "mnuPase54" and the index 2, while "Howto" is looked up as a single control. An array or index
// that does not exist gives null.
forms::Menu* frmMain::MenuItem(const QString& item) const
{
    // Static, so the pattern is compiled once and not for every icon and entry.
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
    // The separator goes with the entry it sets apart, or the menu would show a stray line.
    mnuConnection(1).setVisible(false);
}

void frmMain::MDIForm_Load()
{
    setCaption(QStringLiteral("Kestrova ") + gAppVersion + QStringLiteral(" : โปรแกรมระบบบริหารงานเอกสาร SME"));
    try {
        // Each step needs the ones before it: the login reads its table through the open
        // connection, after the schema has been upgraded, and the caption and status bar below use
        // the names the login leaves behind.
        OpenConnection();
        UpgradeSchema();
        LoginLoop();
        TraceFlush();
        WriteTrace(20, QString());
        WriteTrace(20, QStringLiteral("START === ") + vb::programTitle() + QStringLiteral(" === START"));
        gCompanyId = vb::CStr(GetDescription3(QStringLiteral("SELECT COMPANY_ID FROM Company order by COMPANY_ID")));
        // "0" stands for no company record. The user is told, but the start goes on, so the data
        // can still be entered.
        if (gCompanyId == QLatin1String("0"))
            vb::MsgBox(QStringLiteral("no Company data ,please in put the data"), vb::vbOKOnly);
        // Appends to the caption set at the top of this method, now that LoginLoop has filled
        // gUserFullName.
        setCaption(Caption() + QStringLiteral(" [ ") + gUserFullName + QStringLiteral(" ] "));
        SetStatusText(1, gLoginUser);
        InitMenuIcons();
    } catch (const ProgramEndRequest&) {
        // LoginLoop may end the program, which under test throws this request. Passed on here, it
        // is not mistaken for a failed start, which would show a message and end the program a
        // second time.
        throw;
    } catch (...) {
        // Nothing can work without the connection and a login: say why and stop.
        const vb::Error e = vb::toError(std::current_exception());
        vb::TryStep([&] { vb::MsgBox(e.description(), vb::vbOKOnly); });
        // Does not return, so the window is never left open after a failed start.
        EndProgram();
    }
}

// Runs when the window is unloaded, as after three failed logins. EndProgram unloads no window, so
// an exit confirmed by the user does not come through here.
void frmMain::MDIForm_Unload()
{
    WriteTrace(20, QStringLiteral("STOP === ") + vb::programTitle() + QStringLiteral(" === STOP"));
    TraceFlush();
    // The connection object is missing if the window goes before OpenConnection has run.
    if (gConnection)
        gConnection->Close();
}

void frmMain::OpenConnection()
{
    // gConnection is shared by the whole program. The cursor location is set before Open because
    // ADO applies it only to connections opened afterwards.
    gConnection = std::make_shared<ado::Connection>();
    gConnection->setCursorLocation(ado::adUseClient);
    gConnectionString = DataLinkConnectionString();
    // User name and password are left empty; whatever the database needs comes from the connection
    // string.
    gConnection->Open(gConnectionString, QString(), QString());
}

void frmMain::UpgradeSchema()
{
    SchemaUpgrade upgrade;
    upgrade.Run();
    // Failed statements do not stop the start. They are gathered into one message, each with its
    // reason, and the login follows.
    if (upgrade.Failures().isEmpty())
        return;
    QString text = QStringLiteral("ปรับปรุงโครงสร้างฐานข้อมูลไม่สำเร็จ");
    for (const SchemaUpgrade::Failure& f : upgrade.Failures())
        text += vb::vbCrLf + vb::vbCrLf + f.statement + vb::vbCrLf + f.reason;
    text += vb::vbCrLf + vb::vbCrLf + QStringLiteral("โปรแกรมจะปรับปรุงส่วนที่เหลืออีกครั้งเมื่อเปิดโปรแกรมครั้งต่อไป");
    vb::MsgBox(text, vb::vbExclamation + vb::vbOKOnly);
}

// Returns only after a successful login, with gUserFullName and gIsAdmin set; otherwise it ends
// the program.
void frmMain::LoginLoop()
{
    qint16 attempts = 0;
    while (true) {
        // Tested before the login window is shown, so it appears at most three times: with
        // attempts at 0, 1 and 2. The window is unloaded first, so that MDIForm_Unload writes the
        // closing trace and closes the connection.
        if (attempts >= 3) {
            forms::Unload(*this);
            EndProgram();
        }
        // Modal, so the name and password are read only after the login window has closed.
        forms::Default<frmPsswd>().Show(forms::vbModal);
        ++attempts;
        // The user name is bound as a value: whatever was typed is only a name.
        gFormSQL = QStringLiteral("Select username,fullname,Admin,encode_password  FROM login WHERE username = ?");
        ado::Recordset rs;
        rs.Open(gFormSQL, *gConnection, ado::adOpenKeyset, ado::adLockOptimistic, ado::adCmdUnspecified,
                {gLoginUser});
        // An unknown name leads straight back to the login window; the attempt has already been
        // counted.
        if (rs.IsEOF()) {
            rs.Close();
            continue;
        }
        // A row without a digest matches no password.
        const vb::Variant stored = rs.value(QStringLiteral("encode_password"));
        // An empty name is refused even if the table has a row for it. The check uses the name as
        // stored in the row, not as typed, because the database may match names more loosely than
        // an exact comparison.
        if (!gLoginUser.isEmpty()
            && frmPsswd::CheckPassword(vb::CStr(rs.value(0)), stored, gLoginPassword)) {
            // Removes the blanks that pad the stored name at its end, which would otherwise show
            // in the window caption.
            gUserFullName = vb::RTrim(vb::TextOf(rs.value(1)));
            // Kept as -1 or 0, the run time's True and False.
            gIsAdmin = vb::CBool(rs.value(2)) ? -1 : 0;
            // Entry 2 of mnuStore opens frmUser, so only administrators can manage users from the
            // menu.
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

void frmMain::InitMenuIcons()
{
    // Each menu item with the key of its picture, in the order they are set.
    const std::pair<const char*, const char*> icons[] = {
        {"F", "mnuBasic(0)"}, {"F", "mnuBasic(1)"}, {"F", "mnuBasic(3)"}, {"F", "mnuBasic(5)"},
        {"F", "mnuBasic(6)"}, {"C", "mnubuysell(0)"}, {"C", "mnubuysell(2)"}, {"C", "mnubuysell(4)"},
        {"D", "mnubuysell(6)"}, {"D", "mnubuysellInvoice(0)"}, {"D", "mnubuysellReceipt(0)"},
        {"D", "mnubuysellPo(0)"}, {"A", "mnubuy(1)"}, {"A", "mnusell(0)"}, {"F", "mnusell(2)"},
        {"F", "mnusell(3)"}, {"A", "mnubuysellother(0)"}, {"A", "mnubuysellother(1)"},
        {"A", "mnubuysellother(2)"}, {"B", "mnuMoney(0)"}, {"D", "mnuMoney(2)"}, {"F", "mnuMoney(4)"},
        {"F", "mnuMoney(5)"}, {"A", "mnuPase(0)"}, {"A", "mnuPase(1)"}, {"A", "mnuPase(2)"},
        {"C", "mnuPase(3)"}, {"C", "mnuPase(5)"}, {"A", "mnuPase(6)"}, {"A", "mnuPase(7)"},
        {"A", "mnuPase(8)"}, {"A", "mnuPase(9)"}, {"A", "mnuPase(10)"}, {"D", "mnuPase(12)"},
        {"F", "mnuPase(14)"}, {"A", "mnuPase54(0)"}, {"F", "mnuPase54(2)"}, {"A", "mnuPSP(0)"},
        {"A", "mnuPSP(2)"}, {"A", "mnuPSP(3)"}, {"D", "mnuPSP(5)"}, {"A", "mnuPase30(0)"},
        {"F", "mnuPase30(2)"}, {"F", "mnuPase30(3)"}, {"H", "mnuStore(0)"}, {"M", "mnuStore(2)"},
        {"help", "Howto"}, {"Lan", "mnuConnection(0)"}, {"Update", "updateprogram"}, {"about", "about(1)"},
    };
    // Runs after the login, once the menus and pictures exist. Rows that name a missing entry or
    // picture are skipped by SetMenuIcon.
    for (const auto& [key, item] : icons)
        SetMenuIcon(QString::fromLatin1(key), QString::fromLatin1(item));
}

void frmMain::SetMenuIcon(const QString& key, const QString& item)
{
    const qint16 index = IconIndex(key);
    forms::Menu* menu = MenuItem(item);
    // A missing entry or picture leaves the menu without an icon and does not stop the start.
    if (!menu || index < 0)
        return;
    // Adds back the 1 that IconIndex took off.
    menu->setIcon(ilsIcons1.Picture(index + 1));
}

qint16 frmMain::IconIndex(const QString& key) const
{
    // Where IndexOf gives 2, this gives 1 and SetMenuIcon asks for Picture(2). An IndexOf of 0
    // becomes -1, which SetMenuIcon takes as not found.
    return qint16(ilsIcons1.IndexOf(key) - 1);
}

void frmMain::ConfirmExit()
{
    // The first button, Yes, is the default, so pressing Enter confirms the exit.
    const int answer = vb::MsgBox(QStringLiteral("คุณต้องการออกจากโปรแกรมใช่หรือไม่? "),
                                  vb::vbYesNo + vb::vbQuestion + vb::vbDefaultButton1, QStringLiteral("Comfirm Exit"));
    if (answer == vb::vbYes)
        EndProgram();
}

void frmMain::MenuClick(const QString& array, int index)
{
    // Rebuilds the table's form of the name: "mnuPase" and 1 give "mnuPase(1)", which opens
    // frmPND3. Separators and parents of submenus have no row and end here.
    const MenuAction* action = ActionOf(array + QLatin1Char('(') + QString::number(index) + QLatin1Char(')'));
    if (!action)
        return;
    OpenWindow(QString::fromLatin1(action->window));
    // The five mnuBasic entries have false here and leave the open windows where they are.
    if (action->cascade)
        ArrangeWindows();
}

void frmMain::tlbMain_ButtonClick(forms::ToolbarButton& button)
{
    const QString key = button.Key();
    if (key == QLatin1String("Exit"))
        ConfirmExit();
    else
        OpenWindow(ToolbarWindow(key));  // nothing for "Tool05": its menu opens the windows
    // Runs after every button, also when the user has declined to exit or has clicked Tool05.
    ArrangeWindows();
}

void frmMain::tlbMain_ButtonMenuClick(forms::ButtonMenu& menu)
{
    // Unlike the buttons, the drop-down entries do not rearrange the open windows.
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
    // Index 0 is the separator above the entry.
    if (index != 1)
        return;
    ShowAboutBox(*this, kProductTitle, gAppVersion, QStringLiteral("โปรแกรมบริหารงานเอกสารสำหรับธุรกิจขนาดเล็ก"),
                 QStringLiteral("เอกสารขาย ภาษีมูลค่าเพิ่ม ภาษีหัก ณ ที่จ่าย ประกันสังคม และการพิมพ์เช็ค"));
}

void frmMain::mnuConnection_Click(int index)
{
    if (index != 0)
        return;
    // The flag is set before Show, because a modal Show returns only when the dialog has closed,
    // and the dialog's OK handler reads the flag before that.
    auto& dialog = forms::Default<frmLanConnection>();
    dialog.showRestartMessage = true;
    dialog.Show(forms::vbModal);
}
