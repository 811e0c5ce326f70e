#pragma once

// PND1K lines and header boxes as the annual window holds them, for the
// print tests: the monthly return's lines with the employee's address in
// a thirteenth column, and the header with the two revenue offices in
// place of the month.

#include "Pnd1TestLines.h"

#include "withholding/pnd1kdata/Pnd1kCover.h"
#include "withholding/pnd1kdata/Pnd1kLines.h"
#include "withholding/pnd1kdata/Pnd1kPages.h"

namespace pnd1ktest {

using pnd1test::Line;
using pnd1test::linesOfType;

// The grid of `lines`, line i with `addresses`[i] (when given) in its
// address cell.
inline LineTable annualGrid(const std::vector<Line>& lines, const QStringList& addresses = {})
{
    const LineTable monthly = pnd1test::grid(lines);
    std::vector<LineColumn> columns = monthly.columns();
    columns.resize(pnd1klines::ColumnCount);
    LineTable table(columns, pnd1::ColEmployeeNo);
    for (int line = 0; line < int(lines.size()); ++line) {
        LineRow cells = monthly.line(line);
        cells.resize(pnd1klines::ColumnCount);
        cells[pnd1klines::ColAddress] = line < addresses.size() ? addresses.at(line) : QString();
        table.addLine(cells);
    }
    return table;
}

// A stored annual return's header boxes by column, `changes` laid over them.
inline QHash<QString, QString> annualHeader(const QHash<QString, QString>& changes = {})
{
    QHash<QString, QString> v = pnd1test::header();
    v.remove(QStringLiteral("PND_MONTH"));
    v.insert(QStringLiteral("PT1"), QStringLiteral("สำนักงานสรรพากรพื้นที่กรุงเทพมหานคร 12"));
    v.insert(QStringLiteral("PT2"), QString());
    v.insert(QStringLiteral("OTHER_MONEY"), QStringLiteral("0.00"));
    v.insert(QStringLiteral("GRAND_TOTAL"), QStringLiteral("12,845.67"));
    v.insert(changes);
    return v;
}

inline lineentry::BoxReader annualBoxes(const QHash<QString, QString>& values)
{
    return [values](int box) { return values.value(lineentry::headerColumns(lineentry::HeaderKind::Annual).at(box)); };
}

}  // namespace pnd1ktest
