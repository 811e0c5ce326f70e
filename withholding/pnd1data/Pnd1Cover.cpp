/*
 * Supplies what the shared print code needs for a PND1 return. printSource gathers the print plan,
 * cover table, monthly header columns and page source into one object. Each is a function-local
 * static, built on the first call and returned by reference afterwards.
 */
#include "withholding/pnd1data/Pnd1Cover.h"

#include "withholding/pnd1data/Pnd1Pages.h"
#include "withholding/returns/LineReturnHeader.h"

using returns::CoverTable;

namespace pnd1 {

const returns::PrintPlan& printPlan()
{
    static const returns::PrintPlan plan = {{ReportViewerMember::frmPrintPND1Head, returns::PrintPart::Cover},
                                            {ReportViewerMember::frmPrintPND1Detail, returns::PrintPart::Pages}};
    return plan;
}

const lineentry::PrintSource& printSource()
{
    // The cover table and page source are kept as pointers, valid because both functions return
    // references to statics.
    static const lineentry::PrintSource source = {printPlan(), &pnd1CoverTable(),
                                                  lineentry::headerColumns(lineentry::HeaderKind::Monthly),
                                                  &pageSource(),
                                                  [](reports::Report& pages) { lineentry::showPayeeNames(pages, LinesPerPage); }};
    return source;
}

}  // namespace pnd1

const CoverTable& pnd1CoverTable()
{
    // Every row of the line-entry cover: all five income types, the
    // surcharge, the month and the approval letter.
    static const CoverTable table = lineentry::lineReturnCoverTable({});
    return table;
}
