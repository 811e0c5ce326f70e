/*
 * Tells ticked rows of the employee grid from unticked ones by exact cell text; a row whose tick
 * cell holds anything else is neither.
 */
#include "socialsecurity/Sps110Grid.h"

#include "core/lines/LineTable.h"

namespace sps110 {

bool isTicked(const LineTable& grid, int row)
{
    return grid.cell(row, Grid.tick) == TickedMark;
}

bool isUnticked(const LineTable& grid, int row)
{
    return grid.cell(row, Grid.tick) == UntickedMark;
}

int CountTickedRows(const LineTable& grid)
{
    int count = 0;
    for (int row = 1; row <= grid.rowCount(); ++row)
        count += isTicked(grid, row) ? 1 : 0;
    return count;
}

}  // namespace sps110
