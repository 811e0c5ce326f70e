/*
 * Gives the primary screen's size in twips, asking Qt only once a GUI application exists; the
 * fallback comes out as 15360 x 11520.
 */
#include "platform/os/Screen.h"

#include <QGuiApplication>
#include <QScreen>

namespace os {

namespace {

QSize screenPixels()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (const QScreen* s = QGuiApplication::primaryScreen())
            return s->size();
    }
    return QSize(1024, 768);
}

}  // namespace

int Screen::Width() { return screenPixels().width() * TwipsPerPixelX; }
int Screen::Height() { return screenPixels().height() * TwipsPerPixelY; }

}  // namespace os
