#pragma once

#include "core/returns/ReturnPeriod.h"
#include "core/returns/ReturnPrintPlan.h"
#include "core/returns/ReturnWithholder.h"

#include <QString>

namespace returns {

// What a return window states of itself for the base.
struct ReturnWindowData {
    PeriodRule period;
    // The caption above the lines: "%1" the month's name, "%2" the year.
    QString periodCaption;
    PrintPlan printPlan;
    ReturnBoxes boxes;
};

}  // namespace returns
