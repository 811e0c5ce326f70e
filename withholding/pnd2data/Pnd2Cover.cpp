/*
 * Assembles what printing each return needs: the cover's table, the plan of viewers, and a
 * PrintSource tying these to the header columns, the page source and the payee-name step. Each
 * public function keeps one static entry per form and picks it through indexOf(), so the arrays
 * must list the monthly form first and the yearly one second. printSource() calls the other two,
 * so their tables are built before its own is complete.
 */
#include "withholding/pnd2data/Pnd2Cover.h"

#include "withholding/returns/LineReturnHeader.h"

using returns::CoverTable;

namespace pnd2 {

namespace {

bool isMonthly(Pnd2Form form)
{
    return form == Pnd2Form::PND2;
}

lineentry::CoverShape shapeOf(Pnd2Form form)
{
    // The shared shape's defaults describe the monthly cover; only the yearly one departs from
    // them.
    if (isMonthly(form))
        return {};
    lineentry::CoverShape annual;
    annual.firstType = 2;
    annual.surchargeAndTotal = false;
    annual.totalInWords = lineentry::BoxAllTax;
    annual.monthTick = false;
    annual.approvalLetter = false;
    annual.revenueOffices = true;
    return annual;
}

size_t indexOf(Pnd2Form form)
{
    return isMonthly(form) ? 0 : 1;
}

// Each attachment page's payees under "ชื่อ" and "ชื่อสกุล".
std::function<void(reports::Report&)> payeeNames(Pnd2Form form)
{
    // Captures the form by value, as the step runs after this function has returned.
    return [form](reports::Report& pages) { lineentry::showPayeeNames(pages, linesPerPage(form)); };
}

}  // namespace

const CoverTable& coverTable(Pnd2Form form)
{
    static const CoverTable tables[] = {lineentry::lineReturnCoverTable(shapeOf(Pnd2Form::PND2)),
                                        lineentry::lineReturnCoverTable(shapeOf(Pnd2Form::PND2K))};
    return tables[indexOf(form)];
}

const returns::PrintPlan& printPlan(Pnd2Form form)
{
    static const returns::PrintPlan plans[] = {
        {{ReportViewerMember::frmPrintPND2Head, returns::PrintPart::Cover},
         {ReportViewerMember::frmPrintPND2Detail, returns::PrintPart::Pages}},
        {{ReportViewerMember::frmPrintPND2KHead, returns::PrintPart::Cover},
         {ReportViewerMember::frmPrintPND2KDetail, returns::PrintPart::Pages}},
    };
    return plans[indexOf(form)];
}

const lineentry::PrintSource& printSource(Pnd2Form form)
{
    // The addresses point at static tables, so they stay valid while the program runs.
    static const lineentry::PrintSource sources[] = {
        {printPlan(Pnd2Form::PND2), &coverTable(Pnd2Form::PND2),
         lineentry::headerColumns(lineentry::HeaderKind::Monthly),
         &pageSource(Pnd2Form::PND2), payeeNames(Pnd2Form::PND2)},
        {printPlan(Pnd2Form::PND2K), &coverTable(Pnd2Form::PND2K),
         lineentry::headerColumns(lineentry::HeaderKind::Annual),
         &pageSource(Pnd2Form::PND2K), payeeNames(Pnd2Form::PND2K)},
    };
    return sources[indexOf(form)];
}

}  // namespace pnd2
