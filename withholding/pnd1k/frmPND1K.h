#pragma once

#include "withholding/returns/LineEntryReturnEditor.h"

// The annual PND1K return: for one tax year, one line per employee, income
// type and condition with the year's income and tax, typed in, taken from
// the employees or summed from the year's monthly PND1 returns.
class frmPND1K : public LineEntryReturnEditor {
public:
    // Boxes of the record (the PND1K columns in the record source's order).
    enum Box : int {
        BoxAreaOffice = 0,
        BoxYear = 1,
        BoxWithholder = 2,
        BoxNormalFiling = 3,
        BoxAdditionalFiling = 4,
        BoxAdditionalNumber = 5,
        BoxPaper = 6,
        BoxMedia = 7,
        BoxMediaQuantity = 8,
        BoxMediaReceipt = 9,
        BoxBookNumber = 10,
        BoxBookDate = 11,
        BoxPayName = 12,
        BoxPayPosition = 13,
        BoxPrintDate = 14,
        BoxFirstTypeTotal = 15,  // 15..29: count, income, tax of types 1..5
        BoxAllCount = 30,
        BoxAllIncome = 31,
        BoxAllTax = 32,
        BoxSurcharge = 33,   // kept in the record, not shown
        BoxGrandTotal = 34,  // kept in the record, not shown
        BoxFirstAddressPart = 35,  // 35..46: building .. phone
        BoxVatId = 47,
        BoxBranch = 48,
        BoxId = 49,
        BoxAddress = 50,
        BoxProvinceOffice = 51,
        BoxCount = 52,
    };

    frmPND1K();
};
