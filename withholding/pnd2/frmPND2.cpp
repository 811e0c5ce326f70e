/*
 * Passes the monthly return's members to the shared editor base.
 */
#include "withholding/pnd2/frmPND2.h"

#include "withholding/pnd2/Pnd2Members.h"

frmPND2::frmPND2() : LineEntryReturnEditor(pnd2::MonthlyMembers()) {}
