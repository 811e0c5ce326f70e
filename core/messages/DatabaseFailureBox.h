#pragma once

#include "core/messages/DatabaseFailureText.h"

#include <QString>

namespace vb {
class Error;
}

// The icon of a message box that tells a failure of the database, the same
// in every window: vbCritical for data that could not be read (a window's
// records, a list, the connection), vbExclamation for a save or a delete
// that did not happen.
int DatabaseFailureIcon(DatabaseStep step);

// Shows the failure in a message box with OK: DatabaseFailureShown's text,
// the icon of its step, the given title (the program's when empty).
void ShowDatabaseFailure(const vb::Error& error, DatabaseStep step, const QString& title = QString());
