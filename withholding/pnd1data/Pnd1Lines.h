#pragma once

#include "withholding/returns/LineEntryLineData.h"
#include "withholding/returns/LineReturnHeader.h"

#include <QString>

#include <vector>

// The lines of a PND1 return: the grid's twelve columns, the five income
// types and three withholding conditions with their codes, the legend
// below the grid, the line table PND1_DETAIL and the employees new lines
// come from. The totals go to the header's boxes (lineentry::ReturnBox).
namespace pnd1lines {

enum Column {
    ColSelect = 0,  // a sliver; the lines carry no mark
    ColType = 1,
    ColName = 2,
    ColPayDate = 3,
    ColIncome = 4,
    ColTax = 5,
    ColCondition = 6,
    ColReturnId = 7,
    ColEmployeeNo = 8,
    ColCardId = 9,
    ColVatId = 10,
    ColLineId = 11,
    ColumnCount = 12,
};

// "ประเภท 1" to "ประเภท 5": code n at position n - 1.
const std::vector<QString>& IncomeTypes();
// "หักภาษี ณ ที่จ่าย", "ออกให้ตลอดไป", "ออกให้ครั้งเดียว": code n at position n - 1.
const std::vector<QString>& Conditions();
// The captions of the legend below the grid, type 1 first, as they stand
// (their runs of blanks break the lines of the legend's boxes).
const std::vector<QString>& LegendCaptions();

// The grid's columns as declared.
std::vector<LineColumn> Columns();

// Everything the line rules read of a PND1 return.
const lineentry::LineEntryLineData& Data();

}  // namespace pnd1lines
