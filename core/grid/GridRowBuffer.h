#pragma once

#include "platform/vb/Variant.h"

#include <vector>

// The rows an unbound grid asks for or hands back in one callback: as
// many rows as RowCount says (wanted when serving, delivered after), a
// value for each row and column, and each row's bookmark.
class GridRowBuffer {
public:
    GridRowBuffer(int rows, int columns)
        : RowCount(rows), m_columns(columns), m_values(size_t(rows) * size_t(columns)), m_bookmarks(size_t(rows))
    {
    }

    int RowCount;
    int ColumnCount() const { return m_columns; }
    int Capacity() const { return int(m_bookmarks.size()); }

    const vb::Variant& Value(int row, int column) const { return m_values.at(index(row, column)); }
    void setValue(int row, int column, const vb::Variant& value) { m_values.at(index(row, column)) = value; }
    const vb::Variant& Bookmark(int row) const { return m_bookmarks.at(size_t(row)); }
    void setBookmark(int row, const vb::Variant& bookmark) { m_bookmarks.at(size_t(row)) = bookmark; }

private:
    size_t index(int row, int column) const { return size_t(row) * size_t(m_columns) + size_t(column); }

    int m_columns;
    std::vector<vb::Variant> m_values;
    std::vector<vb::Variant> m_bookmarks;
};
