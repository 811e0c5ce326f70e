// The return windows' line grids show a full date ("30/11/2569") whole in
// their date columns, measured in the grid's font against the room the
// column leaves its text; the caption too. PND1K holds its pay date unseen
// (no width) and PND2K has none.

#include "CertificateTestSupport.h"
#include "ShownTextRoom.h"

#include "withholding/pnd1/frmPND1.h"
#include "withholding/pnd1data/Pnd1Lines.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/pnd3/frmPND3.h"
#include "withholding/pnd53/frmPND53.h"
#include "withholding/returns/CertificateGridColumns.h"

#include <QHeaderView>

#include <functional>

namespace {

struct ReturnGridDateCells : certtest::CertificateFixture {};

}  // namespace

TEST_F(ReturnGridDateCells, AFullDateAndItsCaptionShowWhole)
{
    const struct {
        const char* window;
        std::function<forms::FlexGrid&()> open;
        int dateColumn;
    } grids[] = {
        {"frmPND1", [this]() -> forms::FlexGrid& { return shownWindow<frmPND1>().MSHFlexGrid1; },
         pnd1lines::ColPayDate},
        {"frmPND2", [this]() -> forms::FlexGrid& { return shownWindow<frmPND2>().MSHFlexGrid1; },
         pnd2lines::ColPayDate},
        {"frmPND3", [this]() -> forms::FlexGrid& { return shownWindow<frmPND3>().MSHFlexGrid1; }, certgrid::ColDate},
        {"frmPND53", [this]() -> forms::FlexGrid& { return shownWindow<frmPND53>().MSHFlexGrid1; },
         certgrid::ColDate},
    };
    for (const auto& g : grids) {
        SCOPED_TRACE(g.window);
        forms::FlexGrid& grid = g.open();
        ASSERT_GE(grid.Rows(), 2);
        auto* header = qobject_cast<QTableView*>(forms::qtWidget(grid))->horizontalHeader();
        for (const char* date : {"30/11/2569", "28/08/2568"}) {
            SCOPED_TRACE(date);
            grid.setTextMatrix(1, g.dateColumn, QString::fromLatin1(date));
            EXPECT_LE(shownroom::gridCellOverflow(grid, 1, g.dateColumn), 0) << "the date is cut";
        }
        EXPECT_LE(shownroom::headerCaptionOverflow(*header, g.dateColumn), 0) << "the caption is cut";
    }
}
