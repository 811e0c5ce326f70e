/*
 * Wraps libpq for the tests, so that callers get a result or a std::runtime_error with the
 * server's message. Connections and results go into a unique_ptr as soon as libpq returns them, so
 * a throw frees them too. Both run and scalar send their SQL through execute and its status check.
 */
#include "PostgresTestServer.h"

#include <libpq-fe.h>

#include <stdexcept>

namespace {

std::runtime_error failure(const QString& what, pg_conn* connection)
{
    const QString detail = QString::fromUtf8(PQerrorMessage(connection)).trimmed();
    return std::runtime_error((what + QStringLiteral(": ") + detail).toStdString());
}

// A value of a libpq connection string: quoted, with ' and \ escaped.
QString connectionValue(const QString& value)
{
    QString escaped = value;
    // Backslashes go first: a'b becomes a\'b, while the other order would double the backslash
    // just added and let the quote end the value early.
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    escaped.replace(QLatin1Char('\''), QStringLiteral("\\'"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

ResultPtr execute(pg_conn* connection, const QString& sql)
{
    ResultPtr result(PQexec(connection, sql.toUtf8().constData()));
    const ExecStatusType status = PQresultStatus(result.get());
    // A null result counts as a fatal error here, and SQL without any statement throws too.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw failure(QStringLiteral("SQL failed (") + sql + QLatin1Char(')'), connection);
    return result;
}

} // namespace

void PostgresTestServer::ConnectionDeleter::operator()(pg_conn* connection) const
{
    PQfinish(connection);
}

QString PostgresTestServer::socketFolder()
{
    return qEnvironmentVariable("KESTROVA_PG_SOCKET");
}

QString PostgresTestServer::connectionString(const QString& database)
{
    return QStringLiteral("host=") + connectionValue(socketFolder())
         + QStringLiteral(" user=postgres dbname=") + connectionValue(database);
}

PostgresTestServer::ConnectionPtr PostgresTestServer::connect(const QString& database)
{
    // libpq takes an empty host as unset and would try its default server instead.
    if (!available())
        throw std::runtime_error("KESTROVA_PG_SOCKET is not set: no test server");
    ConnectionPtr connection(PQconnectdb(connectionString(database).toUtf8().constData()));
    // A failed attempt still yields a connection object, which holds the message.
    if (PQstatus(connection.get()) != CONNECTION_OK)
        throw failure(QStringLiteral("cannot connect to ") + connectionString(database),
                      connection.get());
    return connection;
}

void PostgresTestServer::run(pg_conn* connection, const QString& sql)
{
    execute(connection, sql);
}

QString PostgresTestServer::scalar(pg_conn* connection, const QString& sql)
{
    const ResultPtr result = execute(connection, sql);
    if (PQntuples(result.get()) == 0 || PQnfields(result.get()) == 0
        || PQgetisnull(result.get(), 0, 0))
        return {};
    return QString::fromUtf8(PQgetvalue(result.get(), 0, 0));
}

QString PostgresTestServer::quoteIdentifier(const QString& name)
{
    QString escaped = name;
    // A quote inside is doubled: a"b becomes "a""b".
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}
