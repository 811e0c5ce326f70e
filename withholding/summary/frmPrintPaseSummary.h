#pragma once

#include "core/printing/PeriodSummaryWindow.h"

// What the company remitted in one month on its PND1, PND2, PND3 and PND53
// returns: one line a form that has saved returns in that month, with the
// sums of their income paid, tax withheld, surcharge and total remitted.
class frmPrintPaseSummary : public PeriodSummaryWindow {
public:
    frmPrintPaseSummary();
};
