#pragma once

#include "documents/printing/DocumentPrintWindow.h"

// The print window of the delivery note.
class frmPrintDeliveryOrder : public DocumentPrintWindow {
public:
    frmPrintDeliveryOrder();
};
