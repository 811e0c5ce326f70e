#pragma once

#include <QString>
#include <QtGlobal>

// The About dialog's texts of the machine it runs on.

// A memory figure as the dialog shows it: above 1024 bytes in whole
// kilobytes with thousands separators and "  KB Free", else in bytes.
QString FreeMemoryText(quint64 bytes);

// The processor's name by its type; a type not in the list shows the
// model the system reports, or else its number.
QString ProcessorName(int type, const QString& model);
