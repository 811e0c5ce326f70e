#pragma once

#include "core/printing/PeriodSummaryWindow.h"

// The cheques of a month or a year, each with the name of its template's
// bank; a cheque whose template is gone is left out.
class frmPrintChequeSummary : public PeriodSummaryWindow {
public:
    frmPrintChequeSummary();
};
