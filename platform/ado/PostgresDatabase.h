#pragma once

#include "platform/ado/ServerLink.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/StatementCache.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>

struct pg_conn;
struct pg_result;

namespace ado {

class PostgresStatement;

// The PostgreSQL form of the engine: one libpq connection to a server
// database, shared by every Connection of the process that names the same
// server, database and user. The connection runs with lock_timeout set to
// the busy timeout, so a write that meets another program's row lock fails
// (Locked) rather than waiting without end.
//
// A failing statement aborts a whole PostgreSQL transaction; inside a
// transaction each statement therefore runs in a savepoint of its own and
// a failure undoes that statement alone, as on SQLite.
class PostgresDatabase final : public SharedDatabase {
public:
    // The shared connection for libpq's `parameters` (the password among
    // them), opened on first use; `name` is what the user sees of it (no
    // password). Raises a vb::Error (provider failure) with the server's
    // message, any password in it masked, when it cannot connect.
    static std::shared_ptr<PostgresDatabase> open(const ServerParameters& parameters, const QString& name);

    ~PostgresDatabase() override;

    pg_conn* handle() const { return m_connection; }

    Dialect dialect() const override { return Dialect::PostgreSql; }
    Statement prepare(const QString& sql) override;
    qint64 execute(const QString& sql, const std::vector<SqlValue>& values) override;
    void giveBack(EngineStatement* statement) override;

    bool inEngineTransaction() const override;
    void beginEngineTransaction() override;

    QString rowLocator(const QString& table) const override;
    qint64 lastInsertLocator() const override;
    ValueCheck sameValueCheck(const QString& quotedColumn, const FieldInfo& field) const override;
    QString oneRowOf(const QString& quotedTable, const QString& conditions) const override;

    QList<CatalogEntry> catalogEntries() override;
    std::optional<CatalogTable> catalogTable(const QString& name) override;
    bool hasObjectNamed(const QString& name) override;
    TableKeys keysOf(const QString& table) override;

    // For PostgresStatement: a name for a new prepared statement; the
    // origin of a result column (table OID and column number), read from
    // the catalogue once.
    QByteArray nextStatementName();
    ColumnOrigin originOf(unsigned int table, int column);
    // After DDL: statements prepared before are prepared again (the server
    // refuses a prepared query whose columns changed) and origins read again.
    void schemaChanged();

    // Raises the vb::Error for a failed result (and clears it); `sql` is the
    // statement's text for the message.
    [[noreturn]] static void raiseResult(pg_result* result, pg_conn* connection, const QString& sql);

private:
    PostgresDatabase(pg_conn* connection, QString key, QString name);

    // Runs the dialect's functions script again when the database's
    // version of it is not this program's (or it has none).
    void bringFunctionsUpToDate(const QString& name);
    static constexpr int kFunctionsLock = 0x6a657466;

    pg_conn* m_connection = nullptr;
    QString m_key;
    quint64 m_statements = 0;
    std::unique_ptr<StatementCache> m_cache = std::make_unique<StatementCache>();
    QHash<quint64, ColumnOrigin> m_origins;
};

// The declared type a column of PostgreSQL's catalogue (format_type's
// words) takes in the shipped schema's SQLite form: "character
// varying(50)" is "VARCHAR(50)", "numeric(19,4)" "CURRENCY", "integer"
// "LONG" ("INTEGER" for an identity), "jet_boolean" "BOOLEAN", "text"
// "LONGTEXT".
QString sqliteDeclaredType(const QString& postgresType, bool identity);

}  // namespace ado
