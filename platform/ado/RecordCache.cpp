#include "platform/ado/RecordCache.h"

#include <algorithm>

namespace ado {

void RecordCache::reset(int columnCount)
{
    m_columns = columnCount;
    m_cells.clear();
    m_rowids.clear();
    m_states.clear();
    m_changes.clear();
    m_pending.clear();
    m_isPending.clear();
}

SqlValue* RecordCache::appendRead(qint64 rowid)
{
    m_cells.resize(m_cells.size() + size_t(m_columns));
    m_rowids.push_back(rowid);
    m_states.push_back(RowState::Unchanged);
    m_isPending.push_back(false);
    return m_cells.data() + m_cells.size() - size_t(m_columns);
}

int RecordCache::appendNew()
{
    appendRead(0);
    const int row = rowCount() - 1;
    m_states.back() = RowState::Added;
    m_changes[row].changed.assign(size_t(m_columns), false);
    return row;
}

void RecordCache::noteChange(int row, int column)
{
    auto it = m_changes.find(row);
    if (it == m_changes.end()) {
        Change change;
        change.original.assign(m_cells.begin() + qsizetype(index(row, 0)),
                               m_cells.begin() + qsizetype(index(row, m_columns)));
        change.changed.assign(size_t(m_columns), false);
        it = m_changes.emplace(row, std::move(change)).first;
    }
    it->second.changed[size_t(column)] = true;
}

const RecordCache::Change* RecordCache::change(int row) const
{
    const auto it = m_changes.find(row);
    return it == m_changes.end() ? nullptr : &it->second;
}

void RecordCache::setChange(int row, const Change* change)
{
    if (change)
        m_changes[row] = *change;
    else
        m_changes.erase(row);
}

void RecordCache::dropChange(int row)
{
    m_changes.erase(row);
}

void RecordCache::markPending(int row)
{
    if (m_isPending[size_t(row)])
        return;
    m_isPending[size_t(row)] = true;
    m_pending.push_back(row);
}

void RecordCache::unmarkPending(int row)
{
    if (!m_isPending[size_t(row)])
        return;
    m_isPending[size_t(row)] = false;
    m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), row), m_pending.end());
}

void RecordCache::clearPending()
{
    for (int row : m_pending)
        m_isPending[size_t(row)] = false;
    m_pending.clear();
}

}  // namespace ado
