/*
 * Gives a test PostgreSQL databases and roles of its own and clears them away afterwards. The
 * functions that hand out names record each one before anything is made under it, and TearDown()
 * drops whatever was recorded, whether or not the test got as far as making it. Checks on the
 * result open their own connection to the postgres database, so they see only what the code under
 * test has committed.
 */
#pragma once

#include "PostgresTestServer.h"
#include "app/serversetup/NewServerDatabase.h"
#include "app/serversetup/ServerAddress.h"
#include "shell/passwords/HashCode.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QStringList>

#include <gtest/gtest.h>

// Set-up runs against the test run's private server: databases and roles
// with names no other test uses, each dropped at the end of its test.
class ServerSetupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PostgresTestServer::available())
            GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
        SetPasswordHashIterationsForTests(1000);
    }

    void TearDown() override
    {
        // Stands before the return below, so it runs for a skipped test too.
        SetPasswordHashIterationsForTests(0);
        // GoogleTest calls TearDown() even when SetUp() skipped the test, so the check is repeated
        // before connecting.
        if (!PostgresTestServer::available())
            return;
        const auto server = PostgresTestServer::connect(QStringLiteral("postgres"));
        // A name never used makes DROP ... IF EXISTS raise a notice; this session does not send
        // them.
        PostgresTestServer::run(server.get(), QStringLiteral("SET client_min_messages = warning"));
        // Databases go before roles, as PostgreSQL refuses to drop a role that still owns one.
        // FORCE ends sessions still connected, which would block the drop.
        for (const QString& name : m_databases)
            PostgresTestServer::run(server.get(), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                                                      .arg(PostgresTestServer::quoteIdentifier(name)));
        for (const QString& name : m_roles)
            PostgresTestServer::run(server.get(), QStringLiteral("DROP ROLE IF EXISTS %1")
                                                      .arg(PostgresTestServer::quoteIdentifier(name)));
    }

    // A database or role name of this test's own, dropped after it.
    QString newDatabase()
    {
        m_databases << uniqueName(QStringLiteral("setup_db"));
        return m_databases.last();
    }
    QString newRole()
    {
        m_roles << uniqueName(QStringLiteral("setup_role"));
        return m_roles.last();
    }

    // A new server user that may make roles and databases and is no
    // superuser, as an office's set-up user is.
    QString newSetUpUser()
    {
        // Recorded before CREATE ROLE runs, so TearDown() covers it from the start.
        const QString user = newRole();
        const auto admin = PostgresTestServer::connect(QStringLiteral("postgres"));
        PostgresTestServer::run(admin.get(), QStringLiteral("CREATE ROLE %1 LOGIN CREATEROLE CREATEDB")
                                                 .arg(PostgresTestServer::quoteIdentifier(user)));
        return user;
    }

    static ServerAddress server()
    {
        ServerAddress address;
        address.host = PostgresTestServer::socketFolder();
        address.user = QStringLiteral("postgres");
        return address;
    }

    static bool databaseExists(const QString& name) { return exists("pg_database WHERE datname", name); }
    static bool roleExists(const QString& name) { return exists("pg_roles WHERE rolname", name); }

private:
    static QString uniqueName(const QString& prefix)
    {
        // For example setup_db_4711_0000beef: the process id keeps parallel runs apart, the padded
        // random number the names within one run.
        return QStringLiteral("%1_%2_%3")
            .arg(prefix)
            .arg(QCoreApplication::applicationPid())
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    }

    // `where` goes into the SQL as it stands, so pass only fixed text; `name` has its quotes
    // doubled, o'b becoming 'o''b'.
    static bool exists(const char* where, const QString& name)
    {
        const auto server = PostgresTestServer::connect(QStringLiteral("postgres"));
        QString quoted = name;
        quoted.replace(QLatin1Char('\''), QLatin1String("''"));
        return PostgresTestServer::scalar(server.get(), QStringLiteral("SELECT count(*) FROM %1 = '%2'")
                                                            .arg(QLatin1String(where), quoted))
            == QLatin1String("1");
    }

    QStringList m_databases;
    QStringList m_roles;
};
