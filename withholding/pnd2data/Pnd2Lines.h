#pragma once

#include "withholding/returns/LineEntryLineData.h"

#include <QString>

#include <vector>

// The lines of the PND2 and PND2K returns: payments to individual payees
// with an income type, a rate, the income, the tax, a condition and a bank
// account. PND2 is monthly and carries a pay date; PND2K is yearly, files
// the types 2 to 5 only and carries the payee's address.
namespace pnd2lines {

// The PND2 grid's fourteen columns.
enum Column {
    ColSelect = 0,  // a sliver; the lines carry no mark
    ColType = 1,
    ColName = 2,
    ColPayDate = 3,
    ColRate = 4,
    ColIncome = 5,
    ColTax = 6,
    ColCondition = 7,
    ColBank = 8,
    ColReturnId = 9,
    ColPayeeNo = 10,
    ColCardId = 11,
    ColVatId = 12,
    ColLineId = 13,
    ColumnCount = 14,
};

// The PND2K grid's fifteen columns (the last is never written).
enum KColumn {
    KColSelect = 0,
    KColType = 1,
    KColName = 2,
    KColRate = 3,
    KColIncome = 4,
    KColTax = 5,
    KColCondition = 6,
    KColBank = 7,
    KColReturnId = 8,
    KColPayeeNo = 9,
    KColCardId = 10,
    KColVatId = 11,
    KColLineId = 12,
    KColAddress = 13,
    KColumnCount = 15,
};

// "ประเภท 1" to "ประเภท 5": code n at position n - 1.
const std::vector<QString>& IncomeTypes();
// The same with type 1 left out (an empty text), as PND2K files them.
const std::vector<QString>& AnnualIncomeTypes();
// "หักภาษี ณ ที่จ่าย", "ออกให้ตลอดไป", "ออกให้ครั้งเดียว": code n at position n - 1.
const std::vector<QString>& Conditions();

// Everything the line rules read of a PND2 return, and of a PND2K return.
const lineentry::LineEntryLineData& MonthlyData();
const lineentry::LineEntryLineData& AnnualData();

}  // namespace pnd2lines
