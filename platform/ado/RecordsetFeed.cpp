// The rows of a recordset's open read as they are asked for.
#include "platform/ado/Recordset.h"

#include "platform/ado/RowFeed.h"

namespace ado {

// The feed's rows append to the cache, in order and all live, while the
// view shows every row in cache order: every change that gives up that
// order (a filter, a sort, an added or deleted row) reads the rest first.
void Recordset::showFedRows()
{
    m_view.showAll(m_cache.rowCount());
    if (m_feed->complete())
        m_feed.reset();
}

// Moves, counts and bookmarks are questions about the rows, not changes of
// them: the reads they cause are no change a caller of a const member sees.
void Recordset::readThrough(int position) const
{
    if (!m_feed)
        return;
    auto* self = const_cast<Recordset*>(this);
    // Rows the engine read while it wanted the connection are shown too.
    self->showFedRows();
    while (m_feed && position >= m_view.size()) {
        m_feed->read(kFedBatchRows);
        self->showFedRows();
    }
}

bool Recordset::HasRecords() const
{
    requireOpen();
    readThrough(0);
    return !m_view.empty();
}

void Recordset::readRest() const
{
    if (!m_feed)
        return;
    auto* self = const_cast<Recordset*>(this);
    m_feed->readAll();
    self->showFedRows();
}

}  // namespace ado
