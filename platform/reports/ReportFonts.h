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
};

}  // namespace reports
