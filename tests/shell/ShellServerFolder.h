#pragma once

#include "PostgresTestDatabase.h"
#include "ShellTestFolder.h"

#include "platform/ado/DataLink.h"
#include "platform/ado/JetPostgres.h"
#include "platform/ado/PostgresSchema.h"

#include <gtest/gtest.h>

// A program folder whose data link names a new server database made from
// SQL files of the source tree in SQLite's form, converted as
// kestrova-server-setup converts the shipped ones (the dialect's functions
// first). run() and scalar() speak PostgreSQL's own SQL to it on a
// connection of their own. gConnection is left to the test.
class ShellServerFolder {
public:
    explicit ShellServerFolder(const QStringList& sqlFiles)
    {
        QString script;
        for (const QString& file : sqlFiles)
            script += TestDatabase::sourceText(file) + QLatin1Char('\n');
        m_server = m_database.connect();
        PostgresTestServer::run(m_server.get(), ado::jet::postgresFunctions());
        PostgresTestServer::run(m_server.get(), ado::postgresSchema(script));
        ado::DataLink::fromInitString(
            QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=postgres")
                .arg(PostgresTestServer::socketFolder(), m_database.name()))
            .write(m_folder.dataLinkPath());
    }

    QString path() const { return m_folder.path(); }
    QString connectionString() const { return m_folder.connectionString(); }
    void openConnection() const { m_folder.openConnection(); }
    void run(const QString& sql) const { PostgresTestServer::run(m_server.get(), sql); }
    QString scalar(const QString& sql) const { return PostgresTestServer::scalar(m_server.get(), sql); }
    // Every column, index and constraint of the database's schema, one a
    // line, to see whether anything changed.
    QString schemaText() const
    {
        return scalar(QStringLiteral(
            "SELECT string_agg(line, E'\\n' ORDER BY line) FROM ("
            "SELECT c.relname || '.' || a.attname || ' ' || format_type(a.atttypid, a.atttypmod) "
            "|| coalesce(' = ' || pg_get_expr(d.adbin, d.adrelid), '') || ' ' || a.attnotnull AS line "
            "FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
            "LEFT JOIN pg_attrdef d ON d.adrelid = c.oid AND d.adnum = a.attnum "
            "WHERE c.relnamespace = current_schema()::regnamespace AND c.relkind = 'r' "
            "UNION ALL SELECT indexdef FROM pg_indexes WHERE schemaname = current_schema() "
            "UNION ALL SELECT conname || ' ' || pg_get_constraintdef(oid) FROM pg_constraint "
            "WHERE connamespace = current_schema()::regnamespace) AS lines"));
    }

private:
    PostgresTestDatabase m_database;
    PostgresTestServer::ConnectionPtr m_server;
    ShellTestFolder m_folder{QStringList{}};
};

// The base of a suite on the run's PostgreSQL test server: its tests are
// skipped when there is none (the test program run outside CTest).
class ShellServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PostgresTestServer::available())
            GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
    }
};
