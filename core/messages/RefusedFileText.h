#pragma once

#include <QString>

namespace vb {
class Error;
}

// The Thai sentence of a database file the program refused before using it
// (the database-file meanings of ado::FailureMeaning): what is wrong with
// which file, that it was not used (and, where that holds, that nothing was
// written into it or beside it), and what the user can do. Empty for any
// other failure. The file's technical words stay in the error's
// description, for the trace.
QString RefusedFileText(const vb::Error& error);
