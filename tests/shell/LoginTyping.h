#pragma once

#include "platform/forms/ScriptedDialogs.h"
#include "shell/windows/frmPsswd.h"

// The login dialog as a user fills it: the two boxes, then OK.
inline forms::ScriptedDialogs::Action typed(const QString& user, const QString& password)
{
    return [=](forms::Form& f) {
        auto& d = static_cast<frmPsswd&>(f);
        d.txtUserName.setText(user);
        d.txtPassword.setText(password);
        d.cmdOK.Click();
    };
}
