#pragma once

#include <QString>

namespace forms {
class Form;
}

// Window functions of the main window, found through the forms run time.
// The text of a status-bar panel (counted from 1) of the main window's
// "StatusBar"; nothing happens when there is no main window or panel.
void SetStatusText(qint16 panel, const QString& text);
// Cascades the main window's child windows.
void ArrangeWindows();
// Keeps the window in front of the others (flag not 0) or lets it go back
// among them (0), keeping its place and size.
void SetTopMost(forms::Form& window, qint16 flag);
// The window's opacity from 0 to 255: 0 when applied, 1 for a value out
// of range (nothing changes), 2 when applying it failed.
qint32 SetWindowAlpha(forms::Form& window, qint16& opacity);
