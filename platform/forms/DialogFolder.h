#pragma once

#include <QString>

namespace forms {

// The folder a file dialog opens in. Never the program folder, which is
// the program's current folder and holds its own files: `asked` (the
// folder a window names) when it is a folder outside the program's; else
// the folder of the last file chosen in a file dialog of this run (to save:
// the last one written), while it is there; else the user's documents
// folder; else the home folder.
QString DialogStartFolder(const QString& asked = QString());

// Keeps the folder of a file chosen to open for the next dialog of the
// run; a file in the program folder leaves the folder kept before.
void RememberDialogFolder(const QString& chosenFile);

// The same for a file chosen to save, once it has been written: a save
// that failed (a folder the user may not write, a full disk) leaves the
// folder kept before, and no dialog opens in its folder (asked or not)
// until a save has been written, so that the next dialog does not open
// where the file could not go. Whether it was written is seen when the next dialog
// asks where to open: the file is there and is not the one that was there
// when it was chosen.
void RememberSaveDialogFolder(const QString& chosenFile);

}  // namespace forms
