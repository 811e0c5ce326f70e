#pragma once

#include "vat/registers/VatRegisterWindow.h"

// The purchase VAT register.
class frmVatBuy : public VatRegisterWindow {
public:
    frmVatBuy();
};
