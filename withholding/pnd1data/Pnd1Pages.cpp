/*
 * Binds the shared page builder to the PND1 grid. pageSource maps grid columns to the slots of a
 * page, and createPages and createRecordset pass that one mapping on with the caller's lines.
 */
#include "withholding/pnd1data/Pnd1Pages.h"

#include "withholding/returns/LineEntryPageSlots.h"

namespace pnd1 {

const lineentry::PageSource& pageSource()
{
    using namespace lineentry;
    // Slots refer to columns through the pnd1lines enum, so renumbering it carries over here.
    static const PageSource source = pageSourceOf(LinesPerPage, ColType,
                                                  {nameSlot(ColName), cardIdSlot(ColCardId), vatIdSlot(ColVatId),
                                                   dateSlot(ColPayDate), salarySlot(ColIncome), employeeSlot(ColTax),
                                                   caseSlot(ColCondition)},
                                                  pnd1lines::Conditions());
    return source;
}

lineentry::LinePages createPages(const LineTable& lines)
{
    return lineentry::createPages(lines, pageSource());
}

lineentry::PageBuild createRecordset(const LineTable& lines, const lineentry::BoxReader& boxes)
{
    return lineentry::createRecordset(lines, boxes, pageSource());
}

}  // namespace pnd1
