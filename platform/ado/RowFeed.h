#pragma once

#include "platform/ado/Statement.h"

#include <exception>
#include <memory>
#include <optional>

namespace ado {

class RecordCache;

// The rows of a query still coming from the server, read into a
// recordset's cache as they are needed: a few at open, more when a move
// or a count asks for them, and all that are left at once when the
// connection is wanted for anything else (the engine calls back for that).
class RowFeed {
public:
    // Starts `statement` (bound, not yet stepped) streaming into `cache`;
    // the row's locator is read from column `locatorColumn` (none when < 0). Null, and
    // `statement` left as it was, where the engine does not stream it.
    // With `apart`, on a connection of the engine's own for such reads,
    // counted as they start (EngineStatement::stream).
    static std::unique_ptr<RowFeed> start(std::optional<Statement>& statement, RecordCache& cache,
                                          int locatorColumn, bool apart = false);
    RowFeed(const RowFeed&) = delete;
    RowFeed& operator=(const RowFeed&) = delete;

    // The cache rows go to, after the cache moved.
    void setCache(RecordCache& cache) { m_cache = &cache; }
    // True once the last row is read, and the read did not fail.
    bool complete() const { return m_done && !m_failure; }
    // Every row the read brings, read or not, when the engine counted them
    // at its start; -1 when it did not, or the read failed.
    qint64 rowsInAll() const { return m_failure ? -1 : m_rowsInAll; }
    bool failed() const { return bool(m_failure); }
    // Reads up to `rows` more rows. A failure of the read raises here,
    // also one met while the connection took the rest.
    void read(int rows);
    void readAll();

private:
    RowFeed(Statement statement, RecordCache& cache, int locatorColumn);
    // Called by the engine before the connection runs anything else.
    void readRestForConnection();

    Statement m_statement;
    RecordCache* m_cache;
    int m_locatorColumn;
    bool m_done = false;
    qint64 m_rowsInAll = -1;
    std::exception_ptr m_failure;
};

}  // namespace ado
