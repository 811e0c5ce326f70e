/*
 * Builds the window wholly from what pnd1k::Members() states, adding nothing itself.
 */
#include "withholding/pnd1k/frmPND1K.h"

#include "withholding/pnd1k/Pnd1kMembers.h"

frmPND1K::frmPND1K() : LineEntryReturnEditor(pnd1k::Members()) {}
