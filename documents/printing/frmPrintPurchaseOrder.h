#pragma once

#include "core/printing/PrintPreviewWindow.h"

// The print window of the purchase order: each copy captioned at its head
// as the invoice's copies are, its item rows as ShowItemRows lays them.
class frmPrintPurchaseOrder : public PrintPreviewWindow {
public:
    frmPrintPurchaseOrder();

protected:
    void formatLogoSection(reports::Report& report) override;
    void setOwnTexts(reports::Report& report, const std::optional<CompanyPrintTexts>& company) override;
};
