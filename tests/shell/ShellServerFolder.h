#pragma once

#include "PostgresTestServer.h"
#include "ShellTestFolder.h"

#include <gtest/gtest.h>

// A program folder whose data link names a new database on the run's
// PostgreSQL test server, made from SQL files of the source tree in
// SQLite's form (converted as the set-up converts the shipped ones).
// run() and scalar() speak PostgreSQL's own SQL to it on a connection of
// their own. gConnection is left to the test. The database (and a role
// made for it) is dropped at the end.
class ShellServerFolder {
public:
    enum class MadeBy {
        // The dialect's functions and the converted files, as the
        // superuser, who connects.
        Scripts,
        // createServerDatabase (kestrova-server-setup create) with the
        // files as its structure and rows (the INSERTs last; there must be
        // some) and an administrator of its own:
        // the database and everything in it owned by a new role, which
        // connects.
        SetUpCommand,
    };

    explicit ShellServerFolder(const QStringList& sqlFiles, MadeBy madeBy = MadeBy::Scripts);
    ~ShellServerFolder();
    ShellServerFolder(const ShellServerFolder&) = delete;
    ShellServerFolder& operator=(const ShellServerFolder&) = delete;

    QString path() const { return m_folder.path(); }
    QString connectionString() const { return m_folder.connectionString(); }
    void openConnection() const { m_folder.openConnection(); }
    void run(const QString& sql) const;
    QString scalar(const QString& sql) const;
    // Every column, index and constraint of the database's schema, one a
    // line, to see whether anything changed.
    QString schemaText() const;

private:
    QString m_database;
    QString m_role;  // empty when the superuser connects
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
