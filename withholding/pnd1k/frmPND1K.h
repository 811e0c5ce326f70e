#pragma once

#include "withholding/pnd1/frmPND1.h"
#include "withholding/returns/LineEntryReturnEditor.h"

// The annual PND1K return: for one tax year, one line per employee, income
// type and condition with the year's income and tax, typed in, taken from
// the employees or summed from the year's monthly PND1 returns.
class frmPND1K : public LineEntryReturnEditor {
public:
    // Boxes of the record: PND1's columns in the same order, with the area
    // revenue office where PND1 holds the month and the provincial office
    // after the address. The surcharge and the grand total are kept in the
    // record, not shown.
    using enum frmPND1::Box;
    static constexpr int BoxAreaOffice = frmPND1::BoxMonth;
    static constexpr int BoxProvinceOffice = frmPND1::BoxAddress + 1;
    static constexpr int BoxRecordCount = BoxProvinceOffice + 1;

    frmPND1K();
};
