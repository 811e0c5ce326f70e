/*
 * Registers frmUser as a menu child under its class name.
 */
#include "shell/ShellWindows.h"

#include "core/startup/MenuRegistry.h"
#include "shell/frmUser.h"

void registerShellWindows()
{
    RegisterMenuChild<frmUser>(QStringLiteral("frmUser"));
}
