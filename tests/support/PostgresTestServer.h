#pragma once

#include <QString>

#include <memory>

struct pg_conn;

// The private PostgreSQL instance of a test run (tools/pg-test-instance,
// started by CTest's fixture "postgres"): reached through the Unix socket
// in the folder KESTROVA_PG_SOCKET names, as the superuser postgres,
// trusted, with no password.
class PostgresTestServer {
public:
    struct ConnectionDeleter {
        void operator()(pg_conn* connection) const;
    };
    using ConnectionPtr = std::unique_ptr<pg_conn, ConnectionDeleter>;

    // The socket folder; empty when the test runs outside CTest.
    static QString socketFolder();
    static bool available() { return !socketFolder().isEmpty(); }

    // libpq's connection string for a database of the instance.
    static QString connectionString(const QString& database);
    // An open connection to a database; throws std::runtime_error with the
    // server's message when it cannot connect.
    static ConnectionPtr connect(const QString& database);
    // Runs SQL (one or more statements, no parameters); throws
    // std::runtime_error with the server's message when it fails.
    static void run(pg_conn* connection, const QString& sql);
    // The first column of the first row, as text ("" for none or Null).
    static QString scalar(pg_conn* connection, const QString& sql);
    // A quoted identifier for SQL text.
    static QString quoteIdentifier(const QString& name);
};
