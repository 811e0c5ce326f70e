/*
 * Flattens a print plan into an ordered list of steps, and binds a report to its rows while
 * checking the fields its layout needs.
 */
#include "core/returns/ReturnPrintPlan.h"

#include "platform/reports/Report.h"
#include "platform/vb/Error.h"

namespace returns {

std::vector<PrintStepOf> PrintSteps(const PrintPlan& plan)
{
    std::vector<PrintStepOf> steps;
    for (int i = 0; i < int(plan.size()); ++i) {
        const PrintPart part = plan[size_t(i)].part;
        steps.push_back({i, PrintStep::Open});
        // Cover then Pages gives Open 0, FillCover 0, Open 1, BindPages 1, PreparePages 1.
        // CoverAndPages passes both tests and gets four steps on one row.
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
    // Asked after the rows are set; the missing names are joined into one message, so a layout
    // with several gaps is told at once.
    const QStringList missing = report.missingFields();
    if (!missing.isEmpty()) {
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("แบบ %1 ใช้ช่องข้อมูลที่ไม่มี: %2")
                                                       .arg(report.layout().source, missing.join(QStringLiteral(", "))));
    }
}

}  // namespace returns
