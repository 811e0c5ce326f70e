#pragma once

#include "PostgresTestServer.h"
#include "TestDatabase.h"

#include <QString>

struct sqlite3;

// Another machine on a test's database: a connection of its own, outside
// the program (on SQLite another program on the file, on the server a
// session of its own), kept open between its statements so that a
// transaction it begins holds its locks until commit() or rollback(). Its
// SQL is the engine's own; a statement that fails fails the test.
class OtherMachine {
public:
    explicit OtherMachine(const TestDatabase& db);
    ~OtherMachine();
    OtherMachine(const OtherMachine&) = delete;
    OtherMachine& operator=(const OtherMachine&) = delete;

    void run(const QString& sql);
    // Begins a transaction that holds what it writes; on SQLite the whole
    // file, from the start.
    void begin();
    void commit();
    // Ends a transaction begun here, if any, writing nothing of it.
    void rollback();
    // Holds the row of `table` whose `keyColumn` is `key` (on SQLite the
    // whole file) until rollback().
    void holdRow(const QString& table, const QString& keyColumn, const QString& key);
    bool holding() const { return m_holding; }

private:
    sqlite3* m_file = nullptr;
    bool m_holding = false;
    PostgresTestServer::ConnectionPtr m_server;
};
