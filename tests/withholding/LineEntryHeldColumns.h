#pragma once

// The line-entry print tests' grids hold their cells as the windows do.

#include "core/lines/LineColumn.h"

#include <vector>

namespace lineentrytest {

// `columns` holding their cells as the window's `held` do: the same formats
// and list entries (a type's text held as its code, an amount as Money).
inline std::vector<LineColumn> heldAs(std::vector<LineColumn> columns, const std::vector<LineColumn>& held)
{
    for (size_t c = 0; c < columns.size() && c < held.size(); ++c) {
        columns[c].format = held[c].format;
        columns[c].entries = held[c].entries;
    }
    return columns;
}

}  // namespace lineentrytest
