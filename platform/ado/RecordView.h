#pragma once

#include <cstddef>
#include <vector>

namespace ado {

// Which rows of a recordset's cache are shown, in which order: the rows the
// filter lets through, sorted. Until a filter, a sort or a deletion changes
// that, the view is every row in cache order and costs no memory, which is
// the case of most recordsets and of every large one just read.
class RecordView {
public:
    int size() const { return m_identity ? m_count : int(m_rows.size()); }
    bool empty() const { return size() == 0; }
    // The cache row at a position (from 0).
    int rowAt(int position) const { return m_identity ? position : m_rows[size_t(position)]; }
    // The position of a cache row, or -1 when the view leaves it out.
    int positionOf(int row) const
    {
        if (m_identity)
            return row >= 0 && row < m_count ? row : -1;
        return row >= 0 && row < int(m_positions.size()) ? m_positions[size_t(row)] : -1;
    }

    // Every one of `count` cache rows, in order.
    void showAll(int count);
    // These rows of a cache of `cacheRows` rows, in this order.
    void show(std::vector<int> rows, int cacheRows);
    // A row just added to the cache, at the end.
    void append(int row);
    void remove(int row);

private:
    void materialise();

    bool m_identity = true;
    int m_count = 0;
    std::vector<int> m_rows;
    std::vector<int> m_positions;  // by cache row
};

}  // namespace ado
