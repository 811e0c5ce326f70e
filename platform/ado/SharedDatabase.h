#pragma once

#include "platform/ado/CatalogEntry.h"
#include "platform/ado/CatalogTable.h"
#include "platform/ado/FieldInfo.h"
#include "platform/ado/SavepointWords.h"
#include "platform/ado/Statement.h"
#include "platform/ado/TableKeys.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace ado {

class JetSchemaFacts;

// The engine under the data-access objects: one open database, shared by
// every Connection of the process that names it, so that a transaction
// begun on one connection takes in the writes of the others and they never
// lock each other out. Everything above it (Connection, Recordset and its
// parts, Catalog) reaches the engine only through this class; an engine is
// one subclass of it:
//  - SqliteDatabase: an embedded SQLite file (WAL journal, busy timeout);
//  - a PostgreSQL server through libpq, one PGconn per server database.
//
// SQL given to an engine is already in its dialect (the translator's
// target, dialect()); parameters are "?" placeholders (or "?N" numbered
// from 1), bound by number from 1. The PostgreSQL form renumbers them
// $1..$n when it prepares a statement.
//
// Failures raise vb::Error values with the provider's numbers: each form
// turns its own error codes into an EngineFailure and raises it through
// raiseEngineFailure (SQLite's result codes; SQLSTATE on PostgreSQL:
// 23505 a unique violation, 55P03 lock_not_available the lock timeout,
// 23502 a Null, 23514 a check, 42P01 an unknown table, 42703 an unknown
// column, 42601 syntax, 25006 a read-only transaction).
class SharedDatabase {
public:
    // The SQL the translator writes for the engine.
    enum class Dialect { Sqlite, PostgreSql };

    // How long a write waits for another program's lock before it fails
    // (Locked); applies to databases opened afterwards. SQLite's busy
    // timeout; PostgreSQL's lock_timeout (SQLSTATE 55P03).
    static void setBusyTimeout(int milliseconds);
    static int busyTimeout();

    SharedDatabase(const SharedDatabase&) = delete;
    SharedDatabase& operator=(const SharedDatabase&) = delete;
    virtual ~SharedDatabase() = default;

    virtual Dialect dialect() const = 0;
    // What the translator may take as known of the tables when it writes a
    // statement for this database; none by default.
    virtual JetSchemaFacts* schemaFacts() { return nullptr; }
    // The database takes no write: every write fails as EngineFailure::ReadOnly
    // (a file this process may not write, or in a folder it may not write).
    virtual bool readOnly() const { return false; }
    // What names the database to the user: the file's canonical path, or
    // the server and database.
    const QString& path() const { return m_path; }

    // ---- statements --------------------------------------------------------

    // A statement prepared from text in the engine's dialect, taken from the
    // cache when it was prepared before. Text holding more than one
    // statement is refused.
    virtual Statement prepare(const QString& sql) = 0;
    // Runs a statement that takes no values; any rows it answers are dropped.
    void exec(const QString& sql);
    // Runs text of one or more statements, `values` bound to their
    // placeholders in order; several statements take effect whole or not at
    // all. A query runs to its first row. Returns the rows changed.
    virtual qint64 execute(const QString& sql, const std::vector<SqlValue>& values) = 0;
    // Runs a statement of this database whose values are bound, as
    // execute() runs each of its statements: a query to its first row,
    // anything else to its end. Returns the rows changed (by triggers too).
    virtual qint64 run(Statement& statement) = 0;

    // For Statement: a cached statement comes back after its use.
    virtual void giveBack(EngineStatement* statement) = 0;

    // ---- transactions --------------------------------------------------------

    // Transactions, nested: the first level is a transaction, deeper levels
    // are savepoints. Each level belongs to the connection that began it and
    // levels end in the reverse order of their beginning.
    int beginTransaction(const void* owner);
    void commitTransaction(const void* owner);
    void rollbackTransaction(const void* owner);
    // Rolls back every level `owner` began (and any level begun above them).
    void rollbackAllOf(const void* owner);
    bool inTransaction() const { return !m_levels.empty(); }

    // The engine's own transaction state and words, for the levels above
    // and for Savepoint. A transaction takes the write lock at its start
    // where the engine has one (SQLite's BEGIN IMMEDIATE), so that the busy
    // timeout applies; PostgreSQL locks rows as it writes them (BEGIN).
    virtual bool inEngineTransaction() const = 0;
    virtual void beginEngineTransaction() = 0;
    void commitEngineTransaction() { exec(QStringLiteral("COMMIT")); }
    void rollbackEngineTransaction() { exec(QStringLiteral("ROLLBACK")); }
    void savepoint(const QString& name) { exec(QStringLiteral("SAVEPOINT ") + name); }
    void releaseSavepoint(const QString& name) { exec(QStringLiteral("RELEASE ") + name); }
    void rollbackToSavepoint(const QString& name) { exec(QStringLiteral("ROLLBACK TO ") + name); }

    // ---- locating rows again -------------------------------------------------

    // The column that locates a row of `table` for a write-back, as SQL
    // text ("rowid" on SQLite); empty when the engine has none and rows are
    // located by their identity's key values alone (PostgreSQL: no rowid,
    // and ctid moves at every update).
    virtual QString rowLocator(const QString& table) const = 0;
    // The locator of the row the last INSERT made (SQLite's last rowid).
    // The PostgreSQL form reads the auto-number back with RETURNING.
    virtual qint64 lastInsertLocator() const = 0;
    // A check that a column still holds a value that was not Null exactly
    // as it was read: letter case too, and any other difference the
    // column's collation overlooks; numbers by their value (1.5 is 1.5000).
    // Every placeholder of `sql` takes that value. A value read as Null is
    // checked with "<column> IS NULL" instead. SQLite: "<column> IS ?
    // COLLATE BINARY". PostgreSQL: "<column> = ?", so that an index on the
    // column serves, and for a text field (whose column compares ignoring
    // letter case) also "<column> COLLATE "C" = ?", byte for byte.
    struct ValueCheck {
        QString sql;
        int values = 1;
    };
    virtual ValueCheck sameValueCheck(const QString& quotedColumn, const FieldInfo& field) const = 0;
    // Asked only where the engine has no row locator: a condition that
    // holds for one row of `quotedTable` among those `conditions` find
    // (whose placeholders it keeps, in order), so that a write on a table
    // whose rows may be alike changes one of them. PostgreSQL takes the
    // ctid of the first such row in the same statement, locking it:
    // "ctid = (SELECT ctid FROM <table> WHERE <conditions> LIMIT 1 FOR
    // UPDATE)"; Null, and no row written, when none is found.
    virtual QString oneRowOf(const QString& quotedTable, const QString& conditions) const = 0;

    // ---- the catalogue -------------------------------------------------------

    // Every table and view, by name, with its kind (the engine's own tables
    // as "SYSTEM TABLE"). PostgreSQL: information_schema.tables of the
    // database's schema, pg_catalog's as system tables.
    virtual QList<CatalogEntry> catalogEntries() = 0;
    // A table's columns (declared type and size, collation, Null rule,
    // default, auto-number) and indexes (the primary key named
    // "PrimaryKey"), the name looked up ignoring letter case; nothing when
    // there is no such table. PostgreSQL: pg_attribute, pg_index,
    // identity columns as auto-numbers.
    virtual std::optional<CatalogTable> catalogTable(const QString& name) = 0;
    // True when any object of the schema (table, index, view, trigger) has
    // the name, letter case ignored.
    virtual bool hasObjectNamed(const QString& name) = 0;
    // The auto-number and unique keys of a table (RowIdentity's sources).
    virtual TableKeys keysOf(const QString& table) = 0;

protected:
    explicit SharedDatabase(QString path) : m_path(std::move(path)) {}

private:
    void endLevel(bool commit);

    QString m_path;
    // Owner, and the statements of its savepoint (none for the transaction).
    std::vector<std::pair<const void*, const SavepointWords::Words*>> m_levels;
    SavepointWords m_levelWords{QStringLiteral("ado_level_")};
};

}  // namespace ado
