#pragma once

#include "withholding/pnd1/Pnd1Pages.h"
#include "withholding/returns/LineEntryPages.h"

// The PND1K attachment pages: the monthly return's pages (pnd1) with seven
// lines a page and, in each slot, the employee's address (address1 ..
// address7, 200 characters, from grid column pnd1klines::ColAddress) where
// the monthly slot has the pay date: 90 columns. Built by
// lineentry::createPages and lineentry::createRecordset with pageSource().
namespace pnd1k {

inline constexpr int LinesPerPage = 7;

const lineentry::PageSource& pageSource();

}  // namespace pnd1k
