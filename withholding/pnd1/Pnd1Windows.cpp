/*
 * Registers the PND1 window with the menus under its name.
 */
#include "withholding/pnd1/Pnd1Windows.h"

#include "core/startup/MenuRegistry.h"
#include "withholding/pnd1/frmPND1.h"

void registerPnd1Windows()
{
    RegisterMenuChild<frmPND1>(QStringLiteral("frmPND1"));
}
