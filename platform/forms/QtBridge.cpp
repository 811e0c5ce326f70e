#include "platform/forms/QtBridge.h"

namespace forms {

namespace {

// GetSysColor of the standard scheme, by index.
QColor systemColor(int index)
{
    switch (index) {
    case 0x00: return QColor(200, 200, 200);  // scroll bars
    case 0x01: return QColor(0, 0, 0);        // desktop
    case 0x02: return QColor(153, 180, 209);  // active title bar
    case 0x03: return QColor(191, 205, 219);  // inactive title bar
    case 0x04: return QColor(240, 240, 240);  // menu bar
    case 0x05: return QColor(255, 255, 255);  // window background
    case 0x06: return QColor(100, 100, 100);  // window frame
    case 0x07: return QColor(0, 0, 0);        // menu text
    case 0x08: return QColor(0, 0, 0);        // window text
    case 0x09: return QColor(0, 0, 0);        // title bar text
    case 0x0A: return QColor(180, 180, 180);  // active border
    case 0x0B: return QColor(244, 247, 252);  // inactive border
    case 0x0C: return QColor(171, 171, 171);  // application workspace
    case 0x0D: return QColor(51, 153, 255);   // highlight
    case 0x0E: return QColor(255, 255, 255);  // highlight text
    case 0x0F: return QColor(240, 240, 240);  // button face
    case 0x10: return QColor(160, 160, 160);  // button shadow
    case 0x11: return QColor(109, 109, 109);  // grey text
    case 0x12: return QColor(0, 0, 0);        // button text
    case 0x13: return QColor(67, 78, 84);     // inactive title text
    case 0x14: return QColor(255, 255, 255);  // button highlight
    case 0x15: return QColor(105, 105, 105);  // 3D dark shadow
    case 0x16: return QColor(227, 227, 227);  // 3D light
    case 0x17: return QColor(0, 0, 0);        // tool tip text
    case 0x18: return QColor(255, 255, 225);  // tool tip background
    default: return QColor(240, 240, 240);
    }
}

}  // namespace

QColor toQColor(qint32 oleColor)
{
    const quint32 v = quint32(oleColor);
    if (v & 0x80000000u)
        return systemColor(int(v & 0xFF));
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

qint32 fromQColor(const QColor& color)
{
    return qint32(color.red() | (color.green() << 8) | (color.blue() << 16));
}

}  // namespace forms
