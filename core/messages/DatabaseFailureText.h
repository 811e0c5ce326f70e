#pragma once

#include <QString>

namespace vb {
class Error;
}

// What the user was doing when the database failed; the sentence says what
// did not happen.
enum class DatabaseStep { Save, Delete, Read };

// The Thai sentence that tells the user what a data-access failure means
// and what to do: a record another machine changed or deleted, a record
// held by another machine, a server that cannot be reached, a server
// password refused, a database that holds no company, a write refused by
// a database this user may not write, a value a field
// cannot take (FieldRefusalText), a database file refused before it was
// used (RefusedFileText). A database is named in Thai words
// (DatabaseNameText).
// Empty for any other failure, whose own text is shown.
// The technical text (the engine's words, the number) belongs in the trace.
QString DatabaseFailureText(const vb::Error& error, DatabaseStep step);

// What the start says of a database this user may not write (its file at
// `path`, or a server's when empty): that records can be read, not changed,
// and whose rights to ask for; a write it refuses says the same.
QString ReadOnlyDatabaseNotice(const QString& path);

// The sentence above, or the failure's own description when there is none;
// the description of a failure shown as a sentence goes to the trace.
QString DatabaseFailureShown(const vb::Error& error, DatabaseStep step);

// What a record action's unexpected failure shows: the sentence above, or
// "Func->ControlData[<key>]: " with the failure's description, number and
// source.
QString ActionFailureText(const QString& key, const vb::Error& error, DatabaseStep step);
