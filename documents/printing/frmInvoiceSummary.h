#pragma once

#include "core/printing/PeriodSummaryWindow.h"

// The invoices of a month or a year with the receipts issued for them.
class frmInvoiceSummary : public PeriodSummaryWindow {
public:
    frmInvoiceSummary();
};
