#pragma once

#include "PostgresTestServer.h"

#include <QString>

struct sqlite3;
class TestDatabase;

// Another machine on the test database: a connection of its own, outside
// the program, kept open between its statements (so a transaction it
// begins holds its locks).
class OtherMachine {
public:
    explicit OtherMachine(const TestDatabase& db);
    ~OtherMachine();
    OtherMachine(const OtherMachine&) = delete;
    OtherMachine& operator=(const OtherMachine&) = delete;

    // Runs SQL there; a statement that fails fails the test.
    void run(const QString& sql);
    // Holds the row of `table` whose `keyColumn` is `key` (on SQLite the
    // whole file) until rollback().
    void holdRow(const QString& table, const QString& keyColumn, const QString& key);
    void rollback();

private:
    sqlite3* m_file = nullptr;
    bool m_holding = false;
    PostgresTestServer::ConnectionPtr m_server;
};
