#include "OtherMachine.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

OtherMachine::OtherMachine(const TestDatabase& db)
{
    if (db.engine() == TestEngine::Postgres) {
        m_server = PostgresTestServer::connect(db.serverDatabase());
        return;
    }
    sqlite3_open_v2(db.databasePath().toUtf8().constData(), &m_file, SQLITE_OPEN_READWRITE, nullptr);
    // A lock of the program's is waited for as the program waits for one.
    sqlite3_busy_timeout(m_file, 5000);
}

OtherMachine::~OtherMachine()
{
    rollback();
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
        ADD_FAILURE() << message << " in " << sql.toStdString();
        sqlite3_free(message);
    }
}

void OtherMachine::begin()
{
    run(m_server ? QStringLiteral("BEGIN") : QStringLiteral("BEGIN IMMEDIATE"));
    m_holding = true;
}

void OtherMachine::commit()
{
    run(QStringLiteral("COMMIT"));
    m_holding = false;
}

void OtherMachine::rollback()
{
    if (!m_holding)
        return;
    run(QStringLiteral("ROLLBACK"));
    m_holding = false;
}

void OtherMachine::holdRow(const QString& table, const QString& keyColumn, const QString& key)
{
    begin();
    if (m_server)
        run(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = '%3' FOR UPDATE").arg(table, keyColumn, key));
}
