#include "withholding/returns/LineEntryLines.h"

#include "core/lines/LineGridView.h"

#include <set>
#include <vector>

using namespace lineentry;

LineEntryLines::LineEntryLines(const LineEntryLineData& data)
    : m_data(data), m_loadSql(loadQuery(data.storage)), m_payeeQueries(payeeQueries(data.payees)),
      m_table(data.columns, data.keyColumn)
{
}

void LineEntryLines::ComputeTotals(BoxAccess& boxes) const
{
    lineentry::ComputeTotals(m_data, m_table, boxes);
}

void LineEntryLines::ClearTotals(BoxAccess& boxes) const
{
    lineentry::ClearTotals(m_data, boxes);
}

int LineEntryLines::countDetail() const
{
    int count = 0;
    for (const LineRow& row : m_table.rows())
        count += row[size_t(m_data.typeColumn)].isEmpty() ? 0 : 1;
    return count;
}

bool LineEntryLines::changesTotals(int column) const
{
    return column == m_data.typeColumn || column == m_data.incomeColumn || column == m_data.taxColumn;
}

void LineEntryLines::clearGrid()
{
    m_table.clear();
    if (m_view)
        m_view->showAll();
}

void LineEntryLines::applyWidths()
{
    if (m_view)
        m_view->applyWidths();
}

void LineEntryLines::CmdDelete(int row)
{
    if (m_table.rowCount() == 1) {
        m_table.clear();
        if (m_view)
            m_view->removeRow(1);
    } else if (m_table.hasRow(row)) {
        m_table.removeLine(row);
        if (m_view)
            m_view->removeRow(row);
    }
    applyWidths();
}

bool LineEntryLines::CheckDuplicate() const
{
    std::set<std::vector<QString>> seen;
    for (const LineRow& row : m_table.rows()) {
        std::vector<QString> key;
        key.reserve(m_data.duplicateKey.size());
        bool blank = true;
        for (int column : m_data.duplicateKey) {
            key.push_back(row[size_t(column)]);
            blank = blank && key.back().isEmpty();
        }
        if (blank)
            continue;
        if (!seen.insert(std::move(key)).second)
            return true;
    }
    return false;
}
