#pragma once

#include <QString>

struct sqlite3;

namespace ado {
class SharedDatabase;
}

namespace ado::jet {

// The number of the error raised for a statement the dialect cannot
// translate (the old engine's "syntax error").
inline constexpr int SyntaxErrorNumber = -2147217900;

// Turns one statement of the program's SQL (the old engine's dialect) into
// SQLite's. "?" placeholders pass through untouched. Raises a vb::Error
// quoting the statement when it cannot be translated; a statement is never
// run half-translated.
//
// Most statements give one SQLite statement. DDL may give several,
// separated by ";" (ALTER TABLE ... ADD of several columns, ALTER COLUMN,
// ADD CONSTRAINT, DROP INDEX ... ON): run them all, in order, inside one
// savepoint, so that the statement takes effect whole or not at all. Some
// of them are SELECTs that fail the statement when a check finds a row
// (a unique key over Null, a text too long for a narrower column): step
// them like the others.
//
// UPDATE and INSERT store each value as its column's type takes it ("10"
// into a Long column is 10, "1,234.50" into a Currency one is 1234.5) and
// refuse a text longer than the column's declared size.
//
// Pass the connection's database for statements run by Execute: ALTER
// COLUMN rebuilds the table from its present structure and cannot be
// translated without it. Other statements need no database. Translations of
// everything but DDL are cached by text.
QString translate(const QString& sql, SharedDatabase* db = nullptr);

// Registers the dialect's functions and collations on a newly opened
// SQLite handle, and turns off SQLite's reading of an unknown "name" as a text.
// Call it once for every handle opened.
void registerFunctions(sqlite3* db);

// Thai dictionary order, letter case ignored: the order ORDER BY gives
// text, for sorting rows outside SQL (-1, 0 or 1).
int compareText(const QString& a, const QString& b);

}  // namespace ado::jet
