#pragma once

#include "vat/registers/VatPrintWindow.h"

// The print window of the purchase VAT register.
class frmPrintVatBuy : public VatPrintWindow {
public:
    frmPrintVatBuy();
};
