#pragma once

#include <QString>

// Shows the current run-time error ("number:description") in a message box
// with the program's title, traces it, and clears it. Never raises.
void ReportError(const QString& context1, const QString& context2);

// Shows the current run-time error, if any, with its context, number and
// source, titled "Error". Never raises.
void ShowRuntimeError(const QString& context);
