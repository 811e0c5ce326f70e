/*
 * Builds the PND3 window by passing its description to the shared editor.
 */
#include "withholding/pnd3/frmPND3.h"

#include "withholding/pnd3data/Pnd3Members.h"

frmPND3::frmPND3() : CertificateReturnEditor(pnd3::Members()) {}
