#pragma once

#include "platform/ado/Statement.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ado {

// One open SQLite handle on a database file, shared by every Connection of
// the process that names that file, so that a transaction begun on one
// connection takes in the writes of the others and they never lock each
// other out. The handle runs with a WAL journal and a busy timeout, so that
// several programs on one machine share the file; a write that still meets
// a lock fails with an error rather than waiting without end.
class SharedDatabase {
public:
    // The shared handle of the database file at `path` (absolute), opened on
    // first use. Raises a vb::Error naming the file when it is missing, is in
    // the old Jet format or is not a SQLite database.
    static std::shared_ptr<SharedDatabase> open(const QString& path);

    // How long a write waits for another program's lock before it fails;
    // applies to handles opened afterwards.
    static void setBusyTimeout(int milliseconds);
    static int busyTimeout();

    SharedDatabase(const SharedDatabase&) = delete;
    SharedDatabase& operator=(const SharedDatabase&) = delete;
    ~SharedDatabase();

    sqlite3* handle() const { return m_db; }
    const QString& path() const { return m_path; }

    // A statement prepared from SQLite text (already in SQLite's dialect),
    // taken from the cache when it was prepared before. Text holding more
    // than one statement is refused.
    Statement prepare(const QString& sql);
    // The next statement of a text that may hold several, from `offset`,
    // uncached; `offset` moves past it. Nothing when only blanks are left.
    // Each is prepared only once those before it have run, as a later one
    // may name a table an earlier one creates.
    std::optional<Statement> prepareNext(const QString& sql, qsizetype& offset);
    // Runs a statement that takes no values and returns no rows.
    void exec(const QString& sql);
    // Runs SQLite text of one or more statements, `values` bound to their
    // placeholders in order; several statements take effect whole or not at
    // all. A query runs to its first row. Returns the rows changed.
    qint64 execute(const QString& sql, const std::vector<SqlValue>& values);

    // Transactions, nested: the first level is a transaction, deeper levels
    // are savepoints. Each level belongs to the connection that began it and
    // levels end in the reverse order of their beginning.
    int beginTransaction(const void* owner);
    void commitTransaction(const void* owner);
    void rollbackTransaction(const void* owner);
    // Rolls back every level `owner` began (and any level begun above them).
    void rollbackAllOf(const void* owner);
    bool inTransaction() const { return !m_levels.empty(); }

    // For Statement: a cached statement comes back after its use.
    void giveBack(sqlite3_stmt* statement);

private:
    SharedDatabase(sqlite3* db, QString path);
    void endLevel(bool commit);

    struct CacheEntry {
        sqlite3_stmt* statement = nullptr;
        bool onLoan = false;
    };

    sqlite3* m_db = nullptr;
    QString m_path;
    QHash<QString, CacheEntry> m_cache;
    QHash<sqlite3_stmt*, QString> m_cacheKeys;
    std::vector<std::pair<const void*, QString>> m_levels;  // owner, savepoint name
};

}  // namespace ado
