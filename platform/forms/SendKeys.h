#pragma once

#include <QString>

namespace forms {

// Sends keys to the control holding the focus, after the handler that
// sends them has finished (as the original queues them): plain characters,
// "{TAB}", "+{TAB}" (Shift+Tab), "{ENTER}" or "~", "{ESC}", "{BACKSPACE}",
// "{F1}".."{F12}". Used for Enter-as-Tab.
void SendKeys(const QString& keys);

}  // namespace forms
