#pragma once

#include "platform/ado/SqlValue.h"

#include <QString>

#include <vector>

struct sqlite3_stmt;

namespace ado {

class SharedDatabase;

// A prepared statement on loan from a database's statement cache: reset and
// handed back when the loan ends, so no statement stays half-stepped and no
// read lock outlives its use.
class Statement {
public:
    Statement() = default;
    Statement(SharedDatabase* owner, sqlite3_stmt* statement, QString sql, bool cached);
    Statement(Statement&& other) noexcept;
    Statement& operator=(Statement&& other) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement();

    sqlite3_stmt* get() const { return m_statement; }
    const QString& sql() const { return m_sql; }
    int parameterCount() const;
    int columnCount() const;

    // Binds values to the "?" placeholders in order; raises when their
    // number differs from the statement's.
    void bindAll(const std::vector<SqlValue>& values);
    void bind(int index, const SqlValue& value);
    // Steps once: true on a row, false when done; raises a vb::Error on failure.
    bool step();
    void reset();

private:
    void release();

    SharedDatabase* m_owner = nullptr;
    sqlite3_stmt* m_statement = nullptr;
    QString m_sql;
    bool m_cached = false;
};

}  // namespace ado
