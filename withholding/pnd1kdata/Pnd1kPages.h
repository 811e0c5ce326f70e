#pragma once

#include "withholding/returns/LineEntryPages.h"

// The PND1K attachment pages: seven lines a page, one income type a page;
// in each slot the employee's name, card id, tax id, address (200
// characters, from grid column pnd1klines::ColAddress), salary, tax and
// condition: 90 columns. Built by lineentry::createPages and
// lineentry::createRecordset with pageSource().
namespace pnd1k {

inline constexpr int LinesPerPage = 7;

const lineentry::PageSource& pageSource();

}  // namespace pnd1k
