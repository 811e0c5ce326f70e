#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

struct pg_conn;
struct pg_result;

namespace ado {

// A read of one table that the server sorts whole, taken apart on the
// reader connection so that its first row comes after a sort of small
// records: the rows' locators (ctid) alone in the read's order (its own
// WHERE and ORDER BY, its own values), then the rows by their locators, a
// batch at a time, in the same repeatable-read transaction, whose snapshot
// keeps every row version it saw where it was. Made only where no two rows
// tie in the order (the server's sort leaves tied rows in no order of its
// own that a second sort must repeat), the read is worth it, and its rows
// come with its columns; otherwise none is made and the read runs whole.
class PostgresSortedRead {
public:
    struct Read {
        const QString& sql;  // in the server's dialect, "?" placeholders
        const QByteArray& text;  // the same, placeholders numbered
        const pg_result* description;  // its columns, as prepared
        const QString& table;  // the table of its first column, by name
        const QStringList& origins;  // each column's name in its table
        const std::vector<unsigned int>& types;  // of its placeholders
        const std::vector<const char*>& values;  // bound, as text
    };
    // On `reader`, inside the read-only repeatable-read transaction it
    // begun. Null where the read is not such a read; `transactionLost` then
    // tells that a statement failed there, and the transaction with it.
    static std::unique_ptr<PostgresSortedRead> start(pg_conn* reader, const Read& read, bool& transactionLost);
    ~PostgresSortedRead();
    PostgresSortedRead(const PostgresSortedRead&) = delete;
    PostgresSortedRead& operator=(const PostgresSortedRead&) = delete;

    // The rows the read gives, all counted at the start.
    qint64 rowCount() const { return qint64(m_locators.size()); }
    // Steps to the next row: false at the end, or when its batch could not
    // be read (failure()).
    bool next();
    // The result holding the current row, and its row there; the read's
    // columns come first, its locator last.
    const pg_result* rows() const { return m_batch; }
    int row() const { return m_row; }
    // The failed answer of a batch, now the caller's; null when none failed.
    pg_result* takeFailure();

    // The reads taken apart this way so far in this process.
    static int readsStarted();

private:
    PostgresSortedRead(pg_conn* reader, QByteArray rowText, std::vector<QByteArray> locators, int columns)
        : m_reader(reader), m_rowText(std::move(rowText)), m_locators(std::move(locators)), m_columns(columns)
    {
    }
    // Reads the rows of the next locators into m_batch, in their order.
    bool readBatch(const pg_result* description);

    pg_conn* m_reader;
    QByteArray m_rowText;
    std::vector<QByteArray> m_locators;
    int m_columns;
    size_t m_next = 0;  // the first locator not yet read
    pg_result* m_batch = nullptr;
    std::vector<int> m_order;  // the batch's rows in the read's order
    size_t m_inBatch = 0;
    int m_row = -1;
    pg_result* m_failure = nullptr;
};

}  // namespace ado
