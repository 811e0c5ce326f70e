/*
 * Passes the yearly return's members to the shared editor base.
 */
#include "withholding/pnd2/frmPND2K.h"

#include "withholding/pnd2/Pnd2kMembers.h"

frmPND2K::frmPND2K() : LineEntryReturnEditor(pnd2::AnnualMembers()) {}
