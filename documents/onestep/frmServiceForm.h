#pragma once

#include "documents/onestep/OneStepSalesForm.h"

// The one-step sale of services: the goods screen with the quotation
// import first in its tab order and its reference boxes left-aligned.
class frmServiceForm : public OneStepSalesForm {
public:
    frmServiceForm();
};
