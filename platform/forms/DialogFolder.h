#pragma once

#include <QString>

namespace forms {

// The folder a file dialog opens in. Never the program folder, which is
// the program's current folder and holds its own files: `asked` (the
// folder a window names) when it is a folder outside the program's; else
// the folder of the last file chosen in a file dialog of this run, while
// it is there; else the user's documents folder; else the home folder.
QString DialogStartFolder(const QString& asked = QString());

// Keeps the folder of a chosen file for the next dialog of the run; a
// file in the program folder leaves the folder kept before.
void RememberDialogFolder(const QString& chosenFile);

}  // namespace forms
