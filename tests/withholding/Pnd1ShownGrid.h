#pragma once

// The PND1 window's grid for line tests that look at what it shows.

#include "core/linegrid/LineGridView.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "withholding/returns/LineEntryLines.h"

namespace pnd1test {

// The window's grid, laid out as the window lays it out, showing `lines`.
struct ShownGrid {
    explicit ShownGrid(LineEntryLines& lines) : view(grid, lines.table(), {})
    {
        view.setUp();
        view.layOut();
        lines.setView(&view);
    }

    forms::Form form{QStringLiteral("frmPND1")};
    forms::FlexGrid grid{form, QStringLiteral("MSHFlexGrid1")};
    LineGridView view;
};

}  // namespace pnd1test
