#pragma once

#include "core/values/Money.h"
#include "socialsecurity/sps110/Sps110Boxes.h"

class LineTable;

namespace returns {
class FormAmountFit;
}

namespace sps110 {

// The four totals of a return: the wages and contributions of its ticked
// lines, the employer's share and the sum remitted.
struct ContributionTotals {
    Money wages;
    Money contributions;
    Money share;
    Money grand;
};

// The totals of the ticked lines of `grid`:
// 1. the wages (column 3) and contributions (column 4) of the lines whose
//    tick cell is the ticked mark, each the amount its cell holds;
// 2. the employer's share, taken from the contributions, not the wages:
//    ContributionRounding of contributions x employer rate / insured rate
//    (the contributions' base at the insured rate, then the employer's
//    rate of it), in whole baht;
// 3. the grand total, share plus contributions.
// Raises vb::Error 13 with a Thai description naming what it cannot use: a
// ticked line without a wage or contribution, or with one stored as a text
// that is no amount (named with the line, the column's caption and the
// text; never counted as nought), or with a wage the form cannot print
// (OversizedWageRefusal), an insured rate that is
// empty, no number or not above 0, an employer rate that is empty, no
// number or below 0.
ContributionTotals computeContributionTotals(const LineTable& grid, const QString& insuredRate,
                                             const QString& employerRate);

// Why line `line` of `grid` (from 0) cannot be counted as ticked (the
// description computeContributionTotals raises for it: no wage or
// contribution, one that is no number or below 0, a wage the form cannot
// print); empty when it can.
QString tickRefusal(const LineTable& grid, int line);
// The same, the wage measured by part 2 of the form as `lines` holds it
// (a window asking of many lines opens the form once).
QString tickRefusal(const LineTable& grid, int line, const returns::FormAmountFit& lines);

// Recomputes boxes 13 to 16 from the ticked lines, with the rates of boxes
// 26 and 27, each written "#,##0.00". All four are written only once every
// value is computed: a recomputation that fails raises and writes nothing.
// The window calls it only while it takes entries.
void CalcContributionTotals(const LineTable& grid, const BoxReader& box, const BoxWriter& write);

// Boxes 13 to 16 receive "0.00".
void ClearTotals(const BoxWriter& write);

}  // namespace sps110
