#pragma once

#include "core/printing/PrintPreviewWindow.h"

// The print window of the purchase order.
class frmPrintPurchaseOrder : public PrintPreviewWindow {
public:
    frmPrintPurchaseOrder();
};
