#pragma once

#include "socialsecurity/twinwindows/TwinLinesForm.h"

// The SPS6-09 notice of the end of insured status: the family's header
// over SPS609. Its lines give each person's end date and one of six
// reasons.
class frmSPS609 : public TwinLinesForm {
public:
    frmSPS609();
    // The form in a new viewer; a layout, object or filing date the print
    // cannot use stops it with its reason and leaves no viewer.
    void PrintSPS609();
    void printReturn() override { PrintSPS609(); }
};
