/*
 * Drops the shared report recordset, then opens the viewers of the print plan with the fill made
 * from the given source.
 */
#include "socialsecurity/sps110window/Sps110PrintOpen.h"

#include "core/globals/sysGlobal.h"
#include "core/returnwindow/PrintPlanOpener.h"
#include "platform/ado/Recordset.h"

namespace sps110 {

std::vector<ReportViewerWindow*> PrintSPS110(const PrintSource& source)
{
    gReportRecordset.reset();
    return returns::OpenPrintPlan(sps110PrintPlan(), printFill(source));
}

}  // namespace sps110
