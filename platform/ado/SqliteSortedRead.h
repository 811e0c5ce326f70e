#pragma once

#include <QString>

#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ado {

// A read of one table that SQLite sorts, taken apart on the reader handle
// so that its first row comes after a sort of small records: the rows'
// locators alone are read in the read's order (its own WHERE, ORDER BY
// and LIMIT, its own values bound, its table scanned as the read scans
// it, so that rows tied in the order stay in the read's order), then each
// row by its locator as it is stepped, in the same read transaction. Only
// where it gives every row the read gives, in its order, with its
// columns; otherwise none is made and the read runs whole.
class SqliteSortedRead {
public:
    // Begins the read transaction on `reader` and reads the locators of
    // `statement` (its text `sql`; bound, not yet stepped), whose values
    // stay bound to it. Null, and the reader left outside a transaction,
    // where the read is not such a read or its locators could not be read.
    static std::unique_ptr<SqliteSortedRead> start(sqlite3_stmt* statement, const QString& sql, sqlite3* reader);
    ~SqliteSortedRead();
    SqliteSortedRead(const SqliteSortedRead&) = delete;
    SqliteSortedRead& operator=(const SqliteSortedRead&) = delete;

    // The rows the read gives, all counted at the start.
    qint64 rowCount() const { return qint64(m_keys.size()); }
    // The statement whose current row is the read's current row.
    sqlite3_stmt* rows() const { return m_row; }
    // Steps to the next row: SQLITE_ROW, SQLITE_DONE, or SQLite's failure.
    int step();

    // The reads taken apart this way so far in this process.
    static int readsStarted();

private:
    SqliteSortedRead(sqlite3_stmt* row, std::vector<qint64> keys) : m_row(row), m_keys(std::move(keys)) {}

    sqlite3_stmt* m_row;
    std::vector<qint64> m_keys;
    size_t m_next = 0;
};

}  // namespace ado
