#pragma once

#include <initializer_list>
#include <optional>

namespace forms {
class FlexGrid;
}

// Which row of a grid a key or a mouse press ticks, in grids whose ticks
// follow the first columns (the tick column and the one beside it).
namespace tickkeys {

// Space (32) or Enter (13) while the current cell lies in one of
// `columns`: the current row; else nothing.
std::optional<int> RowOfKey(const forms::FlexGrid& grid, int keyAscii, std::initializer_list<int> columns);

// A press of the left button on a row below the header, the pressed cell
// (now current) in one of `columns`: the row under the pointer; else
// nothing.
std::optional<int> RowOfMouse(const forms::FlexGrid& grid, int button, std::initializer_list<int> columns);

}  // namespace tickkeys
