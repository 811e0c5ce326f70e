#include "OtherMachine.h"

#include "TestDatabase.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

OtherMachine::OtherMachine(const TestDatabase& db)
{
    if (db.engine() == TestEngine::Postgres) {
        m_server = PostgresTestServer::connect(db.serverDatabase());
        return;
    }
    sqlite3_open_v2(db.databasePath().toUtf8().constData(), &m_file, SQLITE_OPEN_READWRITE, nullptr);
}

OtherMachine::~OtherMachine()
{
    sqlite3_close_v2(m_file);
}

void OtherMachine::run(const QString& sql)
{
    if (m_server) {
        PostgresTestServer::run(m_server.get(), sql);
        return;
    }
    char* message = nullptr;
    if (sqlite3_exec(m_file, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        ADD_FAILURE() << message;
        sqlite3_free(message);
    }
}

void OtherMachine::holdRow(const QString& table, const QString& keyColumn, const QString& key)
{
    m_holding = true;
    if (m_server)
        run(QStringLiteral("BEGIN; SELECT 1 FROM %1 WHERE %2 = '%3' FOR UPDATE").arg(table, keyColumn, key));
    else
        run(QStringLiteral("BEGIN IMMEDIATE"));
}

void OtherMachine::rollback()
{
    if (m_holding)
        run(QStringLiteral("ROLLBACK"));
    m_holding = false;
}
