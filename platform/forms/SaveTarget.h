#pragma once

#include <QString>

namespace forms {

// Whether a file chosen in a save dialog may be written: never anything in
// the program folder (the program's own files: its messages, its report
// layouts, its data link, the company's database and the database's side
// files), the file of a database the program has open wherever it lies
// (with its "-wal", "-shm" and "-journal"), or the settings store. The Thai
// sentence that refuses such a name and says to choose another folder;
// empty when the name may be written.
QString SaveTargetRefusal(const QString& path);
// Shows the refusal in a message box titled `title`: true when `path` was
// refused.
bool RefuseSaveTarget(const QString& path, const QString& title);

// The question before an existing file is replaced by the one about to be
// written.
QString ReplaceQuestion(const QString& path);

}  // namespace forms
