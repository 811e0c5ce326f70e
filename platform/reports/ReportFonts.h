#pragma once

#include "platform/reports/FontSetting.h"

#include <QFont>

namespace reports {

// The installed font that draws a layout's font: the original face name goes
// through the forms layer's substitution table (AngsanaUPC to a TLWG face at
// its scale). Hinting is off, so text measures the same on the screen, in a
// PDF and on paper, and a line that fits in the preview fits when printed.
class ReportFonts {
public:
    static QFont font(const FontSetting& spec);
    // How much larger the installed face prints than the size a layout
    // names (AngsanaUPC 14 is drawn as Kinnari 9.38: 0.67).
    static double scale(const QString& family);
    // The size in points `spec` is drawn at on paper.
    static double drawnSize(const FontSetting& spec) { return spec.size * scale(spec.family); }
};

}  // namespace reports
