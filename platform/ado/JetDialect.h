#pragma once

#include <QString>

struct sqlite3;

namespace ado::jet {

// Turns one statement of the program's SQL (the old engine's dialect) into
// SQLite's. Translations are cached by text. "?" placeholders pass through
// untouched. Raises a vb::Error quoting the statement when it cannot be
// translated; a statement is never run half-translated.
QString translate(const QString& sql);

// Registers the dialect's functions and collations on a newly opened handle.
void registerFunctions(sqlite3* db);

}  // namespace ado::jet
