#pragma once

#include <QString>

namespace forms {

class Form;

// Draws a window as it looks (offscreen too) into a PNG file, to look at a
// layout without a screen. The window is shown first when it is not.
// False when the file cannot be written.
bool SaveWindowImage(Form& form, const QString& pngPath);

}  // namespace forms
