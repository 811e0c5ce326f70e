/*
 * Sets the shared flag gIsHooked, -1 for hooked and 0 for unhooked.
 */
#include "core/desktop/API.h"

#include "core/globals/sysGlobal.h"

void HookWindow()
{
    gIsHooked = -1;
}

void UnhookWindow()
{
    gIsHooked = 0;
}
