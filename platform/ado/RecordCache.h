#pragma once

#include "platform/ado/SqlValue.h"

#include <QtGlobal>

#include <unordered_map>
#include <vector>

namespace ado {

// The rows of a client-side recordset, with what each row still owes the
// database: its values, its SQLite rowid, its state, and for a changed row
// the values it had when it was read (the optimistic check of its UPDATE)
// and which fields were changed. Rows are addressed by their place in the
// cache, which never changes while the cache lives; deleted rows stay
// behind as gaps, so bookmarks stay valid.
class RecordCache {
public:
    enum class RowState : quint8 {
        Unchanged,  // as the database holds it (or, in memory, as built)
        Added,      // new, not yet written
        Modified,   // changed, not yet written
        Deleted,    // deleted here, not yet written
        Gone,       // deleted and written, or a new row given up
    };

    struct Change {
        std::vector<SqlValue> original;  // the row as read from the database
        std::vector<bool> changed;       // the fields assigned since then
    };

    void reset(int columnCount);
    void reserve(int rows) { m_cells.reserve(size_t(rows) * size_t(m_columns)); }

    int columnCount() const { return m_columns; }
    int rowCount() const { return int(m_states.size()); }

    const SqlValue& cell(int row, int column) const { return m_cells[index(row, column)]; }
    SqlValue& cell(int row, int column) { return m_cells[index(row, column)]; }
    const SqlValue* rowCells(int row) const { return m_cells.data() + index(row, 0); }
    qint64 rowid(int row) const { return m_rowids[size_t(row)]; }
    void setRowid(int row, qint64 rowid) { m_rowids[size_t(row)] = rowid; }
    RowState state(int row) const { return m_states[size_t(row)]; }
    void setState(int row, RowState state) { m_states[size_t(row)] = state; }
    bool isLive(int row) const
    {
        return state(row) != RowState::Deleted && state(row) != RowState::Gone;
    }

    // A row read from the database; its cells are filled by the caller.
    SqlValue* appendRead(qint64 rowid);
    // A new row of Null values.
    int appendNew();

    // Records that `column` of `row` is about to be assigned; the first
    // change of a row read from the database keeps its values as they were.
    void noteChange(int row, int column);
    const Change* change(int row) const;
    void setChange(int row, const Change* change);
    void dropChange(int row);

    // The rows whose changes (additions, edits, deletions) are not yet
    // written, in the order they were first changed.
    const std::vector<int>& pending() const { return m_pending; }
    void markPending(int row);
    void unmarkPending(int row);
    void clearPending();

private:
    size_t index(int row, int column) const
    {
        return size_t(row) * size_t(m_columns) + size_t(column);
    }

    int m_columns = 0;
    std::vector<SqlValue> m_cells;
    std::vector<qint64> m_rowids;
    std::vector<RowState> m_states;
    std::unordered_map<int, Change> m_changes;
    std::vector<int> m_pending;
    std::vector<bool> m_isPending;
};

}  // namespace ado
