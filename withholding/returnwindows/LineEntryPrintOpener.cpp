/*
 * Builds the plan's fill from the input first, so an error there opens no viewer.
 */
#include "withholding/returnwindows/LineEntryPrintOpener.h"

#include "core/returnwindow/PrintPlanOpener.h"

namespace lineentry {

std::vector<ReportViewerWindow*> openPrint(const PrintSource& print, const PrintInput& input)
{
    return returns::OpenPrintPlan(print.plan, printFill(print, input));
}

}  // namespace lineentry
