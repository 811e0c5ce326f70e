#pragma once

#include <QString>

// A PostgreSQL instance of one test's own (tools/pg-test-instance in a
// folder of its own), for a test that stops and starts its server and so
// must not disturb the run's shared instance. It holds one empty database,
// and a commit it answers survives a crash; the instance and its folder go
// with the object.
class PrivatePostgresInstance {
public:
    enum class Stop { Fast, Immediate };

    // Starts the instance and makes the database; throws std::runtime_error
    // with the tool's output when it cannot.
    PrivatePostgresInstance();
    ~PrivatePostgresInstance();
    PrivatePostgresInstance(const PrivatePostgresInstance&) = delete;
    PrivatePostgresInstance& operator=(const PrivatePostgresInstance&) = delete;

    // The program's connection string for the database (the data link's
    // server form, as the superuser over the socket).
    QString dataLink() const;
    // libpq's connection string for the database.
    QString connectionString() const;

    // Stops the server, keeping its data (fast: clients are told; immediate:
    // as if it crashed), and starts it again.
    void stop(Stop how = Stop::Fast);
    void start();

private:
    void tool(const QStringList& arguments);

    QString m_folder;
};
