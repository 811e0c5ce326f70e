/*
 * Both functions turn an input event into a row by testing the event first and the grid's current
 * column second, and neither changes the grid.
 */
#include "core/linegrid/TickKeys.h"

#include "platform/forms/Constants.h"
#include "platform/forms/FlexGrid.h"

#include <algorithm>

namespace tickkeys {

namespace {

bool inColumns(const forms::FlexGrid& grid, std::initializer_list<int> columns)
{
    return std::find(columns.begin(), columns.end(), grid.Col()) != columns.end();
}

}  // namespace

std::optional<int> RowOfKey(const forms::FlexGrid& grid, int keyAscii, std::initializer_list<int> columns)
{
    if (keyAscii != 32 && keyAscii != 13)
        return std::nullopt;
    if (!inColumns(grid, columns))
        return std::nullopt;
    return grid.Row();
}

std::optional<int> RowOfMouse(const forms::FlexGrid& grid, int button, std::initializer_list<int> columns)
{
    if (button != forms::vbLeftButton)
        return std::nullopt;
    const int row = grid.MouseRow();
    // Row 0 holds the captions, so a press there gives nothing; the column tested is the current
    // cell's, not one read from the pointer.
    if (row < 1 || !inColumns(grid, columns))
        return std::nullopt;
    return row;
}

}  // namespace tickkeys
