/*
 * Registers the two one-step sales forms as menu children, each under its own class name.
 */
#include "documents/onestep/OneStepWindows.h"

#include "core/startup/MenuRegistry.h"
#include "documents/onestep/frmGoodsForm.h"
#include "documents/onestep/frmServiceForm.h"

void registerOneStepWindows()
{
    RegisterMenuChild<frmGoodsForm>(QStringLiteral("frmGoodsForm"));
    RegisterMenuChild<frmServiceForm>(QStringLiteral("frmServiceForm"));
}
