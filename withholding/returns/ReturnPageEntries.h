#pragma once

#include "core/lines/LineTable.h"
#include "core/lines/TickSelection.h"
#include "core/returns/AttachmentPageRecordset.h"

#include <functional>
#include <vector>

// The entries of a return's attachment pages from its certificate lines
// (the grid's table and its ticks): one entry per slot the ticked
// certificates fill in the grid's order (certgrid::CertificateSlots: a
// certificate of more than `linesPerSlot` income lines fills as many slots
// as its lines need), each with the payee's name (pthname), address
// (pthaddr) and ids (by the return's rule), and one line per income row of
// the slot (typedate, typedetail, typerate, typeamount, typepase,
// typecase). A tax cell left empty (no tax stored) gives no value.
namespace returnpages {

// Puts the payee's ids into the entry's columns.
using PayeeIdRule = std::function<void(returns::ColumnValues& entry, const QString& vatId, const QString& cardId)>;

std::vector<returns::AttachmentEntry> Entries(const LineTable& grid, const TickSelection& ticks,
                                             const PayeeIdRule& payeeIds, int linesPerSlot);

}  // namespace returnpages
