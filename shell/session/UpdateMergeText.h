#pragma once

#include <QString>
#include <QStringList>

namespace vb {
class Error;
}

// The Thai sentences of the update merge's failures, in the voice of its
// messages ("ไฟล์อัพเดท <file> เสียหาย: ..."): what is wrong with the update
// file or with one of its tables, and what became of the company's
// database. The technical words stay in the error's description, which the
// caller writes to the trace.

// The update file at `updatePath` could not be opened or read: refused
// (empty, damaged, no database, ...) or failing as it was read. Nothing of
// the company's database was changed.
QString UpdateFileFailureText(const vb::Error& error, const QString& updatePath);

// A table of the update that could not be made with its rows in the
// company's database, which has nothing of it: "ตาราง <table>: ...".
QString UpdateTableFailureText(const QString& table, const vb::Error& error);

// The merge that left tables out (`failures`, UpdateTableFailureText's),
// after making and filling `created`: what is in the company's database
// and what the user can do.
QString UpdateIncompleteText(const QStringList& failures, const QStringList& created);
