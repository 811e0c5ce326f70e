#include "socialsecurity/twinwindows/TwinPrintOpen.h"

#include "core/globals/sysGlobal.h"
#include "core/returnwindow/PrintPlanOpener.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"

namespace twinprint {

ReportViewerWindow* PrintTwin(const TwinPrintForm& form, const PrintSource& source)
{
    gReportRecordset.reset();
    returns::PrintFill fill;
    const BoxReader box = source.box;
    fill.cover = [box](reports::Report& report) {
        // Every object is asked for first: a layout lacking one stops the
        // print naming it, also when its box is empty and it would not be set.
        for (const returns::CoverEntry& entry : twinCoverTable())
            report.text(entry.object);
        returns::fillCover(report, twinCoverTable(), [&box](const QString& name) { return coverValue(box, name); });
    };
    auto rows = std::make_shared<std::shared_ptr<ado::Recordset>>();
    fill.pages = [&form, &source, rows] {
        *rows = createRecordset(form, source);
        return *rows;
    };
    fill.preparePages = [rows](reports::Report& report) { returns::bindCheckedPages(report, *rows); };
    const returns::PrintPlan plan = {{form.viewer, returns::PrintPart::CoverAndPages}};
    return returns::OpenPrintPlan(plan, fill).front();
}

ReportViewerWindow* PrintSPS1031(const PrintSource& source)
{
    return PrintTwin(sps1031PrintForm(), source);
}

ReportViewerWindow* PrintSPS609(const PrintSource& source)
{
    return PrintTwin(sps609PrintForm(), source);
}

}  // namespace twinprint
