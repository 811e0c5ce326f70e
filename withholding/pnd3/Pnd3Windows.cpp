/*
 * Registers the PND3 return window with the menus under "frmPND3".
 */
#include "withholding/pnd3/Pnd3Windows.h"

#include "core/startup/MenuRegistry.h"
#include "withholding/pnd3/frmPND3.h"

void registerPnd3Windows()
{
    RegisterMenuChild<frmPND3>(QStringLiteral("frmPND3"));
}
