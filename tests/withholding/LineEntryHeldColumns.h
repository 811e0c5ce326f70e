#pragma once

// The line-entry print tests' grids hold their codes as the windows do.

#include "core/lines/LineColumn.h"

#include <vector>

namespace lineentrytest {

// `columns` holding codes where the window's `held` do, with the same list
// entries (a type's text held as its code); the other cells as texts, as
// the tests give them.
inline std::vector<LineColumn> heldAs(std::vector<LineColumn> columns, const std::vector<LineColumn>& held)
{
    for (size_t c = 0; c < columns.size() && c < held.size(); ++c) {
        if (held[c].format != LineFormat::Code)
            continue;
        columns[c].format = held[c].format;
        columns[c].entries = held[c].entries;
    }
    return columns;
}

}  // namespace lineentrytest
