#pragma once

#include "PostgresTestServer.h"

#include <QString>

// A fresh, empty database on the test run's PostgreSQL instance, made
// with a name no other test uses and dropped (with any connections still
// open to it) when the object goes. Throws std::runtime_error when the
// server cannot be reached; check PostgresTestServer::available() first.
class PostgresTestDatabase {
public:
    // An empty database, or a copy of a template database.
    explicit PostgresTestDatabase(const QString& templateName = {});
    ~PostgresTestDatabase();
    PostgresTestDatabase(const PostgresTestDatabase&) = delete;
    PostgresTestDatabase& operator=(const PostgresTestDatabase&) = delete;

    QString name() const { return m_name; }
    // libpq's connection string for this database.
    QString connectionString() const { return PostgresTestServer::connectionString(m_name); }
    // The program's connection string for this database (the data link's
    // server form, as the superuser over the socket).
    QString dataLink() const;
    // A new connection to this database.
    PostgresTestServer::ConnectionPtr connect() const { return PostgresTestServer::connect(m_name); }

private:
    QString m_name;
};
