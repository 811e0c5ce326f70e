// The return windows' line grids show a payee's 13-digit card id and tax
// id whole: each id column is wide enough for the id's ink in the grid's
// font, and so is its caption in the header row.

#include "CertificateTestSupport.h"
#include "ShownTextRoom.h"

#include "withholding/pnd1/frmPND1.h"
#include "withholding/pnd1data/Pnd1Lines.h"
#include "withholding/pnd1k/frmPND1K.h"
#include "withholding/pnd1kdata/Pnd1kLines.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"
#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/pnd3/frmPND3.h"
#include "withholding/pnd53/frmPND53.h"
#include "withholding/returns/CertificateGridColumns.h"

#include <QHeaderView>

#include <functional>

namespace {

// Adds nothing to the shared fixture; the derived type gives these tests a suite name of their
// own.
struct ReturnGridIdCells : certtest::CertificateFixture {};

}  // namespace

TEST_F(ReturnGridIdCells, AThirteenDigitIdAndItsCaptionShowWhole)
{
    const struct {
        const char* window;
        // Each window is opened only when the loop calls this, so a failure while opening falls
        // under that window's trace.
        std::function<forms::FlexGrid&()> open;
        std::vector<int> idColumns;
    } grids[] = {
        {"frmPND1", [this]() -> forms::FlexGrid& { return shownWindow<frmPND1>().MSHFlexGrid1; },
         {pnd1lines::ColCardId, pnd1lines::ColVatId}},
        {"frmPND1K", [this]() -> forms::FlexGrid& { return shownWindow<frmPND1K>().MSHFlexGrid1; },
         {pnd1klines::ColCardId, pnd1klines::ColVatId}},
        {"frmPND2", [this]() -> forms::FlexGrid& { return shownWindow<frmPND2>().MSHFlexGrid1; },
         {pnd2lines::ColCardId, pnd2lines::ColVatId}},
        {"frmPND2K", [this]() -> forms::FlexGrid& { return shownWindow<frmPND2K>().MSHFlexGrid1; },
         {pnd2lines::KColCardId, pnd2lines::KColVatId}},
        {"frmPND3", [this]() -> forms::FlexGrid& { return shownWindow<frmPND3>().MSHFlexGrid1; },
         {certgrid::ColVatId, certgrid::ColCardId}},
        {"frmPND53", [this]() -> forms::FlexGrid& { return shownWindow<frmPND53>().MSHFlexGrid1; },
         {certgrid::ColVatId, certgrid::ColCardId}},
    };
    // The widest 13-digit id there is.
    const QString id = QStringLiteral("8888888888888");
    for (const auto& g : grids) {
        SCOPED_TRACE(g.window);
        forms::FlexGrid& grid = g.open();
        // Row 0 holds the captions and row 1 takes the id, so at least two rows must exist before
        // anything is written.
        ASSERT_GE(grid.Rows(), 2);
        // Captions are drawn by the table's header view, so their room is measured there and not
        // in a grid cell.
        auto* header = qobject_cast<QTableView*>(forms::qtWidget(grid))->horizontalHeader();
        for (int column : g.idColumns) {
            // The caption from row 0 names the column in a failure message, where the bare column
            // number would say little.
            SCOPED_TRACE(grid.TextMatrix(0, column).toStdString());
            // Eights in all thirteen places replace whatever the cell held, so the measurement
            // doesn't depend on the fixture's payees.
            grid.setTextMatrix(1, column, id);
            // The overflow is how far the text exceeds its room: zero is an exact fit and still
            // passes. Both checks let the loop go on, so one run reports each column that is too
            // narrow.
            EXPECT_LE(shownroom::gridCellOverflow(grid, 1, column), 0) << "the id is cut";
            EXPECT_LE(shownroom::headerCaptionOverflow(*header, column), 0) << "the caption is cut";
        }
    }
}
