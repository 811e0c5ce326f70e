#pragma once

#include "core/returns/AttachmentPageRecordset.h"

#include <functional>
#include <vector>

namespace forms {
class FlexGrid;
}

// The entries of a return's attachment pages from its certificate grid:
// one entry per ticked certificate in the grid's order, with the payee's
// name (pthname), address (pthaddr) and ids (by the return's rule), and
// one line per income row of the certificate (typedate, typedetail,
// typerate, typeamount, typepase, typecase). The page builder keeps the
// lines a slot holds. A tax cell left empty (no tax stored) gives no
// value.
namespace returnpages {

// Puts the payee's ids into the entry's columns.
using PayeeIdRule = std::function<void(returns::ColumnValues& entry, const QString& vatId, const QString& cardId)>;

std::vector<returns::AttachmentEntry> Entries(const forms::FlexGrid& grid, const PayeeIdRule& payeeIds);

}  // namespace returnpages
