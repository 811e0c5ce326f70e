#pragma once

#include "core/values/Money.h"
#include "socialsecurity/sps110/Sps110Boxes.h"

#include <QString>

class LineTable;

namespace returns {
class FormAmountFit;
}

// What the SPS1-10 form prints of a return's amounts: a line's wage in its
// column of part 2 and the four totals in their boxes of part 1, in whole
// baht beside a satang cell, at the form's smallest size or larger; and
// what the window's own grid cell and boxes show whole.
namespace sps110 {

// The form as the refusals name it.
extern const QString FormName;

// Part 1 and part 2 of the form in the program folder.
returns::FormAmountFit shippedHeadForm();
returns::FormAmountFit shippedLinesForm();

// The object of part 2 that prints a line's wage (every line's is as
// wide), and of the page's wage and contribution sums.
extern const QString LineWageObject;
extern const QString PageWageSumObject;
extern const QString PageContributionSumObject;

// The largest wage a line takes: the grid's wage cell shows it whole.
Money LargestWage();
// The largest total a return takes: the totals' boxes show it whole. A
// page's sums, never more than the return's totals, print whole up to it.
Money LargestTotal();

// The caption of total box 13 to 16 as the window shows it, and the object
// of part 1 that prints its baht.
QString TotalCaption(int box);
QString TotalObject(int box);

// Whether a wage is no larger than LargestWage() and part 2 (`lines`)
// prints it whole.
bool WageFits(const returns::FormAmountFit& lines, const Money& wage);

// Why the wage of line `line` (from 0) cannot be taken: "รายการที่ n
// (name): ..." naming the wage; empty when it is no amount (the totals
// tell that), or when it is no larger than LargestWage() and part 2 prints
// it whole.
QString OversizedWageRefusal(const returns::FormAmountFit& lines, const LineTable& grid, int line);

// The first of the totals (boxes 13 to 16, as `box` reads them) that is
// larger than LargestTotal() or that part 1 cannot print whole, refused
// naming its box; empty when all four print.
QString OversizedTotalRefusal(const returns::FormAmountFit& head, const BoxReader& box);

}  // namespace sps110
