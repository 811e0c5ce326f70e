/*
 * Maps the lines of both returns to attachment page slots for the shared page builder.
 * pnd2Source() and pnd2kSource() each list the slots with their grid columns, pageSource() keeps
 * the two results, and createPages and createRecordset run the shared build on the chosen one.
 */
#include "withholding/pnd2data/Pnd2Pages.h"

#include "withholding/returns/LineEntryPageSlots.h"

namespace pnd2 {

namespace {

lineentry::PageSource pnd2Source()
{
    using namespace lineentry;
    using namespace pnd2lines;
    // The rate slot takes the cell's text; the yearly form treats it as a rate instead.
    return pageSourceOf(linesPerPage(Pnd2Form::PND2), ColType,
                        {nameSlot(ColName), cardIdSlot(ColCardId), vatIdSlot(ColVatId), dateSlot(ColPayDate),
                         salarySlot(ColIncome), employeeSlot(ColTax), caseSlot(ColCondition),
                         rateSlot(ColRate, SlotValue::Text), bankbookSlot(ColBank)},
                        Conditions());
}

lineentry::PageSource pnd2kSource()
{
    using namespace lineentry;
    using namespace pnd2lines;
    return pageSourceOf(linesPerPage(Pnd2Form::PND2K), KColType,
                        {nameSlot(KColName), cardIdSlot(KColCardId), vatIdSlot(KColVatId),
                         rateSlot(KColRate, SlotValue::Rate), addressSlot(KColAddress, 255), salarySlot(KColIncome),
                         employeeSlot(KColTax), caseSlot(KColCondition), bankbookSlot(KColBank)},
                        Conditions());
}

}  // namespace

int linesPerPage(Pnd2Form form)
{
    return form == Pnd2Form::PND2 ? 7 : 5;
}

const lineentry::PageSource& pageSource(Pnd2Form form)
{
    static const lineentry::PageSource sources[] = {pnd2Source(), pnd2kSource()};
    // Index 0 is PND2 and 1 is PND2K, as the array lists them; both are built on the first call,
    // whichever form is asked for.
    return sources[form == Pnd2Form::PND2 ? 0 : 1];
}

lineentry::LinePages createPages(Pnd2Form form, const LineTable& lines)
{
    return lineentry::createPages(lines, pageSource(form));
}

lineentry::PageBuild createRecordset(Pnd2Form form, const LineTable& lines, const lineentry::BoxReader& boxes)
{
    return lineentry::createRecordset(lines, boxes, pageSource(form));
}

}  // namespace pnd2
