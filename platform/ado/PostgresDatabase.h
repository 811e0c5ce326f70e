#pragma once

#include "platform/ado/ProviderError.h"
#include "platform/ado/ServerLink.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/StatementCache.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QHash>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

struct pg_conn;
struct pg_result;

namespace ado {

class PostgresReader;
class PostgresSchemaFacts;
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
//
// A connection lost (the server restarted, the network gone) is made anew
// with the same parameters at the next statement. A statement that finds
// it lost outside a transaction connects again and runs once more; inside
// one, the transaction is gone with the connection: that statement and
// every one after it fail with the lost transaction's message until the
// transaction is rolled back (its ROLLBACK, ROLLBACK TO and RELEASE do
// nothing then; its COMMIT fails), and the statement after that finds a
// fresh connection. Statements prepared on the old connection are
// prepared again on the new one.
class PostgresDatabase final : public SharedDatabase {
public:
    // The shared connection for libpq's `parameters` (the password among
    // them), opened on first use; `name` is what the user sees of it (no
    // password). Raises a vb::Error (provider failure) with the server's
    // message, any password in it masked, when it cannot connect.
    //
    // A database that lacks one of `requiredTables`, or one of their
    // columns, is refused (NotProgramDatabase) before anything is written
    // into it: the dialect's functions and collation are put only into a
    // database that holds them. A database this process has open already was taken
    // before and is not checked again.
    static std::shared_ptr<PostgresDatabase> open(const ServerParameters& parameters, const DatabaseName& name,
                                                  const RequiredTables& requiredTables = {});

    ~PostgresDatabase() override;

    // The connection, free for a new command: rows of a read still coming
    // in are read first (see holdForStream).
    pg_conn* handle() const
    {
        finishStream();
        return m_connection;
    }
    // The connection as it is, for the statement whose rows are coming in.
    pg_conn* streamHandle() const { return m_connection; }
    // A statement's rows come in as they are read: until endStream, the
    // connection is that statement's, and any other use of it first calls
    // `finish`, which reads the rest of the rows.
    void holdForStream(std::function<void()> finish) { m_streamFinish = std::move(finish); }
    void endStream() { m_streamFinish = nullptr; }
    // The second connection a large read's rows come in on, leaving this
    // one free (see PostgresReader); null when there is none.
    PostgresReader* reader() const { return m_reader.get(); }
    // True while the rows of a read still come in, on either connection.
    bool rowsComing() const;

    Dialect dialect() const override { return Dialect::PostgreSql; }
    JetSchemaFacts* schemaFacts() override;
    Statement prepare(const QString& sql) override;
    qint64 execute(const QString& sql, const std::vector<SqlValue>& values) override;
    qint64 run(Statement& statement) override;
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
    // Read from the catalogue once for a while (see m_keys).
    TableKeys keysOf(const QString& table) override;

    // For PostgresStatement: a name for a new prepared statement; the
    // origin of a result column (table OID and column number), read from
    // the catalogue once.
    QByteArray nextStatementName();
    ColumnOrigin originOf(unsigned int table, int column);
    // After DDL: statements prepared before are prepared again (the server
    // refuses a prepared query whose columns changed), origins, tables'
    // keys and the translator's facts read again.
    void schemaChanged();
    // How long a table's keys are kept at most (another program may add or
    // drop a unique index meanwhile).
    void setKeysLifetime(std::chrono::milliseconds lifetime) { m_keysLifetime = lifetime; }

    // The connection's generation: one more at every connection made anew,
    // so that a statement knows it was prepared on a connection now gone.
    quint64 generation() const { return m_generation; }
    // Before a statement runs: a connection known lost is made anew, unless
    // the transaction it held is not rolled back yet (raises its message).
    void makeReady();
    // True when a failed result tells that the connection is gone (libpq
    // lost it or failed on its own, or SQLSTATE class 08 or 57P01..57P03:
    // the server shut down).
    // The connection is then not used again until it is made anew.
    bool connectionLost(const pg_result* result);
    // Connects again with the same parameters; raises the message that the
    // server cannot be reached when it fails. `reason` is the technical
    // text of the loss.
    void reconnect(const QString& reason);
    // The connection was lost inside a transaction: marks the transaction
    // lost and raises its message.
    [[noreturn]] void loseTransaction(const QString& reason);
    // True while a transaction lost with its connection is not rolled back.
    bool transactionLost() const { return m_transactionLost; }
    // The lost transaction was rolled back: the next statement connects again.
    void endLostTransaction() { m_transactionLost = false; }
    [[noreturn]] void raiseTransactionLost(const QString& reason) const;
    // After a wait on `connection` got no answer in its deadline, or was
    // given up: raises that failure (the transaction, when one was open,
    // marked lost until it is rolled back); nothing when the last wait
    // was answered.
    void raiseIfCut(pg_conn* connection, bool inTransaction);
    [[noreturn]] void raiseUnreachable(const QString& reason) const;

    // Raises the vb::Error for a failed result (and clears it); `sql` is the
    // statement's text for the message.
    [[noreturn]] static void raiseResult(pg_result* result, pg_conn* connection, const QString& sql);

private:
    PostgresDatabase(pg_conn* connection, QString key, QString name, std::vector<QByteArray> parameters);

    // Runs the dialect's functions script again when the database's
    // version of it is not this program's (or it has none).
    void bringFunctionsUpToDate(const QString& name);
    // The session's settings, at every connection made.
    void startSession();
    QByteArray sessionSettings() const;
    // False once the connection was found lost, until it is made anew.
    bool connectionUsable() const;
    void finishStream() const;
    static constexpr int kFunctionsLock = 0x6a657466;

    pg_conn* m_connection = nullptr;
    QString m_key;
    quint64 m_statements = 0;
    quint64 m_generation = 0;
    bool m_broken = false;
    bool m_transactionLost = false;
    QString m_lossReason;
    std::unique_ptr<StatementCache> m_cache = std::make_unique<StatementCache>();
    QHash<quint64, ColumnOrigin> m_origins;
    // Tables' keys by their names in lower case, asked at every recordset's
    // first write: kept until schemaChanged, or until m_keysExpiry, when
    // all are read again as they are asked.
    QHash<QString, TableKeys> m_keys;
    std::chrono::milliseconds m_keysLifetime{std::chrono::seconds(30)};
    QDeadlineTimer m_keysExpiry;
    mutable std::function<void()> m_streamFinish;
    std::unique_ptr<PostgresReader> m_reader;
    std::unique_ptr<PostgresSchemaFacts> m_facts;
};

// The declared type a column of PostgreSQL's catalogue (format_type's
// words) takes in the shipped schema's SQLite form: "character
// varying(50)" is "VARCHAR(50)", "numeric(19,4)" "CURRENCY", "integer"
// "LONG" ("INTEGER" for an identity), "jet_boolean" "BOOLEAN", "text"
// "LONGTEXT".
QString sqliteDeclaredType(const QString& postgresType, bool identity);

}  // namespace ado
