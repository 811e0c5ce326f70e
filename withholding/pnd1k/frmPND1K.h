#pragma once

#include "withholding/returnwindows/LineEntryReturnEditor.h"
#include "withholding/returns/LineReturnHeader.h"

// The annual PND1K return: for one tax year, one line per employee, income
// type and condition with the year's income and tax, typed in, taken from
// the employees or summed from the year's monthly PND1 returns.
class frmPND1K : public LineEntryReturnEditor {
public:
    // Boxes of the record: the line-entry header's, the area revenue
    // office where PND1 holds the month and the provincial office after
    // the address. The surcharge and the grand total are kept in the
    // record, not shown.
    using enum lineentry::ReturnBox;

    frmPND1K();
};
