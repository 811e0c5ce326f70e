/*
 * Describes the attachment pages: which grid column feeds each field of a slot, with seven slots
 * to a page and the income type column given apart from them. The pay date has no slot; the
 * address has one.
 */
#include "withholding/pnd1kdata/Pnd1kPages.h"

#include "withholding/pnd1kdata/Pnd1kLines.h"
#include "withholding/returns/LineEntryPageSlots.h"
#include "withholding/returns/LineEntryValues.h"

namespace pnd1k {

const lineentry::PageSource& pageSource()
{
    using namespace lineentry;
    using namespace pnd1klines;
    static const PageSource source = pageSourceOf(LinesPerPage, ColType,
                                                  {nameSlot(ColName), cardIdSlot(ColCardId), vatIdSlot(ColVatId),
                                                   addressSlot(ColAddress, 200), salarySlot(ColIncome),
                                                   employeeSlot(ColTax), caseSlot(ColCondition)},
                                                  ConditionTexts());
    return source;
}

}  // namespace pnd1k
