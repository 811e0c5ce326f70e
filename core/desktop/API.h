#pragma once

// Window subclassing of the window gHookedHwnd. The hook only ever passed
// every message on unchanged, so on this platform both calls keep the
// flags and change nothing else.
void HookWindow();
void UnhookWindow();
