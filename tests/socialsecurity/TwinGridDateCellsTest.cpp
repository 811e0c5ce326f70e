// The SPS1-03/1 and SPS6-09 line grids show a full date ("30/11/2569") whole
// in their date columns, measured in the grid's font against the room the
// column leaves its text; the caption too.

#include "ShownTextRoom.h"
#include "Sps110WindowSupport.h"

#include "socialsecurity/twinwindows/frmSPS1031.h"
#include "socialsecurity/twinwindows/frmSPS609.h"

#include <QHeaderView>

#include <functional>

using namespace sstest;

namespace {

struct TwinGridDateCells : Sps110Fixture {};

TEST_F(TwinGridDateCells, AFullDateAndItsCaptionShowWhole)
{
    const struct {
        const char* window;
        std::function<TwinLinesPanel&()> open;
    } grids[] = {
        {"frmSPS1031", [this]() -> TwinLinesPanel& { return shownWindow<frmSPS1031>().linesPanel(); }},
        {"frmSPS609", [this]() -> TwinLinesPanel& { return shownWindow<frmSPS609>().linesPanel(); }},
    };
    for (const auto& g : grids) {
        SCOPED_TRACE(g.window);
        TwinLinesPanel& panel = g.open();
        forms::FlexGrid& grid = panel.MSHFlexGrid1;
        const int column = panel.layout().date;
        ASSERT_GE(grid.Rows(), 2);
        auto* header = qobject_cast<QTableView*>(forms::qtWidget(grid))->horizontalHeader();
        for (const char* date : {"30/11/2569", "28/08/2568"}) {
            SCOPED_TRACE(date);
            grid.setTextMatrix(1, column, QString::fromLatin1(date));
            EXPECT_LE(shownroom::gridCellOverflow(grid, 1, column), 0) << "the date is cut";
        }
        EXPECT_LE(shownroom::headerCaptionOverflow(*header, column), 0) << "the caption is cut";
    }
}

}  // namespace
