/*
 * Builds the PND53 window by passing its description to the shared editor.
 */
#include "withholding/pnd53/frmPND53.h"

#include "withholding/pnd53data/Pnd53Members.h"

frmPND53::frmPND53() : CertificateReturnEditor(pnd53::Members()) {}
