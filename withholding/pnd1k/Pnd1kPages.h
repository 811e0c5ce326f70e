#pragma once

#include "withholding/pnd1/Pnd1Pages.h"
#include "withholding/returns/LineEntryPages.h"

// The PND1K attachment pages: the monthly return's pages (pnd1) with seven
// lines a page and, in each slot, the employee's address (address1 ..
// address7, 200 characters, from grid column 12) where the monthly slot
// has the pay date: 90 columns. Built by lineentry::createPages and
// lineentry::createRecordset with pageSource().
namespace pnd1k {

inline constexpr int LinesPerPage = 7;

// The annual grid has the monthly grid's columns (pnd1::GridColumn; the
// pay date kept at width 0, neither stored nor printed) and the address.
inline constexpr int ColAddress = 12;
inline constexpr int GridColumnCount = 13;

const lineentry::PageSource& pageSource();

}  // namespace pnd1k
