#pragma once

#include "withholding/returns/LineEntryLineData.h"

// The lines of a PND1K return: the PND1 lines with the pay date out of
// sight and never stored, a thirteenth column with the employee's address,
// and the line table PND1K_DETAIL.
namespace pnd1klines {

// The PND1 columns 0..11 keep their numbers.
constexpr int ColAddress = 12;
constexpr int ColumnCount = 13;

// Everything the line rules read of a PND1K return.
const lineentry::LineEntryLineData& Data();

}  // namespace pnd1klines
