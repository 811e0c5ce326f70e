#include "platform/ado/RowFeed.h"

#include "platform/ado/RecordCache.h"

#include <limits>

namespace ado {

RowFeed::RowFeed(Statement statement, RecordCache& cache, int locatorColumn)
    : m_statement(std::move(statement)), m_cache(&cache), m_locatorColumn(locatorColumn)
{
}

std::unique_ptr<RowFeed> RowFeed::start(std::optional<Statement>& statement, RecordCache& cache,
                                        int locatorColumn, bool apart)
{
    std::unique_ptr<RowFeed> feed(new RowFeed(std::move(*statement), cache, locatorColumn));
    RowFeed* self = feed.get();
    if (feed->m_statement.stream([self] { self->readRestForConnection(); }, apart)) {
        feed->m_rowsInAll = feed->m_statement.streamRowCount();
        return feed;
    }
    statement = std::move(feed->m_statement);
    return nullptr;
}

void RowFeed::read(int rows)
{
    if (m_failure)
        std::rethrow_exception(m_failure);
    try {
        for (int n = 0; n < rows && !m_done; ++n) {
            if (m_statement.step())
                m_cache->appendRead(m_statement, m_locatorColumn);
            else
                m_done = true;
        }
    } catch (...) {
        // The rows read so far stay; every later read raises the same, and
        // the connection is free again.
        m_failure = std::current_exception();
        m_done = true;
        m_statement.reset();
        throw;
    }
}

void RowFeed::readAll()
{
    read(std::numeric_limits<int>::max());
}

void RowFeed::readRestForConnection()
{
    try {
        readAll();
    } catch (...) {
        // Kept by read for the recordset's next read; the command that
        // wanted the connection goes on.
    }
}

}  // namespace ado
