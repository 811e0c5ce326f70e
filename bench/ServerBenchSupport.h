#pragma once

// Shared by the server benchmarks: the PostgreSQL instance they run on,
// and plain libpq to measure the data-access objects against.
#include "RunCleanup.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QString>

#include <libpq-fe.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace bench {

struct PgConnectionDeleter {
    void operator()(PGconn* connection) const { PQfinish(connection); }
};
using PgConnection = std::unique_ptr<PGconn, PgConnectionDeleter>;

struct PgResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using PgResult = std::unique_ptr<PGresult, PgResultDeleter>;

// A result that must have succeeded; throws with the server's message
// (and `what`) when it did not.
inline PgResult checked(PGresult* result, PGconn* connection, const QString& what)
{
    PgResult owned(result);
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_COPY_IN)
        throw std::runtime_error("benchmark server: " + what.left(200).toStdString() + ": "
                                 + PQerrorMessage(connection));
    return owned;
}

// Runs SQL without parameters (one or more statements).
inline void runSql(PGconn* connection, const QString& sql)
{
    checked(PQexec(connection, sql.toUtf8().constData()), connection, sql);
}

// The PostgreSQL instance of the run: the one whose socket folder
// KESTROVA_PG_SOCKET names, else a private one started on first need
// (tools/pg-test-instance: a fresh cluster in the run's folder, its Unix
// socket there, no TCP port) and stopped when the program ends.
class BenchServer {
public:
    static BenchServer& instance()
    {
        static BenchServer server;
        return server;
    }

    ~BenchServer()
    {
        if (m_started)
            QProcess::execute(script(), {QStringLiteral("stop"), m_folder});
    }

    const QString& socketFolder() const { return m_folder; }

    // A plain libpq connection to one of its databases, as the superuser.
    PgConnection connect(const QString& database) const
    {
        const QByteArray host = m_folder.toUtf8();
        const QByteArray name = database.toUtf8();
        const char* keywords[] = {"host", "user", "dbname", "client_encoding", nullptr};
        const char* values[] = {host.constData(), "postgres", name.constData(), "UTF8", nullptr};
        PgConnection connection(PQconnectdbParams(keywords, values, 0));
        if (PQstatus(connection.get()) != CONNECTION_OK)
            throw std::runtime_error("benchmark server: cannot connect to " + database.toStdString() + ": "
                                     + PQerrorMessage(connection.get()));
        return connection;
    }

private:
    BenchServer()
    {
        m_folder = qEnvironmentVariable("KESTROVA_PG_SOCKET");
        if (!m_folder.isEmpty())
            return;
        // The script makes the folder (over to the server's user when run
        // as root) and removes it again when it stops the instance; the
        // run's cleanup stops it too when the program ends otherwise.
        m_folder = RunCleanup::serverFolder();
        if (QProcess::execute(script(), {QStringLiteral("start"), m_folder}) != 0)
            throw std::runtime_error("benchmark server: tools/pg-test-instance could not start an instance in "
                                     + m_folder.toStdString());
        m_started = true;
    }

    static QString script()
    {
        return QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("tools/pg-test-instance"));
    }

    QString m_folder;
    bool m_started = false;
};

// Rows sent with COPY ... FROM STDIN, in its text form: columns split by
// tabs, Null as \N.
class PgCopy {
public:
    PgCopy(PGconn* connection, const QString& table, const QString& columns) : m_connection(connection)
    {
        checked(PQexec(connection, QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns).toUtf8().constData()),
                connection, QStringLiteral("COPY ") + table);
    }

    void add(const QString& value)
    {
        if (!m_row.isEmpty())
            m_row += '\t';
        QByteArray utf8 = value.toUtf8();
        utf8.replace('\\', "\\\\").replace('\t', "\\t").replace('\n', "\\n").replace('\r', "\\r");
        m_row += utf8;
    }
    void addNull()
    {
        if (!m_row.isEmpty())
            m_row += '\t';
        m_row += "\\N";
    }
    void endRow()
    {
        m_row += '\n';
        m_buffer += m_row;
        m_row.clear();
        if (m_buffer.size() > (1 << 20))
            flush();
    }

    void finish()
    {
        flush();
        if (PQputCopyEnd(m_connection, nullptr) != 1)
            throw std::runtime_error(std::string("benchmark server: COPY: ") + PQerrorMessage(m_connection));
        checked(PQgetResult(m_connection), m_connection, QStringLiteral("COPY"));
        PQclear(PQgetResult(m_connection));
    }

private:
    void flush()
    {
        if (!m_buffer.isEmpty() && PQputCopyData(m_connection, m_buffer.constData(), int(m_buffer.size())) != 1)
            throw std::runtime_error(std::string("benchmark server: COPY: ") + PQerrorMessage(m_connection));
        m_buffer.clear();
    }

    PGconn* m_connection;
    QByteArray m_row;
    QByteArray m_buffer;
};

}  // namespace bench
