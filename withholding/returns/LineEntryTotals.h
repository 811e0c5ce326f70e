#pragma once

#include "core/values/Money.h"
#include "withholding/returns/LineEntryLineData.h"

#include <QString>

#include <optional>

#include <vector>

class LineTable;

namespace lineentry {

// The header boxes of a return as the line rules reach them: by number,
// as text. The window passes its boxes; a test passes a map.
class BoxAccess {
public:
    virtual ~BoxAccess() = default;
    virtual QString boxText(int box) const = 0;
    virtual void setBoxText(int box, const QString& text) = 0;
};

struct TypeSum {
    int count = 0;
    Money income;
    Money tax;
};

struct LineSums {
    std::vector<TypeSum> types;  // type 1 first
    TypeSum overall;
};

// The income type of line `line`: its code, when it is one the return
// files; none for an empty type, a code the return does not file and a
// stored type that is no code (such a line is on no total and no page).
std::optional<int> FiledType(const LineEntryLineData& data, const LineTable& lines, int line);

// Count, income and tax per income type and overall, over every line of
// the table with a filed type. An empty amount counts as 0.00 (a payee
// without a monthly tax on file); a stored one that is no amount raises a
// type mismatch naming the line (LineTable::amount), never counts as 0.00.
LineSums SumLines(const LineEntryLineData& data, const LineTable& lines);

// The sums into the totals boxes, counts "#,##0", amounts "#,##0.00"; the
// grand total is the overall tax plus the surcharge box as the shown total
// counts it (SurchargeOfShownTotal: an empty box adds 0), and keeps its text
// while the surcharge is no amount. The surcharge box is never
// written. Runs whenever it is called: the window calls it only while a
// return is added or edited.
void ComputeTotals(const LineEntryLineData& data, const LineTable& lines, BoxAccess& boxes);

// A new return's totals: "0" into the counts, "0.00" into the amounts, the
// surcharge and the grand total.
void ClearTotals(const LineEntryLineData& data, BoxAccess& boxes);

}  // namespace lineentry
