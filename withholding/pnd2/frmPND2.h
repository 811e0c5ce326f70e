#pragma once

#include "withholding/pnd2/Pnd2Boxes.h"
#include "withholding/returns/LineEntryReturnEditor.h"

// The monthly PND2 return: tax withheld from payments to individuals under
// sections 40(3) and 40(4), one line per payee, income type, rate and bank
// account.
class frmPND2 : public LineEntryReturnEditor, public Pnd2Boxes {
public:
    static constexpr int BoxCount = 51;
    frmPND2();
};
