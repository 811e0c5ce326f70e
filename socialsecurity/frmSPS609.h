#pragma once

#include "socialsecurity/TwinLinesForm.h"

// The SPS6-09 notice of the end of insured status: the family's header
// over SPS609. Its lines give each person's end date and one of six
// reasons.
class frmSPS609 : public TwinLinesForm {
public:
    frmSPS609();
    void printReturn() override {}
};
