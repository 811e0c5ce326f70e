#pragma once

#include <QString>

// Opens a file or address with the program the desktop associates with it.
// Returns the desktop's answer when it opened (above 32), else 0; a failure
// is recorded as run-time error 17 with its description and never shown.
qint32 ShellOpen(const QString& fileOrAddress, qint32 showMode = 1, const QString& parameters = QString(),
                 const QString& folder = QString());

// The description of a shell answer of 32 or less ("File not found.").
QString ShellResultText(qint32 result);
