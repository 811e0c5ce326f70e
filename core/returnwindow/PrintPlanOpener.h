#pragma once

#include "core/printing/ReportViewerWindow.h"
#include "core/returns/ReturnPrintPlan.h"

#include <vector>

namespace returns {

// Opens and fills every viewer of the plan, ready to be shown in order.
// A step that raises unloads the viewers opened so far and raises again.
std::vector<ReportViewerWindow*> OpenPrintPlan(const PrintPlan& plan, const PrintFill& fill);

}  // namespace returns
