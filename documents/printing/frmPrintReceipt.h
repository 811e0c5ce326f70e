#pragma once

#include "documents/printing/DocumentPrintWindow.h"

// The print window of the receipt.
class frmPrintReceipt : public DocumentPrintWindow {
public:
    frmPrintReceipt();
};
