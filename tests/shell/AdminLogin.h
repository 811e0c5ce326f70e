#pragma once

// The main window as the administrator sees it once logged in: the
// folder's database gets the user admin (password "secret"), whose login
// the command line types.

#include "ShellTestFolder.h"

#include "core/globals/sysGlobal.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"
#include "shell/windows/frmMain.h"
#include "shell/windows/frmPsswd.h"

// The main window shown, the login of admin typed by the command line (the
// user already in the database).
inline frmMain& ShowMainLoggedInAsAdmin()
{
    gCmdLoginDone = 0;
    frmPsswd::setCommandLine(QStringLiteral("admin secret"));
    forms::ScriptedDialogs login;
    login.modal(QStringLiteral("frmPsswd"));
    frmMain& main = forms::Default<frmMain>();
    main.Show();
    return main;
}

inline frmMain& ShowMainAsAdmin(const ShellTestFolder& folder)
{
    folder.addUser(QStringLiteral("admin"), QStringLiteral("secret"), QStringLiteral("ผู้ดูแลระบบ"), true);
    return ShowMainLoggedInAsAdmin();
}

// The windows go, and the command line types no login any more.
inline void CloseMainAsAdmin()
{
    forms::FormRegistry::instance().clear();
    frmPsswd::setCommandLine(std::nullopt);
}
