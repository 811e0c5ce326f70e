#pragma once

#include "platform/forms/ControlArray.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/Menu.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/Toolbar.h"

// The main window: every working window opens inside it, from its menus
// and its toolbar. Its load ends the start: it opens the connection,
// upgrades older databases, logs the user in and prepares the caption,
// status bar and menu icons.
class frmMain : public forms::MDIForm {
public:
    frmMain();

    // The caption of About and of the program's message boxes.
    static const QString kProductTitle;

    forms::Toolbar tlbMain{*this, QStringLiteral("tlbMain")};
    forms::StatusBar StatusBar{*this, QStringLiteral("StatusBar")};
    forms::ImageList ilsIcons1{*this, QStringLiteral("ilsIcons1")};

    // Menu bar, in order.
    forms::Menu BasicInfo{*this, QStringLiteral("BasicInfo")};
    forms::ControlArray<forms::Menu> mnuBasic{BasicInfo, QStringLiteral("mnuBasic")};
    forms::Menu buyandsell{*this, QStringLiteral("buyandsell")};
    forms::ControlArray<forms::Menu> mnubuysell{buyandsell, QStringLiteral("mnubuysell")};
    forms::ControlArray<forms::Menu> mnubuy{buyandsell, QStringLiteral("mnubuy")};
    forms::ControlArray<forms::Menu> mnusell{buyandsell, QStringLiteral("mnusell")};
    forms::ControlArray<forms::Menu> mnubuysellother{buyandsell, QStringLiteral("mnubuysellother")};
    forms::ControlArray<forms::Menu> mnubuysellInvoice{buyandsell, QStringLiteral("mnubuysellInvoice")};
    forms::ControlArray<forms::Menu> mnubuysellReceipt{buyandsell, QStringLiteral("mnubuysellReceipt")};
    forms::ControlArray<forms::Menu> mnubuysellPo{buyandsell, QStringLiteral("mnubuysellPo")};
    forms::Menu MoneyReport{*this, QStringLiteral("MoneyReport")};
    forms::ControlArray<forms::Menu> mnuMoney{MoneyReport, QStringLiteral("mnuMoney")};
    forms::Menu PaseReport{*this, QStringLiteral("PaseReport")};
    forms::ControlArray<forms::Menu> mnuPase{PaseReport, QStringLiteral("mnuPase")};
    forms::ControlArray<forms::Menu> mnuPase54{PaseReport, QStringLiteral("mnuPase54")};
    forms::ControlArray<forms::Menu> mnuPase30{PaseReport, QStringLiteral("mnuPase30")};
    forms::Menu PSPReport{*this, QStringLiteral("PSPReport")};
    forms::ControlArray<forms::Menu> mnuPSP{PSPReport, QStringLiteral("mnuPSP")};
    forms::Menu StoreInfo{*this, QStringLiteral("StoreInfo")};
    forms::ControlArray<forms::Menu> mnuStore{StoreInfo, QStringLiteral("mnuStore")};
    forms::Menu help{*this, QStringLiteral("help")};
    forms::ControlArray<forms::Menu> mnuConnection{help, QStringLiteral("mnuConnection")};
    // The two hidden entries stand first in the help menu, so they are made
    // here, before the single entries below.
    forms::Menu& mnuConnectionSettings = mnuConnection.add(0);
    forms::Menu& mnuConnectionSeparator = mnuConnection.add(1);
    forms::Menu Howto{help, QStringLiteral("Howto")};
    forms::Menu sep2{help, QStringLiteral("sep2")};
    forms::Menu updateprogram{help, QStringLiteral("updateprogram")};
    forms::ControlArray<forms::Menu> about{help, QStringLiteral("about")};
    forms::Menu Exit{*this, QStringLiteral("Exit")};

    // Connection, schema upgrade and login, as the load runs them.
    void OpenConnection();
    // A database this user may not write is said once, after the login.
    void TellReadOnlyDatabase();
    void UpgradeSchema();
    void InitMenuIcons();
    // Gives the entry the picture of ilsIcons1 with that key; none for an unknown key.
    void SetMenuIcon(const QString& key, forms::Menu& item);
    qint16 IconIndex(const QString& key) const;
    // The menu entry named as "mnuBasic(0)" or "Howto"; none when absent.
    forms::Menu* MenuItem(const QString& item) const;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void LoadIcons();

    void MDIForm_Initialize();
    void MDIForm_Load();
    void MDIForm_Unload();
    // The login loop; returns only after a successful login.
    void LoginLoop();
    void ConfirmExit();
    void tlbMain_ButtonClick(forms::ToolbarButton& button);
    void tlbMain_ButtonMenuClick(forms::ButtonMenu& menu);
    void Howto_Click();
    void updateprogram_Click();
    void about_Click(int index);
    void mnuConnection_Click(int index);
};
