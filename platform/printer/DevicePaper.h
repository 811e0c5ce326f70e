#pragma once

#include <QSizeF>
#include <QString>

namespace printer {

// The portrait size in millimetres of the paper a printer is set to (the
// system's default printer for an empty name): what a code without a fixed
// size, a custom continuous form, prints on. A4 when the printer reports none
// (no such printer).
QSizeF devicePaperSize(const QString& device = QString());

// Lets a layout on the printer's paper take the default printer's paper
// (os::defaultPrinterPaper): the program installs it at its start.
void answerDefaultPrinterPaper();

}  // namespace printer
