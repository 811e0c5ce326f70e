/*
 * Registers frmUser as a menu child under its own name.
 */
#include "shell/windows/ShellWindows.h"

#include "core/startup/MenuRegistry.h"
#include "shell/windows/frmUser.h"

void registerShellWindows()
{
    RegisterMenuChild<frmUser>(QStringLiteral("frmUser"));
}
