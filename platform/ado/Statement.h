#pragma once

#include "platform/ado/EngineStatement.h"
#include "platform/ado/SqlValue.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace ado {

class SharedDatabase;

// A prepared statement on loan from a database's statement cache: reset and
// handed back when the loan ends, so no statement stays half-stepped and no
// read lock outlives its use. A statement prepared outside the cache is
// the loan's own and goes with it.
class Statement {
public:
    Statement() = default;
    Statement(SharedDatabase* owner, EngineStatement* statement, QString sql, bool cached);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    bool isPrepared() const { return m_statement != nullptr; }
    const QString& sql() const { return m_sql; }
    int parameterCount() const { return m_statement->parameterCount(); }
    int columnCount() const { return m_statement->columnCount(); }
    QString columnName(int column) const { return m_statement->columnName(column); }
    ColumnOrigin origin(int column) const { return m_statement->origin(column); }
    bool changesData() const { return m_statement->changesData(); }

    // Binds values to the "?" placeholders in order; raises when their
    // number differs from the statement's. Every value an engine stores
    // passes here: a text holding U+0000 is refused (FieldValue), on both
    // engines alike.
    void bindAll(const std::vector<SqlValue>& values);
    // Raises as bindAll() does when `count` values are not the statement's
    // number of them.
    void requireValueCount(size_t count) const;
    void bind(int index, const SqlValue& value);
    // A number, bound as bind() binds it (there is nothing to refuse).
    void bindInteger(int index, qint64 value) { m_statement->bindInteger(index, value); }
    void bindReal(int index, double value) { m_statement->bindReal(index, value); }
    // A text as its UTF-8 bytes (copied), refused as bind() refuses it.
    void bindUtf8(int index, const char* bytes, qsizetype size);
    // The same for bytes that end in a zero byte at `size` and that the
    // caller keeps where they are, unchanged, until the statement is bound
    // anew or goes: an engine may bind them without a copy.
    void bindKeptUtf8(int index, const char* bytes, qsizetype size);
    bool stream(std::function<void()> finish, bool apart = false)
    {
        return m_statement->stream(std::move(finish), apart);
    }
    qint64 streamRowCount() const { return m_statement->streamRowCount(); }
    // Steps once: true on a row, false when done; raises a vb::Error on failure.
    bool step() { return m_statement->step(); }
    // EngineStatement::stepInGroup.
    bool stepInGroup() { return m_statement->stepInGroup(); }
    void reset() { m_statement->reset(); }

    SqlValue value(int column) const { return m_statement->value(column); }
    void readCells(EngineCell* cells, int count) const { m_statement->readCells(cells, count); }
    qint64 changes() const { return m_statement->changes(); }

private:
    void release();

    SharedDatabase* m_owner = nullptr;
    EngineStatement* m_statement = nullptr;
    QString m_sql;
    bool m_cached = false;
};

}  // namespace ado
