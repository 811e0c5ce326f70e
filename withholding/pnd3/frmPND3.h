#pragma once

#include "withholding/pnd3data/Pnd3Pages.h"  // Pnd3PayeeIds
#include "withholding/returnwindows/CertificateReturnEditor.h"

// The monthly PND3 return: tax withheld from payments to natural persons,
// filed from the certificates flagged P3.
class frmPND3 : public CertificateReturnEditor {
public:
    frmPND3();
};
