#pragma once

#include "documents/onestep/OneStepSalesForm.h"

// The one-step sale of goods.
class frmGoodsForm : public OneStepSalesForm {
public:
    frmGoodsForm();
};
