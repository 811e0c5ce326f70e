/*
 * Keeps the shown rows and their positions as two lists inverse to each other, built only once the
 * view stops being every row in cache order.
 */
#include "platform/ado/RecordView.h"

namespace ado {

void RecordView::showAll(int count)
{
    m_identity = true;
    m_count = count;
    m_rows.clear();
    m_positions.clear();
}

void RecordView::show(std::vector<int> rows, int cacheRows)
{
    m_identity = false;
    m_rows = std::move(rows);
    // Rows left out keep -1; each row given must be below cacheRows, as it indexes this list.
    m_positions.assign(size_t(cacheRows), -1);
    for (int i = 0; i < int(m_rows.size()); ++i)
        m_positions[size_t(m_rows[size_t(i)])] = i;
}

void RecordView::materialise()
{
    std::vector<int> rows(static_cast<size_t>(m_count));
    for (int i = 0; i < m_count; ++i)
        rows[size_t(i)] = i;
    show(std::move(rows), m_count);
}

void RecordView::append(int row)
{
    // With 5 rows shown, row 5 only raises the count; row 7 would leave a gap, so both lists are
    // built.
    if (m_identity && row == m_count) {
        ++m_count;
        return;
    }
    if (m_identity)
        materialise();
    if (int(m_positions.size()) <= row)
        m_positions.resize(size_t(row) + 1, -1);
    m_positions[size_t(row)] = int(m_rows.size());
    m_rows.push_back(row);
}

void RecordView::remove(int row)
{
    const int at = positionOf(row);
    if (at < 0)
        return;
    if (m_identity)
        materialise();
    m_rows.erase(m_rows.begin() + at);
    m_positions[size_t(row)] = -1;
    // Later rows have moved down one: removing 2 from {4, 2, 7} puts row 7 at position 1.
    for (int i = at; i < int(m_rows.size()); ++i)
        m_positions[size_t(m_rows[size_t(i)])] = i;
}

}  // namespace ado
