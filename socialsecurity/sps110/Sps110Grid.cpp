/*
 * Defines the employee grid's columns and the shared ways of reading its cells. The order of the
 * list in gridColumns must match the numbers in Grid, because the readers address cells by those
 * numbers. Ticks are judged by exact text, amounts by the value a cell holds, and blankness by the
 * text it shows, so a visible text that is no amount counts as neither. The save and the print
 * both word their refusals through cellRefusal.
 */
#include "socialsecurity/sps110/Sps110Grid.h"

#include "core/lines/LineTable.h"
#include "socialsecurity/members/GridAlignment.h"

using ssgrid::AlignCentre;
using ssgrid::AlignLeft;

namespace sps110 {

std::vector<LineColumn> gridColumns()
{
    const auto column = [](const char* caption, int width, int alignment, LineFormat format = LineFormat::Text) {
        LineColumn c;
        c.caption = QString::fromUtf8(caption);
        c.width = width;
        c.alignment = alignment;
        c.format = format;
        return c;
    };
    std::vector<LineColumn> columns = {
        column("เลือก", 800, AlignCentre),
        column("เลขประจำตัว", 1800, AlignLeft),
        column("ชื่อพนักงาน", 3500, AlignLeft),
        column("เงินเดือน", 1730, AlignCentre, LineFormat::Amount),
        column("เงินสมทบ", 1500, AlignCentre, LineFormat::Amount),
        column("รหัสแบบ", 900, AlignCentre),
        // Wide enough for its caption.
        column("รหัสพนักงาน", 1100, AlignLeft),
    };
    columns[size_t(Grid.tick)].editor = LineEditorKind::Tick;
    columns[size_t(Grid.tick)].cellFontName = QStringLiteral("Wingdings");
    columns[size_t(Grid.tick)].cellFontSize = 14;
    // Narrower while the grid has more than ten rows, the header counted.
    columns[size_t(Grid.name)].narrowWidth = 3260;
    return columns;
}

bool isTicked(const LineTable& grid, int line)
{
    return grid.value(line, Grid.tick).text() == TickedMark;
}

// Not the opposite of isTicked: a cell with some other text is neither, and the save then leaves
// that employee's stored line alone.
bool isUnticked(const LineTable& grid, int line)
{
    return grid.value(line, Grid.tick).text() == UntickedMark;
}

int CountTickedRows(const LineTable& grid)
{
    int count = 0;
    for (int line = 0; line < grid.lineCount(); ++line)
        count += isTicked(grid, line) ? 1 : 0;
    return count;
}

std::optional<Money> lineAmount(const LineTable& grid, int line, int column)
{
    // Only a held amount: a text, even one that reads as an amount, is none.
    return grid.value(line, column).amount();
}

bool isBlankAmount(const LineTable& grid, int line, int column)
{
    return grid.shownText(line, column).trimmed().isEmpty();
}

QString lineLabel(const LineTable& grid, int line)
{
    return QStringLiteral("รายการที่ %1 (%2)").arg(line + 1).arg(grid.value(line, Grid.name).text());
}

QString cellRefusal(const LineTable& grid, int line, int column, const QString& verdict)
{
    // One arg call fills the four places in a single pass, so a percent sign followed by a digit
    // in a name or cell text is not taken for a place.
    return QStringLiteral("%1: %2 \"%3\" %4")
        .arg(lineLabel(grid, line), grid.columns()[size_t(column)].caption, grid.shownText(line, column), verdict);
}

}  // namespace sps110
