#pragma once

namespace forms {

// Installs on the application the Thai texts of Qt's own dialogs, standard
// buttons and edit menus (the file dialog, the message box's Yes and No,
// the print and font dialogs). A text without a Thai one stays in English.
// Returns whether the texts were found and installed.
bool InstallQtThaiTexts();

}  // namespace forms
