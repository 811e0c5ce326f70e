#pragma once

#include <QString>

namespace vb {
class Variant;
}

namespace lineentry {

// A stored value as a line's cell shows it: Null as empty, the rest as text.
QString CellText(const vb::Variant& value);
// A stored amount as "#,##0.00"; Null as empty, a text that is no amount as
// it stands.
QString AmountCellText(const vb::Variant& value);

}  // namespace lineentry
