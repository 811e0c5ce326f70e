// The rows of a recordset's open read as they are asked for.
#include "platform/ado/Recordset.h"

#include "platform/ado/RowFeed.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>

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
void Recordset::readFedThrough(int position) const
{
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

// While rows still come, the view shows every row in cache order: the
// count the engine took in the read's own snapshot is the count of the
// rows the view will show.
int Recordset::RecordCount() const
{
    requireOpen();
    if (const std::optional<int> known = RecordCountKnown())
        return *known;
    readRest();
    return m_view.size();
}

std::optional<int> Recordset::RecordCountKnown() const
{
    requireOpen();
    if (!m_feed)
        return m_view.size();
    const qint64 all = m_feed->rowsInAll();
    if (all < 0)
        return std::nullopt;
    return int(all);
}

int Recordset::RowsRead() const
{
    requireOpen();
    readThrough(-1);
    return m_view.size();
}

void Recordset::readOnWhenIdle()
{
    if (!m_feed || !m_asyncFetch || !QCoreApplication::instance())
        return;
    if (!m_idleRead) {
        m_idleRead = std::make_unique<QTimer>();
        m_idleRead->setInterval(0);
        QObject::connect(m_idleRead.get(), &QTimer::timeout, [this] { readIdleBatch(); });
    }
    m_idleRead->start();
}

void Recordset::readIdleBatch()
{
    // Not inside a dialog's own loop, in the middle of a step: once it ends.
    constexpr int kDialogWaitMs = 100;
    if (QThread::currentThread()->loopLevel() > 1) {
        m_idleRead->setInterval(kDialogWaitMs);
        return;
    }
    m_idleRead->setInterval(0);
    try {
        if (m_feed) {
            m_feed->read(kFedBatchRows);
            showFedRows();
        }
    } catch (...) {
        // Kept by the feed: the move that needs the rows tells it.
    }
    if (!m_feed || m_feed->failed())
        m_idleRead->stop();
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
