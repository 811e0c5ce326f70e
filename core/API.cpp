/*
 * Records in the shared gIsHooked whether the window counts as hooked.
 */
#include "core/API.h"

#include "core/sysGlobal.h"

void HookWindow()
{
    // -1 is True in Visual Basic's convention.
    gIsHooked = -1;
}

void UnhookWindow()
{
    gIsHooked = 0;
}
