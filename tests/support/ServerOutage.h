#pragma once

#include <QString>

class TestDatabase;

// The test server going away for the program and coming back, on a test
// database of it: while the outage lasts no connection to the database is
// let in and the program's sessions on it are ended, as when the server
// stops; once it is over, the program's next statement connects again. The
// run's shared server itself keeps running, and the test's own connection
// (TestDatabase::run, scalar) stays.
class ServerOutage {
public:
    // Throws std::runtime_error when the database is not on the test server.
    explicit ServerOutage(const TestDatabase& database);
    // Ends an outage still under way.
    ~ServerOutage();
    ServerOutage(const ServerOutage&) = delete;
    ServerOutage& operator=(const ServerOutage&) = delete;

    // The server cannot be reached; returns once the program's sessions
    // have ended.
    void begin();
    // The server can be reached again.
    void end();

private:
    void allowConnections(bool allow) const;

    QString m_database;
    bool m_under = false;
};
