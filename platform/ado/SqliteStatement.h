#pragma once

#include "platform/ado/EngineStatement.h"
// Whole: the constructor below, inline, destroys a sorted read it throws past.
#include "platform/ado/SqliteSortedRead.h"

#include <memory>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace ado {

class SqliteReader;

// A statement prepared on a SQLite handle; finalized when it goes.
//
// Streamed apart (stream()), its rows come from a twin of it prepared on
// the database's reader handle, in a read transaction there that its
// count shares: step, the reads of the row and reset then work on the
// twin until its last row is read or the stream is given up. A read of one
// table that SQLite sorts comes instead as its locators in order and each
// row by its locator there (SqliteSortedRead).
class SqliteStatement final : public EngineStatement {
public:
    // `schemaGeneration`, when given, tells when the columns' origins read
    // before still hold (JetColumnTypes::generationOf); `reader`, when
    // given, takes the rows of a stream apart.
    SqliteStatement(sqlite3_stmt* statement, QString sql, const quint64* schemaGeneration = nullptr,
                    SqliteReader* reader = nullptr)
        : m_statement(statement), m_rows(statement), m_sql(std::move(sql)), m_schemaGeneration(schemaGeneration),
          m_reader(reader)
    {
    }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement() override;

    sqlite3_stmt* get() const { return m_statement; }

    int parameterCount() const override;
    int columnCount() const override;
    QString columnName(int column) const override;
    ColumnOrigin origin(int column) const override;
    bool changesData() const override;

    void bind(int index, const SqlValue& value) override;
    void bindInteger(int index, qint64 value) override;
    void bindReal(int index, double value) override;
    void bindUtf8(int index, const char* bytes, qsizetype size) override;
    void bindKeptUtf8(int index, const char* bytes, qsizetype size) override;
    bool stream(std::function<void()> finish, bool apart) override;
    qint64 streamRowCount() const override { return m_streamRows; }
    bool step() override;
    void reset() override;
    void clearBindings() override;

    SqlValue value(int column) const override;
    void readCells(EngineCell* cells, int count) const override;
    qint64 changes() const override;

private:
    ColumnOrigin originNow(int column) const;
    // Remembers the columns as the caller is told them, for step() to
    // check once SQLite has prepared the statement again.
    void noteDescribed() const;
    // The twin on `reader` with the bound values, its first row stepped,
    // and the count of its rows in the same snapshot; null, the values
    // left here, when it cannot be read there as it would be here.
    sqlite3_stmt* startTwin(sqlite3* reader);
    // The twin's rows counted in the read transaction it runs in; -1 when
    // they cannot be. The values are bound to the twin again after.
    qint64 countTwin(sqlite3_stmt* twin);
    // The read as a SqliteSortedRead on `reader`, its first row stepped;
    // false, the values left here, where it cannot be read so.
    bool startSorted(sqlite3* reader);
    void endStream();
    // Binds UTF-8 text in SQLite's memory, ending in a zero byte at `size`
    // and holding none before; SQLite frees it.
    void bindTerminated(int index, char* utf8, qsizetype size);

    sqlite3_stmt* m_statement;
    // What is stepped and read: the statement, or its twin while it streams.
    sqlite3_stmt* m_rows;
    QString m_sql;  // for the messages of failures
    const quint64* m_schemaGeneration;
    SqliteReader* m_reader;
    // While a sorted read streams apart: its rows, stepped by locator.
    std::unique_ptr<SqliteSortedRead> m_sorted;
    // While streaming apart: the first row is stepped already, or the
    // twin is done.
    int m_firstStep = 0;
    qint64 m_streamRows = -1;
    // The origins of every column, read at the generation m_originsAt.
    mutable std::vector<ColumnOrigin> m_origins;
    mutable quint64 m_originsAt = 0;
    // The columns told in this use (the reprepares counted then, and their
    // names' digest), or -1 when none were; and whether the next step is a
    // run's first, where SQLite prepares the statement again if the
    // structure changed.
    mutable int m_describedAt = -1;
    mutable size_t m_describedShape = 0;
    bool m_runStarts = true;
};

}  // namespace ado
