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

int TypeCode(const QString& typeText, int typeCount)
{
    if (typeText.isEmpty())
        return 0;
    const QChar last = typeText.back();
    if (last < QLatin1Char('1') || last > QLatin1Char('9'))
        return 0;
    const int code = last.digitValue();
    return code <= typeCount ? code : 0;
}

Money CellAmount(const QString& text)
{
    return Money::tryParse(text).value_or(Money());
}

LineSums SumLines(const LineEntryLineData& data, const LineTable& lines)
{
    const int typeCount = int(data.types.size());
    LineSums sums;
    sums.types.resize(size_t(typeCount));
    for (const LineRow& row : lines.rows()) {
        const int code = TypeCode(row[size_t(data.typeColumn)], typeCount);
        if (code == 0 || data.types[size_t(code - 1)].isEmpty())
            continue;
        TypeSum& sum = sums.types[size_t(code - 1)];
        const Money income = CellAmount(row[size_t(data.incomeColumn)]);
        const Money tax = CellAmount(row[size_t(data.taxColumn)]);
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
