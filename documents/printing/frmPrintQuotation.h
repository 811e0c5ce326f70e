#pragma once

#include "core/printing/PrintPreviewWindow.h"

// The print window of the quotation: the company's texts trimmed, the
// company's tax id, and the customer's tax-id caption left out for a
// customer with neither tax id nor branch.
class frmPrintQuotation : public PrintPreviewWindow {
public:
    frmPrintQuotation();

protected:
    void setOwnTexts(reports::Report& report, const std::optional<CompanyPrintTexts>& company) override;
};
