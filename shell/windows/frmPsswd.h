#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/Variant.h"

#include <optional>

// The login dialog: collects a user name and a password into gLoginUser and
// gLoginPassword, refusing empty ones; giving up ends the program. At its
// first activation in a run, a command line of exactly two words is typed
// in and confirmed by itself; the password is then blanked in the process's
// own arguments, with a warning on standard error that it was visible until
// then. The main window's login loop checks the two with CheckPassword.
class frmPsswd : public forms::Form {
public:
    frmPsswd();

    forms::Label Label1{*this, QStringLiteral("Label1")};
    forms::Frame Frame1{*this, QStringLiteral("Frame1")};
    forms::Image Image2{Frame1, QStringLiteral("Image2")};
    forms::Label lblUserName{Frame1, QStringLiteral("lblUserName")};
    forms::TextBox txtUserName{Frame1, QStringLiteral("txtUserName")};
    forms::Label lblPassword{Frame1, QStringLiteral("lblPassword")};
    forms::TextBox txtPassword{Frame1, QStringLiteral("txtPassword")};
    forms::CommandButton cmdOK{*this, QStringLiteral("cmdOK")};
    forms::CommandButton cmdCancel{*this, QStringLiteral("cmdCancel")};

    // The command line read at the first activation: the program's own
    // arguments unless a test gives one (an empty optional restores them).
    static void setCommandLine(std::optional<QString> text);

    // Whether `password` is the one a LOGIN row keeps in ENCODE_PASSWORD
    // (`stored`; Null matches nothing). When it matches a legacy digest or a
    // hash of fewer rounds, the row of `userName` gets the password's new
    // hash at once; a database that cannot take the write keeps the old
    // value until a later login, and the login still succeeds.
    static bool CheckPassword(const QString& userName, const vb::Variant& stored, const QString& password);

private:
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void cmdOK_Click();
    void cmdCancel_Click();
    void txtPassword_KeyPress(int& KeyAscii);
    void LoginFromCommandLine();

    qint16 isAccepted = 0;
};
