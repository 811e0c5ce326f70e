#pragma once

// What the PND1 line tests share: a line of the twelve columns from its
// few telling cells, and the header's boxes as a map.

#include "core/lines/LineTable.h"
#include "withholding/pnd1data/Pnd1Lines.h"
#include "withholding/returns/LineEntryTotals.h"

#include <QString>

#include <map>

namespace pnd1test {

// A line: type code (0 none), name, income and tax as shown, condition
// code; the other cells as a new line of employee `number` has them.
inline LineRow line(int type, const QString& name, const QString& income, const QString& tax, int condition = 1,
                    const QString& number = QString())
{
    LineRow row(pnd1lines::ColumnCount);
    if (type > 0)
        row[pnd1lines::ColType] = pnd1lines::IncomeTypes()[size_t(type - 1)];
    row[pnd1lines::ColName] = name;
    row[pnd1lines::ColPayDate] = QStringLiteral("05/03/67");
    row[pnd1lines::ColIncome] = income;
    row[pnd1lines::ColTax] = tax;
    row[pnd1lines::ColCondition] = pnd1lines::Conditions()[size_t(condition - 1)];
    row[pnd1lines::ColEmployeeNo] = number.isEmpty() ? name : number;
    return row;
}

inline LineTable table(std::vector<LineRow> rows = {})
{
    LineTable t(pnd1lines::Columns(), pnd1lines::ColName);
    t.assign(std::move(rows));
    return t;
}

// The header's boxes by number; a box never written reads empty.
class MapBoxes : public lineentry::BoxAccess {
public:
    QString boxText(int box) const override
    {
        const auto it = texts.find(box);
        return it == texts.end() ? QString() : it->second;
    }
    void setBoxText(int box, const QString& text) override { texts[box] = text; }

    std::map<int, QString> texts;
};

}  // namespace pnd1test
