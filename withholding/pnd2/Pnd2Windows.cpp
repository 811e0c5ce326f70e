/*
 * Puts each return's window class on the menu under the class's own name.
 */
#include "withholding/pnd2/Pnd2Windows.h"

#include "core/startup/MenuRegistry.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"

void registerPnd2Windows()
{
    RegisterMenuChild<frmPND2>(QStringLiteral("frmPND2"));
    RegisterMenuChild<frmPND2K>(QStringLiteral("frmPND2K"));
}
