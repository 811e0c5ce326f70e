#pragma once

#include "withholding/pnd2data/Pnd2Boxes.h"
#include "withholding/returnwindows/LineEntryReturnEditor.h"

// The yearly PND2K return: the year's payments to individuals of the
// income types 2 to 5, one line per payee and type.
class frmPND2K : public LineEntryReturnEditor, public Pnd2Boxes {
public:
    static constexpr int BoxCount = BoxAnnualCount;
    frmPND2K();
};
