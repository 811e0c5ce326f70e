#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <optional>

namespace ado {
struct FieldInfo;
}

// What the text of an entry box becomes in its column of the current
// record: the one rule for the save and for a change carried into the
// record as it is left. With x the box's text and v the column's value (as
// the box shows it, through its display format):
//   - an auto-number or computed column takes nothing;
//   - a date-time column (135) takes x as a date when it is one, else x
//     itself or Null when empty; a box left as shown over a value writes
//     nothing (it shows the day only);
//   - a date column (7) takes x as a date, or Null when it is none; a box
//     left as shown writes nothing;
//   - any other column takes nothing when it holds a value that the box
//     shows unchanged; else a long (3) or currency (6) column takes x when
//     it is numeric and 0 otherwise, and every other column x as typed, an
//     empty text included.
class ColumnWrite {
public:
    // The value to write; none when the column keeps what it holds.
    static std::optional<vb::Variant> Value(const ado::FieldInfo& field, const vb::Variant& current,
                                            const QString& text, const QString& dataFormat);
};
