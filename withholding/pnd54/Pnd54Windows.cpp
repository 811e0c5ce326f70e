/*
 * Registers the PND54 window with the menus under its name.
 */
#include "withholding/pnd54/Pnd54Windows.h"

#include "core/startup/MenuRegistry.h"
#include "withholding/pnd54/frmPND54.h"

void registerPnd54Windows()
{
    RegisterMenuChild<frmPND54>(QStringLiteral("frmPND54"));
}
