#pragma once

#include "core/values/Money.h"
#include "withholding/returns/LineEntryLineData.h"

#include <QString>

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

// The type code of a type text: its last character, when that is "1" up
// to the number of types; 0 for any other text.
int TypeCode(const QString& typeText, int typeCount);

// An amount cell read for totals, saves, pages and exports: an empty cell
// (a payee without a monthly tax on file) and a text that is no amount
// read as 0.00.
Money CellAmount(const QString& text);

// Count, income and tax per income type and overall, over every row of the
// table with a known type.
LineSums SumLines(const LineEntryLineData& data, const LineTable& lines);

// The sums into the totals boxes, counts "#,##0", amounts "#,##0.00"; the
// grand total is the overall tax plus the surcharge box, and keeps its text
// while the surcharge is empty or no amount. The surcharge box is never
// written. Runs whenever it is called: the window calls it only while a
// return is added or edited.
void ComputeTotals(const LineEntryLineData& data, const LineTable& lines, BoxAccess& boxes);

// A new return's totals: "0" into the counts, "0.00" into the amounts, the
// surcharge and the grand total.
void ClearTotals(const LineEntryLineData& data, BoxAccess& boxes);

}  // namespace lineentry
