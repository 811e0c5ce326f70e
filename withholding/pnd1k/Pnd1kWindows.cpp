/*
 * Ties the PND1K window class to its name in the menu registry.
 */
#include "withholding/pnd1k/Pnd1kWindows.h"

#include "core/startup/MenuRegistry.h"
#include "withholding/pnd1k/frmPND1K.h"

void registerPnd1kWindows()
{
    RegisterMenuChild<frmPND1K>(QStringLiteral("frmPND1K"));
}
