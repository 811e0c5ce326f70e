#pragma once

#include "core/printing/PrintPreviewWindow.h"

// The print window of the withholding-tax certificate (50-bis).
class frmPrintNaTiJai : public PrintPreviewWindow {
public:
    frmPrintNaTiJai();
};
