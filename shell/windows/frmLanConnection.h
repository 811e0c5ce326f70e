#pragma once

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/ado/ServerLink.h"

// Chooses the database the program works on, the file beside the program,
// a file elsewhere, or a database on a server that several machines share,
// by writing the program folder's data-link file; remembers the choice in
// the user's settings (the server's password there alone, never in the
// file). The new file takes effect at the next start.
class frmLanConnection : public forms::Form {
public:
    frmLanConnection();

    forms::TextBox txtBrowse{*this, QStringLiteral("txtBrowse")};
    forms::CheckBox ChkStandalone{*this, QStringLiteral("ChkStandalone")};
    forms::CommandButton cmdBrowse{*this, QStringLiteral("cmdBrowse")};
    forms::CommandButton cmdTestConnection{*this, QStringLiteral("cmdTestConnection")};
    forms::CommandButton OKButton{*this, QStringLiteral("OKButton")};
    forms::CommandButton CancelButton{*this, QStringLiteral("CancelButton")};
    forms::CommonDialog CommonDialog1{*this, QStringLiteral("CommonDialog1")};
    // The server choice and its boxes, enabled while it is checked.
    forms::CheckBox ChkServer{*this, QStringLiteral("ChkServer")};
    forms::Label lblServerHost{*this, QStringLiteral("lblServerHost")};
    forms::TextBox txtServerHost{*this, QStringLiteral("txtServerHost")};
    forms::Label lblServerPort{*this, QStringLiteral("lblServerPort")};
    forms::TextBox txtServerPort{*this, QStringLiteral("txtServerPort")};
    forms::Label lblServerDatabase{*this, QStringLiteral("lblServerDatabase")};
    forms::TextBox txtServerDatabase{*this, QStringLiteral("txtServerDatabase")};
    forms::Label lblServerUser{*this, QStringLiteral("lblServerUser")};
    forms::TextBox txtServerUser{*this, QStringLiteral("txtServerUser")};
    forms::Label lblServerPassword{*this, QStringLiteral("lblServerPassword")};
    forms::TextBox txtServerPassword{*this, QStringLiteral("txtServerPassword")};

    // Set by the opener: the message after OK asks for a restart.
    bool showRestartMessage = false;

    // The connection text for the chosen database file.
    QString ConnectionText() const;
    // The server as the boxes name it; the root certificate the current
    // data-link file names is kept.
    ado::ServerLink ServerSettings() const;
    // Writes the data-link file anew: its two header lines and the text.
    static void CreateUDLFile(const QString& connectionText, const QString& fileName);
    void SaveConnectionSettings();

private:
    void Form_Load();
    void ChkStandalone_Click();
    void ChkServer_Click();
    void ShowChoice();
    bool serverChosen() const;
    // Shows what keeps the server's settings from being used; false then.
    bool checkServer(const ado::ServerLink& server) const;
    void testServer();
    void cmdBrowse_Click();
    void cmdTestConnection_Click();
    void OKButton_Click();

    QString m_fileName;  // the file the file dialog gave last
};
