#pragma once

#include "withholding/returns/LineEntryPages.h"

#include <vector>

// The slot columns the attachment pages of the returns with typed lines
// (PND1, PND1K, PND2, PND2K) have in common, each with the grid column it
// takes its cell from. Each return lists its slots, in its own order.
namespace lineentry {

// One column of a page slot and the grid column that fills it.
struct PageSlot {
    returns::PageColumn page;
    SlotField field;
};

PageSlot nameSlot(int gridColumn);                  // name (100)
PageSlot cardIdSlot(int gridColumn);                // cardid (20)
PageSlot vatIdSlot(int gridColumn);                 // vatid (20)
PageSlot dateSlot(int gridColumn);                  // date (20)
PageSlot addressSlot(int gridColumn, int size);     // address
PageSlot salarySlot(int gridColumn);                // salary, an amount
PageSlot employeeSlot(int gridColumn);              // employee, an amount: the tax
PageSlot caseSlot(int gridColumn);                  // case (1), the condition's code
PageSlot rateSlot(int gridColumn, SlotValue value);  // rate (20)
PageSlot bankbookSlot(int gridColumn);              // bankbook (20)

// The pages of `linesPerPage` slots of `pieces`, the income type from grid
// column `typeColumn`, the conditions' codes from `conditions`, and the
// header boxes every page repeats.
PageSource pageSourceOf(int linesPerPage, int typeColumn, const std::vector<PageSlot>& pieces,
                        const std::vector<QString>& conditions);

}  // namespace lineentry
