/*
 * Builds the PND1 editor by handing pnd1::Members() to the shared LineEntryReturnEditor.
 */
#include "withholding/pnd1/frmPND1.h"

#include "withholding/pnd1/Pnd1Members.h"

frmPND1::frmPND1() : LineEntryReturnEditor(pnd1::Members()) {}
