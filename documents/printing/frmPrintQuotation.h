#pragma once

#include "core/printing/PrintPreviewWindow.h"

// The print window of the quotation.
class frmPrintQuotation : public PrintPreviewWindow {
public:
    frmPrintQuotation();
};
