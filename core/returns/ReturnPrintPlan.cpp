#include "core/returns/ReturnPrintPlan.h"

#include "platform/forms/FormRegistry.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"

namespace returns {

std::vector<PrintStepOf> PrintSteps(const PrintPlan& plan)
{
    std::vector<PrintStepOf> steps;
    for (int i = 0; i < int(plan.size()); ++i) {
        const PrintPart part = plan[size_t(i)].part;
        steps.push_back({i, PrintStep::Open});
        if (part != PrintPart::Pages)
            steps.push_back({i, PrintStep::FillCover});
        if (part != PrintPart::Cover) {
            steps.push_back({i, PrintStep::BindPages});
            steps.push_back({i, PrintStep::PreparePages});
        }
    }
    return steps;
}

void bindCheckedPages(reports::Report& report, const std::shared_ptr<ado::Recordset>& rows)
{
    report.SetDataSource(rows);
    const QStringList missing = report.missingFields();
    if (!missing.isEmpty()) {
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("แบบ %1 ใช้ช่องข้อมูลที่ไม่มี: %2")
                                                       .arg(report.layout().source, missing.join(QStringLiteral(", "))));
    }
}

std::vector<ReportViewerWindow*> OpenPrintPlan(const PrintPlan& plan, const PrintFill& fill)
{
    std::vector<ReportViewerWindow*> viewers;
    try {
        for (const PrintStepOf& s : PrintSteps(plan)) {
            switch (s.step) {
            case PrintStep::Open:
                viewers.push_back(&forms::New<ReportViewerWindow>(plan[size_t(s.row)].viewer));
                break;
            case PrintStep::FillCover:
                fill.cover(viewers.back()->Report());
                break;
            case PrintStep::BindPages:
                viewers.back()->rs = fill.pages();
                break;
            case PrintStep::PreparePages:
                if (fill.preparePages)
                    fill.preparePages(viewers.back()->Report());
                break;
            }
        }
    } catch (const vb::Error&) {
        for (auto it = viewers.rbegin(); it != viewers.rend(); ++it)
            forms::Unload(**it);
        throw;
    }
    return viewers;
}

}  // namespace returns
