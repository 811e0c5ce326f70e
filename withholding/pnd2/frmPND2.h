#pragma once

#include "withholding/pnd2data/Pnd2Boxes.h"
#include "withholding/returnwindows/LineEntryReturnEditor.h"

// The monthly PND2 return: tax withheld from payments to individuals under
// sections 40(3) and 40(4), one line per payee, income type, rate and bank
// account. Its boxes, BoxCount included, are PND1's.
class frmPND2 : public LineEntryReturnEditor, public Pnd2Boxes {
public:
    frmPND2();
};
