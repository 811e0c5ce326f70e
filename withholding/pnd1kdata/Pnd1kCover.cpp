/*
 * Names the two reports of the PND1K print and gathers what fills them: the cover table, the
 * annual header columns and the page source. printFill() goes through printSource(), so a window
 * that opens its own viewers works from the same description as the shared opener. Each
 * description is a function-local static, built at its first use.
 */
#include "withholding/pnd1kdata/Pnd1kCover.h"

#include "withholding/pnd1kdata/Pnd1kPages.h"
#include "withholding/returns/LineReturnCover.h"

using returns::CoverTable;

namespace pnd1k {

const returns::PrintPlan& printPlan()
{
    static const returns::PrintPlan plan = {{ReportViewerMember::frmPrintPND1KHead, returns::PrintPart::Cover},
                                            {ReportViewerMember::frmPrintPND1KDetail, returns::PrintPart::Pages}};
    return plan;
}

const lineentry::PrintSource& printSource()
{
    static const lineentry::PrintSource source = {printPlan(), &pnd1kCoverTable(),
                                                  lineentry::headerColumns(lineentry::HeaderKind::Annual),
                                                  &pageSource(),
                                                  [](reports::Report& pages) { lineentry::showPayeeNames(pages, LinesPerPage); }};
    return source;
}

returns::PrintFill printFill(const LineTable& lines, const lineentry::BoxReader& boxes)
{
    // -1 stands where the monthly PND2 print passes the index of its month list; an annual return
    // has no month.
    return lineentry::printFill(printSource(), {lines, boxes, -1});
}

}  // namespace pnd1k

const CoverTable& pnd1kCoverTable()
{
    static const CoverTable table = [] {
        lineentry::CoverShape annual;
        annual.surchargeAndTotal = false;
        annual.totalInWords = lineentry::BoxAllTax;
        annual.monthTick = false;
        annual.revenueOffices = true;
        annual.shortAmountsEmpty = true;
        return lineentry::lineReturnCoverTable(annual);
    }();
    return table;
}
