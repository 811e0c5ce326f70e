#pragma once

#include "socialsecurity/twinwindows/TwinLinesForm.h"

// The SPS1-03/1 registration of an employee insured with an earlier
// employer: the family's header over SPS1031; its filing-date button is
// enabled with the boxes. Its lines name each person's last and other
// workplace and the day they started anew.
class frmSPS1031 : public TwinLinesForm {
public:
    frmSPS1031();
    // The form in a new viewer; a layout, object or filing date the print
    // cannot use stops it with its reason and leaves no viewer.
    void PrintSPS1031();
    void printReturn() override { PrintSPS1031(); }
};
