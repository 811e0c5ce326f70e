#pragma once

#include "documents/printing/DocumentPrintWindow.h"

// The print window of the invoice.
class frmPrintInvoice : public DocumentPrintWindow {
public:
    frmPrintInvoice();
};
