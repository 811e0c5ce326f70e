#pragma once

#include "core/printing/PeriodSummaryWindow.h"

// The receipts of a month or a year with the invoices they were issued for.
class frmReceiptSummary : public PeriodSummaryWindow {
public:
    frmReceiptSummary();
};
