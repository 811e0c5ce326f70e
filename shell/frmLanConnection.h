#pragma once

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"

// Chooses the database file the program works on, the one beside the
// program or one elsewhere (a shared folder), by writing the program
// folder's data-link file; remembers the choice in the user's settings.
// The new file takes effect at the next start.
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

    // Set by the opener: the message after OK asks for a restart.
    bool showRestartMessage = false;

    // The connection text for the chosen database.
    QString ConnectionText() const;
    // Writes the data-link file anew: its two header lines and the text.
    static void CreateUDLFile(const QString& connectionText, const QString& fileName);
    void SaveConnectionSettings();

private:
    void Form_Load();
    void ChkStandalone_Click();
    void cmdBrowse_Click();
    void cmdTestConnection_Click();
    void OKButton_Click();

    QString m_fileName;  // the file the file dialog gave last
};
