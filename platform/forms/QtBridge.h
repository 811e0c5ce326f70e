#pragma once

// Between the forms layer's own types and Qt. For the forms layer's
// implementation and the platform pieces built beside it (the report
// viewer, the printer); windows never include this: they see twips, OLE
// colours and our controls only.

#include "platform/os/Screen.h"

#include <QColor>
#include <QString>

#include <cmath>

class QWidget;

namespace forms {

class Control;
class Form;

inline int twipsToPixels(double twips)
{
    return int(std::lround(twips / os::Screen::TwipsPerPixelX));
}
inline int pixelsToTwips(int pixels)
{
    return pixels * os::Screen::TwipsPerPixelX;
}

// An OLE colour (&H00BBGGRR, or a system colour &H800000nn) as a colour.
// System colours take the values of the standard Windows scheme, so a
// window looks the same on every desktop.
QColor toQColor(qint32 oleColor);
qint32 fromQColor(const QColor& color);

// The widget a control or window draws in.
QWidget* qtWidget(const Control& control);
QWidget* qtWidget(const Form& form);

}  // namespace forms
