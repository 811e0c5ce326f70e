#pragma once

#include "PostgresTestServer.h"
#include "PostgresTestSuite.h"
#include "platform/ado/JetPostgres.h"
#include "platform/ado/PostgresSchema.h"

#include <libpq-fe.h>

// Gives a server database the dialect's functions and a Customer table with
// an auto-number, a unique code and a column of each type the schema uses,
// made from the shipped schema's SQLite form; and a Rate table keyed by a
// code alone.
inline void makeCustomerSchema(pg_conn* connection)
{
    PostgresTestServer::run(connection, ado::jet::postgresFunctions());
    PostgresTestServer::run(connection, ado::postgresSchema(QStringLiteral(
        "CREATE TABLE Customer (CustomerID INTEGER PRIMARY KEY AUTOINCREMENT,"
        " CustomerCode VARCHAR(10) COLLATE NOCASE NOT NULL, CustomerName VARCHAR(50) COLLATE NOCASE,"
        " Credit CURRENCY DEFAULT 0, Active BOOLEAN DEFAULT -1, Note LONGTEXT COLLATE NOCASE,"
        " Visits SMALLINT, Since DATETIME);\n"
        "CREATE UNIQUE INDEX CustomerCode ON Customer (CustomerCode);\n"
        "CREATE TABLE Rate (Code VARCHAR(5) COLLATE NOCASE NOT NULL PRIMARY KEY, Percent DOUBLE);\n")));
}

// A suite on a database made by makeCustomerSchema.
class PostgresCustomerSuite : public PostgresTestSuite {
public:
    static void SetUpTestSuite()
    {
        PostgresTestSuite::SetUpTestSuite();
        if (PostgresTestServer::available())
            makeCustomerSchema(database().connect().get());
    }
};
