/*
 * Keeps the lines of a return in a line table and carries out the rules that work on it: totals,
 * counting, emptying, removal and the duplicate check. Which columns matter comes from the
 * return's data. The table changes first and the view, if one is set, is then told, so the rules
 * also run without a window.
 */
#include "withholding/returns/LineEntryLines.h"

#include <set>
#include <vector>

using namespace lineentry;

// Members are initialised in the order the class declares them, so m_loadSql is already filled
// when m_asRead takes it.
LineEntryLines::LineEntryLines(const LineEntryLineData& data)
    : m_data(data), m_loadSql(loadQuery(data.storage)), m_payeeQueries(payeeQueries(data.payees)),
      m_table(data.columns, data.keyColumn),
      m_asRead({data.storage.headerTable, QStringLiteral("ID"), m_loadSql})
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
    for (int line = 0; line < m_table.lineCount(); ++line)
        count += m_table.value(line, m_data.typeColumn).isEmpty() ? 0 : 1;
    return count;
}

bool LineEntryLines::changesTotals(int column) const
{
    return column == m_data.typeColumn || column == m_data.incomeColumn || column == m_data.taxColumn;
}

void LineEntryLines::clearGrid()
{
    m_table.clear();
    m_shownNumber.clear();
    if (m_view)
        m_view->showAll();
}

void LineEntryLines::applyWidths()
{
    if (m_view)
        m_view->applyWidths();
}

void LineEntryLines::CmdDelete(int line)
{
    if (m_table.lineCount() <= 1) {
        m_table.clear();
        if (m_view)
            m_view->removeLine(0);
    } else if (m_table.hasLine(line)) {
        m_table.removeLine(line);
        if (m_view)
            m_view->removeLine(line);
    }
    applyWidths();
}

bool LineEntryLines::CheckDuplicate() const
{
    std::set<std::vector<QString>> seen;
    for (int line = 0; line < m_table.lineCount(); ++line) {
        std::vector<QString> key;
        key.reserve(m_data.duplicateKey.size());
        bool blank = true;
        for (int column : m_data.duplicateKey) {
            key.push_back(m_table.shownText(line, column));
            blank = blank && key.back().isEmpty();
        }
        // A line with all its key cells empty is skipped, so two blank rows are no duplicates; one
        // filled key cell is enough to be compared.
        if (blank)
            continue;
        if (!seen.insert(std::move(key)).second)
            return true;
    }
    return false;
}
