#pragma once

#include "app/serversetup/NewServerDatabase.h"

#include <QString>

// What a new, empty company database on the server is made of.
struct CreateRequest {
    ServerAddress server;
    NewServerDatabase::Names names;
    // The first administrator's ("admin") password, as the login box takes it.
    QString adminPassword;
    // The shipped structure and rows in SQLite's form (db/schema.sql,
    // db/seed.sql), converted for PostgreSQL as they are run.
    QString schemaScript = shippedSchema();
    QString seedScript = shippedSeed();

    static QString shippedSchema();
    static QString shippedSeed();
};

// Makes the database, its role, the dialect's functions and collation, the
// shipped structure and rows and the first administrator, all or nothing.
// Returns the set-up user that keeps the right to reach it (as
// NewServerDatabase::create). Raises SetupError.
QString createServerDatabase(CreateRequest request);
