#pragma once

#include "vat/registers/VatRegisterWindow.h"

// The sales VAT register.
class frmVatsale : public VatRegisterWindow {
public:
    frmVatsale();
};
