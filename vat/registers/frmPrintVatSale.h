#pragma once

#include "vat/registers/VatPrintWindow.h"

// The print window of the sales VAT register.
class frmPrintVatSale : public VatPrintWindow {
public:
    frmPrintVatSale();
};
