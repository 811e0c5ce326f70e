// Where a recordset stands: its view of the cached rows, moves, bookmarks,
// filter and sort.
#include "platform/ado/Recordset.h"

#include "platform/ado/ProviderError.h"

#include <algorithm>
#include <cmath>

namespace ado {

// ---- position -------------------------------------------------------------

void Recordset::rebuildView()
{
    const int rows = m_cache.rowCount();
    // Cache order can stand in for the view only when nothing is hidden, reordered or dead. One
    // dead row among ten already needs the loop below, because showAll takes just a row count.
    if (m_filter.isEmpty() && m_sort.isEmpty() && m_cache.deadRows() == 0) {
        m_view.showAll(rows);
        return;
    }
    std::vector<int> shown;
    shown.reserve(size_t(rows));
    for (int row = 0; row < rows; ++row) {
        if (m_cache.isLive(row) && m_filter.matches(m_cache, row))
            shown.push_back(row);
    }
    // Sorting comes after filtering, so only the rows that will be shown are ordered.
    if (!m_sort.isEmpty())
        m_sort.sort(shown, m_cache);
    m_view.show(std::move(shown), rows);
}

int Recordset::currentRow() const
{
    requireOpen();
    // The deleted flag needs its own test: after a Delete the position can be in range, but it
    // already stands on the next record, which would otherwise be taken for the current one.
    if (m_pos < 0 || m_pos >= m_view.size() || m_currentDeleted)
        raiseAdo(AdoErr::NoCurrentRecord);
    return m_view.rowAt(m_pos);
}

// Makes the same test as currentRow but stores -1 instead of raising, so it may run at either end
// or on a closed recordset.
void Recordset::settleCurrent()
{
    const bool onRecord = m_open && !m_currentDeleted && m_pos >= 0 && m_pos < m_view.size();
    m_current = onRecord ? m_view.rowAt(m_pos) : -1;
}

void Recordset::moveTo(int position, EventReasonEnum reason)
{
    // The rows must be read before the clamp, which uses the view's size. With 64 rows shown and
    // more to come, position 64 would otherwise be the end instead of the 65th record.
    readThrough(position);
    // Overshooting is not an error: -5 becomes -1, before the first row, and 100 in a view of 10
    // becomes 10, past the last. In an empty view 0 stays 0, where both IsBOF and IsEOF hold.
    m_pos = std::clamp(position, -1, m_view.size());
    m_currentDeleted = false;
    // Settled before the listeners are told, so that a callback reading fields gets the new
    // record's values.
    settleCurrent();
    m_moveComplete.notify(reason);
}

// A deleted record stays current, at neither end, until the next move.
bool Recordset::IsBOF() const
{
    requireOpen();
    return !m_currentDeleted && (m_view.empty() || m_pos < 0);
}

bool Recordset::IsEOF() const
{
    requireOpen();
    // A position just past the rows shown may be a row not read yet, so reading on has to decide
    // whether this is the end.
    readThrough(m_pos);
    return !m_currentDeleted && (m_view.empty() || m_pos >= m_view.size());
}

void Recordset::MoveFirst()
{
    requireOpen();
    writeCurrentEdit();
    moveTo(0, adRsnMoveFirst);
}

void Recordset::MoveLast()
{
    requireOpen();
    writeCurrentEdit();
    // Which record is last is known only once every row is in the view.
    readRest();
    moveTo(m_view.empty() ? 0 : m_view.size() - 1, adRsnMoveLast);
}

void Recordset::MoveNext()
{
    if (IsEOF())
        raiseAdo(AdoErr::NoCurrentRecord);
    // If this write raises, the move is not reached and the position stays on the edited record.
    writeCurrentEdit();
    // After a Delete the position already stands on the next record.
    moveTo(m_currentDeleted ? m_pos : m_pos + 1, adRsnMoveNext);
}

void Recordset::MovePrevious()
{
    if (IsBOF())
        raiseAdo(AdoErr::NoCurrentRecord);
    writeCurrentEdit();
    // Right after a Delete too: with the record at position 3 deleted, position 3 is its successor
    // and 2 the record before it.
    moveTo(m_pos - 1, adRsnMovePrevious);
}

void Recordset::Move(int count, const vb::Variant& start)
{
    requireOpen();
    readRest();
    int base = m_pos;
    // Constants come as whole numbers, bookmarks as doubles.
    const auto& kind = start.storage();
    if (std::holds_alternative<qint32>(kind) || std::holds_alternative<qint16>(kind)) {
        const int which = int(start.number());
        if (which == adBookmarkFirst) {
            base = 0;
        } else if (which == adBookmarkLast) {
            base = m_view.size() - 1;
        } else {
            // Moving further out past an end is refused, while moving back in from it, or a count
            // of 0, goes through.
            if ((count > 0 && IsEOF()) || (count < 0 && IsBOF()))
                raiseAdo(AdoErr::NoCurrentRecord);
            // The position already stands on the deleted record's successor, so a forward move
            // starts one earlier: deleted at 4, count 1 gives 3 + 1 = 4. Backward moves need no
            // correction.
            if (m_currentDeleted && count > 0)
                base = m_pos - 1;
        }
    } else {
        base = positionOfBookmark(start);
        if (base < 0)
            raiseAdo(AdoErr::InvalidArgument);
    }
    writeCurrentEdit();
    moveTo(base + count, adRsnMove);
}

int Recordset::AbsolutePosition() const
{
    requireOpen();
    // Tested first, because in an empty view position 0 would also pass the end test below.
    if (m_view.empty())
        return adPosUnknown;
    if (m_pos < 0)
        return adPosBOF;
    if (m_pos >= m_view.size())
        return adPosEOF;
    return m_pos + 1;
}

void Recordset::setAbsolutePosition(int position)
{
    requireOpen();
    // Positions are 1-based here and 0-based in the view: position 65 needs view index 64 to be
    // read.
    readThrough(position - 1);
    if (position < 1 || position > m_view.size())
        raiseAdo(AdoErr::InvalidArgument);
    writeCurrentEdit();
    moveTo(position - 1, adRsnMove);
}

vb::Variant Recordset::Bookmark() const
{
    // Built from the cache row, not the view position, so a bookmark still means the same record
    // after a sort or filter. With base 0, cache row 4 gives 5, and positionOfBookmark turns 5
    // back into 4.
    return vb::Variant(m_bookmarkBase + currentRow() + 1);
}

int Recordset::positionOfBookmark(const vb::Variant& bookmark) const
{
    const double row = (bookmark.isNumeric() ? bookmark.number() : -1) - m_bookmarkBase - 1;
    // Checked while still a double, since a fraction such as 2.5 names no row and the conversion
    // to int would silently cut it to 2.
    if (row < 0 || row >= m_cache.rowCount() || row != std::floor(row))
        return -1;
    return m_view.positionOf(int(row));
}

void Recordset::setBookmark(const vb::Variant& bookmark)
{
    requireOpen();
    readRest();
    const int position = positionOfBookmark(bookmark);
    if (position < 0)
        raiseAdo(AdoErr::InvalidArgument,
                 QStringLiteral("The record of this bookmark is no longer among the records."));
    writeCurrentEdit();
    moveTo(position, adRsnMove);
}

// ---- filter and sort ------------------------------------------------------

void Recordset::setFilter(const QString& filter)
{
    requireOpen();
    readRest();
    // Compiled into a local first: if the text is refused, or the write below raises, the old
    // filter, its text and the view are all still in place.
    ado::Filter compiled(filter, m_fields);
    writeCurrentEdit();
    m_filter = std::move(compiled);
    m_filterText = filter;
    rebuildView();
    moveTo(0, adRsnMove);
}

void Recordset::setSort(const QString& sort)
{
    requireOpen();
    readRest();
    SortOrder compiled(sort, m_fields);
    writeCurrentEdit();
    m_sort = std::move(compiled);
    m_sortText = sort;
    rebuildView();
    // The old position means nothing in the reordered view, so the first record becomes current.
    // The filter stays in force, as rebuildView applies both.
    moveTo(0, adRsnMove);
}

}  // namespace ado
