#pragma once

// A database of the run's PostgreSQL instance for one set of server
// benchmarks: the dialect's functions and collation, then tables given in
// the shipped schema's SQLite form and converted as kestrova-server-setup
// converts db/schema.sql. The data-access objects reach it through a data
// link naming the instance's socket folder, as the program does; a plain
// libpq connection stands beside them. The database is dropped when the
// object goes.
#include "ServerBenchSupport.h"

#include "platform/ado/Connection.h"
#include "platform/ado/DataLink.h"
#include "platform/ado/JetPostgres.h"
#include "platform/ado/PostgresSchema.h"

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>

#include <atomic>

namespace bench {

class ServerBenchDatabase {
public:
    explicit ServerBenchDatabase(const QString& sqliteSchema) : m_name(uniqueName())
    {
        BenchServer& server = BenchServer::instance();
        runSql(server.connect(QStringLiteral("postgres")).get(), QStringLiteral("CREATE DATABASE ") + m_name);
        m_raw = server.connect(m_name);
        runSql(m_raw.get(), ado::jet::postgresFunctions());
        // An empty schema: the caller makes the tables itself.
        if (!sqliteSchema.isEmpty())
            runSql(m_raw.get(), ado::postgresSchema(sqliteSchema));
    }

    ~ServerBenchDatabase()
    {
        m_connection.Close();
        m_raw.reset();
        try {
            runSql(BenchServer::instance().connect(QStringLiteral("postgres")).get(),
                   QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_name));
        } catch (const std::exception&) {
            // the instance, or the run's own one at least, goes anyway
        }
    }

    ServerBenchDatabase(const ServerBenchDatabase&) = delete;
    ServerBenchDatabase& operator=(const ServerBenchDatabase&) = delete;

    const QString& name() const { return m_name; }
    // The plain libpq connection (the baseline's).
    PGconn* raw() const { return m_raw.get(); }

    // The data-access objects' connection, opened on first use through a
    // data link naming the server, with client-side cursors. Rows written
    // through raw() before it opens are there for it.
    ado::Connection& connection()
    {
        if (m_connection.State() == ado::adStateClosed) {
            const QString link = m_dir.filePath(QStringLiteral("datalink.udl"));
            ado::DataLink::fromInitString(
                QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=%2;User ID=postgres")
                    .arg(BenchServer::instance().socketFolder(), m_name))
                .write(link);
            m_connection.setCursorLocation(ado::adUseClient);
            m_connection.Open(QStringLiteral("FILE NAME=") + link);
        }
        return m_connection;
    }

    // Brings the planner's figures up to date after rows were loaded.
    void analyze() { runSql(m_raw.get(), QStringLiteral("VACUUM ANALYZE")); }

private:
    static QString uniqueName()
    {
        static std::atomic<int> counter{0};
        return QStringLiteral("kestrova_bench_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    }

    QString m_name;
    QTemporaryDir m_dir;
    PgConnection m_raw;
    ado::Connection m_connection;
};

}  // namespace bench
