#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

#include <optional>

// The login dialog: collects a user name and a password into gLoginUser and
// gLoginPassword, refusing empty ones; giving up ends the program. At its
// first activation in a run, a command line of exactly two words is typed
// in and confirmed by itself. The main window's login loop checks the two.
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
