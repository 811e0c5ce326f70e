#pragma once

class QFileDialog;

namespace forms {

// Prepares a file dialog of the program: the widget dialog, whose list
// names each file's kind and icon from its name alone. The stock list
// opens every file of the folder it shows to read what kind it is, and
// each such open and close drops the locks through which SQLite guards
// the company's database (and its "-wal" and "-shm" files) in this
// process: another program opening the database then takes it for unused
// and removes the journal this program still writes to. The list's
// size, kind and date columns take the width of their widest entry, and
// the dialog widens (within its screen) to show every column.
void prepareFileDialog(QFileDialog& dialog);

}  // namespace forms
