#pragma once

#include "withholding/returnwindows/LineEntryReturnEditor.h"
#include "withholding/returns/LineReturnHeader.h"

// The monthly PND1 return: tax withheld from salaries and other employment
// income, one line per employee and income type.
class frmPND1 : public LineEntryReturnEditor {
public:
    // Boxes of the record: the line-entry header's.
    using enum lineentry::ReturnBox;

    frmPND1();
};
