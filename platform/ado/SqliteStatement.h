#pragma once

#include "platform/ado/EngineStatement.h"

#include <vector>

struct sqlite3_stmt;

namespace ado {

// A statement prepared on a SQLite handle; finalized when it goes.
class SqliteStatement final : public EngineStatement {
public:
    // `schemaGeneration`, when given, tells when the columns' origins read
    // before still hold (JetColumnTypes::generationOf).
    SqliteStatement(sqlite3_stmt* statement, QString sql, const quint64* schemaGeneration = nullptr)
        : m_statement(statement), m_sql(std::move(sql)), m_schemaGeneration(schemaGeneration)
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
    void bindUtf8(int index, const char* bytes, qsizetype size) override;
    void bindKeptUtf8(int index, const char* bytes, qsizetype size) override;
    bool step() override;
    void reset() override;
    void clearBindings() override;

    SqlValue value(int column) const override;
    void readCells(EngineCell* cells, int count) const override;
    qint64 changes() const override;

private:
    ColumnOrigin originNow(int column) const;
    // Binds UTF-8 text in SQLite's memory, ending in a zero byte at `size`
    // and holding none before; SQLite frees it.
    void bindTerminated(int index, char* utf8, qsizetype size);

    sqlite3_stmt* m_statement;
    QString m_sql;  // for the messages of failures
    const quint64* m_schemaGeneration;
    // The origins of every column, read at the generation m_originsAt.
    mutable std::vector<ColumnOrigin> m_origins;
    mutable quint64 m_originsAt = 0;
};

}  // namespace ado
