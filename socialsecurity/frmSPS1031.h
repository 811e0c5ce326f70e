#pragma once

#include "socialsecurity/SocialSecurityForm.h"

// The SPS1-03/1 registration of an employee insured with an earlier
// employer: the family's header over SPS1031; its filing-date button is
// enabled with the boxes. Its lines come with their own grid.
class frmSPS1031 : public SocialSecurityForm {
public:
    frmSPS1031();
    qint16 CountTickedRows() const override { return 0; }
    void printReturn() override {}
};
