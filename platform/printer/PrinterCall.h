#pragma once

#include <QLineF>
#include <QRectF>
#include <QString>

namespace printer {

// One thing the printer object drew, kept so that a test (or a user with
// the PDF target) can check where it went. Positions are millimetres from
// the printable area's corner, whatever the scale mode was.
struct PrinterCall {
    enum class Kind { Text, Line, Picture, NewPage, EndDoc };

    Kind kind = Kind::Text;
    QString text;
    QRectF rect;  // text: its box (top-left at the current position); picture: where it went
    QLineF line;
    QString fontName;  // as the program set it, before substitution
    double fontSize = 0;
    bool bold = false;
};

}  // namespace printer
