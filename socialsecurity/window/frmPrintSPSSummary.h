#pragma once

#include "core/printing/PeriodSummaryWindow.h"

// The SPS1-10 returns of a year, or of one month of it, one row a month in
// month order with the month's wages, insured and employer contributions
// and grand total.
class frmPrintSPSSummary : public PeriodSummaryWindow {
public:
    frmPrintSPSSummary();
};
