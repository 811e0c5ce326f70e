#pragma once

#include "withholding/returnwindows/CertificateReturnEditor.h"

// The monthly PND53 return: tax withheld from payments to juristic
// persons, filed from the certificates flagged P53. It prints cover and
// attachment pages in one report.
class frmPND53 : public CertificateReturnEditor {
public:
    frmPND53();
};
