#pragma once

#include "withholding/returns/LineEntryLineData.h"

// The lines of a PND1K return: the employees' yearly lines, with the pay
// date's column out of sight and never stored, a thirteenth column with
// the employee's address, and the line table PND1K_DETAIL.
namespace pnd1klines {

enum Column {
    ColSelect = 0,  // a sliver; the lines carry no mark
    ColType = 1,
    ColName = 2,
    ColPayDate = 3,  // its heading alone: neither shown, edited nor stored
    ColIncome = 4,
    ColTax = 5,
    ColCondition = 6,
    ColReturnId = 7,
    ColEmployeeNo = 8,
    ColCardId = 9,
    ColVatId = 10,
    ColLineId = 11,
    ColAddress = 12,  // never shown
    ColumnCount = 13,
};

// Everything the line rules read of a PND1K return.
const lineentry::LineEntryLineData& Data();

}  // namespace pnd1klines
