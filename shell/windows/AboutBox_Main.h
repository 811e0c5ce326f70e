#pragma once

#include <QString>

namespace forms {
class Form;
}

// Fills the About dialog and shows it modally, centred on the screen: the
// owner's icon, "About " and the product title as its caption, the title
// with ", Version " and the version, and the two optional lines (an empty
// one is removed and the rows below close up). Returns when it is closed.
void ShowAboutBox(forms::Form& owner, const QString& productTitle, const QString& version,
                  const QString& line1, const QString& line2);
