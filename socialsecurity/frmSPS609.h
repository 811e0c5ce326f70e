#pragma once

#include "socialsecurity/SocialSecurityForm.h"

// The SPS6-09 notice of the end of insured status: the family's header
// over SPS609. Its lines come with their own grid.
class frmSPS609 : public SocialSecurityForm {
public:
    frmSPS609();
    qint16 CountTickedRows() const override { return 0; }
    void printReturn() override {}
};
