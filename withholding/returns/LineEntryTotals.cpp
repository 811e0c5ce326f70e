#include "withholding/returns/LineEntryTotals.h"

#include "core/lines/LineTable.h"
#include "withholding/returns/ShownSurcharge.h"

#include <optional>

namespace lineentry {

namespace {

// "#,##0", as Format writes a whole number: Money's "#,##0.00" without its
// two decimals, with no pattern read on the way.
QString countText(int count)
{
    QString text = Money::fromWhole(count).format();
    text.chop(3);
    return text;
}

// The three boxes of one row of totals, from its first.
void writeSum(BoxAccess& boxes, int firstBox, const TypeSum& sum)
{
    boxes.setBoxText(firstBox, countText(sum.count));
    boxes.setBoxText(firstBox + 1, sum.income.format());
    boxes.setBoxText(firstBox + 2, sum.tax.format());
}

// The filed type of a type cell.
std::optional<int> filedCode(const LineEntryLineData& data, const LineValue& cell)
{
    const std::optional<int> code = cell.code();
    if (!code || *code < 1 || *code > int(data.types.size()) || data.types[size_t(*code - 1)].isEmpty())
        return std::nullopt;
    return code;
}

// The amount line `line` (`row`) holds in `column`, read in place; any
// other cell (empty, a text, an unreadable one) as LineTable::amount takes it.
Money lineAmountAt(const LineTable& lines, const LineRow& row, int line, int column)
{
    if (column >= 0 && size_t(column) < row.size()) {
        if (const Money* held = row[size_t(column)].heldAmount())
            return *held;
    }
    return lines.amount(line, column);
}

}  // namespace

std::optional<int> FiledType(const LineEntryLineData& data, const LineTable& lines, int line)
{
    return filedCode(data, lines.value(line, data.typeColumn));
}

LineSums SumLines(const LineEntryLineData& data, const LineTable& lines)
{
    LineSums sums;
    sums.types.resize(data.types.size());
    // The cells are read off the rows (a line holds a cell for every column).
    if (data.typeColumn < 0 || data.typeColumn >= lines.columnCount())
        return sums;
    // Which codes are filed, by code; sums kept in locals and written once.
    const int typeCount = int(data.types.size());
    std::vector<char> filed(size_t(typeCount) + 1, 0);
    for (int t = 1; t <= typeCount; ++t)
        filed[size_t(t)] = data.types[size_t(t - 1)].isEmpty() ? 0 : 1;
    std::vector<TypeSum>& types = sums.types;
    TypeSum overall;
    const size_t typeAt = size_t(data.typeColumn);
    const std::vector<LineRow>& rows = lines.lines();
    for (int line = 0; line < int(rows.size()); ++line) {
        const LineRow& row = rows[size_t(line)];
        const int* code = row[typeAt].heldCode();
        if (!code || *code < 1 || *code > typeCount || !filed[size_t(*code)])
            continue;
        TypeSum& sum = types[size_t(*code - 1)];
        const Money income = lineAmountAt(lines, row, line, data.incomeColumn);
        const Money tax = lineAmountAt(lines, row, line, data.taxColumn);
        ++sum.count;
        sum.income += income;
        sum.tax += tax;
        ++overall.count;
        overall.income += income;
        overall.tax += tax;
    }
    sums.overall = overall;
    return sums;
}

void ComputeTotals(const LineEntryLineData& data, const LineTable& lines, BoxAccess& boxes)
{
    const LineSums sums = SumLines(data, lines);
    for (size_t t = 0; t < sums.types.size(); ++t) {
        if (!data.types[t].isEmpty())
            writeSum(boxes, data.totals.firstType + 3 * int(t), sums.types[t]);
    }
    writeSum(boxes, data.totals.overall, sums.overall);
    if (const std::optional<Money> surcharge = SurchargeOfShownTotal(boxes.boxText(data.totals.surcharge)))
        boxes.setBoxText(data.totals.grandTotal, (sums.overall.tax + *surcharge).format());
}

void ClearTotals(const LineEntryLineData& data, BoxAccess& boxes)
{
    const TypeSum none;
    for (size_t t = 0; t < data.types.size(); ++t)
        writeSum(boxes, data.totals.firstType + 3 * int(t), none);
    writeSum(boxes, data.totals.overall, none);
    boxes.setBoxText(data.totals.surcharge, none.tax.format());
    boxes.setBoxText(data.totals.grandTotal, none.tax.format());
}

}  // namespace lineentry
