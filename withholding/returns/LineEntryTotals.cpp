#include "withholding/returns/LineEntryTotals.h"

#include "core/lines/LineTable.h"
#include "platform/vb/Format.h"
#include "platform/vb/Variant.h"

#include <optional>

namespace lineentry {

namespace {

QString countText(int count)
{
    return vb::Format(vb::Variant(qint32(count)), QStringLiteral("#,##0"));
}

// The three boxes of one row of totals, from its first.
void writeSum(BoxAccess& boxes, int firstBox, const TypeSum& sum)
{
    boxes.setBoxText(firstBox, countText(sum.count));
    boxes.setBoxText(firstBox + 1, sum.income.format());
    boxes.setBoxText(firstBox + 2, sum.tax.format());
}

}  // namespace

std::optional<int> FiledType(const LineEntryLineData& data, const LineTable& lines, int line)
{
    const std::optional<int> code = lines.value(line, data.typeColumn).code();
    if (!code || *code < 1 || *code > int(data.types.size()) || data.types[size_t(*code - 1)].isEmpty())
        return std::nullopt;
    return code;
}

LineSums SumLines(const LineEntryLineData& data, const LineTable& lines)
{
    LineSums sums;
    sums.types.resize(data.types.size());
    for (int line = 0; line < lines.lineCount(); ++line) {
        const std::optional<int> code = FiledType(data, lines, line);
        if (!code)
            continue;
        TypeSum& sum = sums.types[size_t(*code - 1)];
        const Money income = lines.amount(line, data.incomeColumn);
        const Money tax = lines.amount(line, data.taxColumn);
        ++sum.count;
        sum.income += income;
        sum.tax += tax;
        ++sums.overall.count;
        sums.overall.income += income;
        sums.overall.tax += tax;
    }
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
    if (const std::optional<Money> surcharge = Money::tryParse(boxes.boxText(data.totals.surcharge)))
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
