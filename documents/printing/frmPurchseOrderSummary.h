#pragma once

#include "core/printing/PeriodSummaryWindow.h"

// The purchase orders of a month or a year, of one supplier or all, in
// date and number order.
class frmPurchseOrderSummary : public PeriodSummaryWindow {
public:
    frmPurchseOrderSummary();
};
