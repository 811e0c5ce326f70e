#pragma once

#include "JetTestDatabase.h"

#include <QString>

struct pg_conn;

// A schema of its own in a PostgreSQL test database, on a raw libpq
// connection, with the dialect's functions created in it. The server is
// the private instance whose socket folder KESTROVA_PG_SOCKET names
// (KESTROVA_PG_USER, by default "postgres", connects); the database
// kestrova_dialect is made on first use and kept, each instance makes a
// fresh schema and drops it at the end, so test processes may run side by
// side.
class PgDialectDatabase {
public:
    // The socket folder, empty when no server is there for the tests.
    static QString socketFolder();

    explicit PgDialectDatabase(const QString& label);
    ~PgDialectDatabase();
    PgDialectDatabase(const PgDialectDatabase&) = delete;
    PgDialectDatabase& operator=(const PgDialectDatabase&) = delete;

    // Runs PostgreSQL's own SQL (one or more statements).
    void exec(const QString& sql);
    // Loads a SQLite script of the shipped schema's form, converted.
    void loadSqlite(const QString& sqliteScript);
    // Translates and runs one statement of the dialect; raises vb::Error
    // with the server's message on failure. Values are written as
    // JetTestDatabase writes SQLite's: numbers without trailing zeros, a
    // condition as 1/0.
    JetTestDatabase::Result run(const QString& jetSql);
    // Runs one statement of PostgreSQL's own SQL, untranslated, and gives
    // its rows as run() does.
    JetTestDatabase::Result query(const QString& sql);

private:
    // Drops the schema and closes the connection.
    void close();

    pg_conn* m_connection = nullptr;
    QString m_schema;
};
