#pragma once

#include "platform/ado/SqlValue.h"
#include "platform/ado/Statement.h"
#include "platform/vb/Variant.h"

#include <QString>

#include <memory>
#include <vector>

namespace ado {

class Connection;
class SharedDatabase;

// A statement of the program's SQL kept translated and prepared, to run
// again and again with new values (the UPDATE of a document's line at
// every save): what Connection::Execute does with the same text, without
// translating it and finding its prepared statement again at every run.
//
// It runs as Execute runs it: the values bound to its "?" placeholders in
// order (another number of them is refused with InvalidArgument), a text
// holding U+0000 refused, the rows changed returned (those changed by
// triggers too), a failure raised as the provider's vb::Error (a duplicate
// key told apart as Execute tells it), nothing of a failed run kept. The
// text must translate to one statement (DDL that becomes several is
// refused as a syntax error: run it through Execute).
//
// Prepared at its first run on the database its connection has then. A
// connection moved to another database since, and a run that failed, have
// it prepared afresh at the next run. A table changed or made again by
// another program meanwhile is the engine's to follow: SQLite prepares a
// statement again when the schema moved, the server plans it again.
class PreparedCommand {
public:
    explicit PreparedCommand(QString sql) : m_sql(std::move(sql)) {}
    PreparedCommand(PreparedCommand&&) noexcept = default;
    PreparedCommand& operator=(PreparedCommand&& other) noexcept;
    PreparedCommand(const PreparedCommand&) = delete;
    PreparedCommand& operator=(const PreparedCommand&) = delete;
    ~PreparedCommand();

    // The program's SQL as given.
    const QString& sql() const { return m_sql; }
    // True while a prepared statement is kept (after a run that did not fail).
    bool isPrepared() const { return m_statement.isPrepared(); }
    // The database the kept statement was prepared on; null when none is kept.
    const SharedDatabase* database() const { return m_statement.isPrepared() ? m_db.get() : nullptr; }

    // Runs the statement on `connection` with `parameters`; returns the
    // rows changed (0 for a query, which runs to its first row). Raises
    // ObjectClosed on a closed connection.
    qint64 Execute(Connection& connection, const std::vector<vb::Variant>& parameters = {});

private:
    void drop();

    QString m_sql;
    // Kept for as long as the statement lives: closing the connection
    // meanwhile must not free the database under it.
    std::shared_ptr<SharedDatabase> m_db;
    Statement m_statement;
    std::vector<SqlValue> m_values;  // the bound values, their room kept
};

}  // namespace ado
