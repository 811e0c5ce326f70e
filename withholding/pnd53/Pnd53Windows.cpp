/*
 * Registers the PND53 return window with the menus under "frmPND53".
 */
#include "withholding/pnd53/Pnd53Windows.h"

#include "core/startup/MenuRegistry.h"
#include "withholding/pnd53/frmPND53.h"

void registerPnd53Windows()
{
    RegisterMenuChild<frmPND53>(QStringLiteral("frmPND53"));
}
