#pragma once

#include <QStringList>

#include <vector>

namespace ado {

// What tells a table's rows apart, as the engine's catalogue knows it: an
// auto-number column, and the unique keys whose every column is a plain
// column (the primary key first, then unique indexes by name; partial
// indexes, keys over expressions and the auto-number's own key are left
// out). A table with an auto-number lists its other unique keys too, for a
// reading that leaves the auto-number out.
struct TableKeys {
    bool autoNumber = false;
    std::vector<QStringList> uniqueKeys;
};

}  // namespace ado
