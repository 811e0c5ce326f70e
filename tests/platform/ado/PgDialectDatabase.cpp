/*
 * Runs statements of the dialect on a PostgreSQL server and shapes rows and errors like those of
 * the SQLite test database, so both can be held to the same expectations. Construction makes a
 * common database if it is not there yet, then a schema of the object's own, which becomes the
 * search path and receives the dialect's functions. Statements are translated for PostgreSQL, sent
 * over the one connection and turned into text. Closing drops the schema again.
 */
#include "PgDialectDatabase.h"

#include "platform/ado/JetPostgres.h"
#include "platform/ado/PostgresSchema.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <libpq-fe.h>

#include <unistd.h>

namespace {

// Shared by all runs and left in place; what keeps them apart is the schema each object makes
// inside it.
constexpr const char* kDialectDatabase = "kestrova_dialect";

// The type numbers of the values that read as numbers or conditions.
constexpr Oid BoolOid = 16;
constexpr Oid Int8Oid = 20;
constexpr Oid Int2Oid = 21;
constexpr Oid Int4Oid = 23;
constexpr Oid Float4Oid = 700;
constexpr Oid Float8Oid = 701;
constexpr Oid NumericOid = 1700;

pg_conn* connectTo(const char* database)
{
    const QByteArray info = QStringLiteral("host='%1' dbname='%2' user='%3'")
                                .arg(PgDialectDatabase::socketFolder(), QLatin1String(database),
                                     qEnvironmentVariable("KESTROVA_PG_USER", QStringLiteral("postgres")))
                                .toUtf8();
    pg_conn* connection = PQconnectdb(info.constData());
    if (PQstatus(connection) != CONNECTION_OK) {
        // Copied before PQfinish, which frees the message. A connection that failed must still be
        // finished, as libpq allocates it either way.
        const QString message = QString::fromUtf8(PQerrorMessage(connection));
        PQfinish(connection);
        throw vb::Error(1, QStringLiteral("cannot connect to the test server: %1").arg(message));
    }
    return connection;
}

// The result, or a vb::Error with the server's message.
PGresult* checked(pg_conn* connection, PGresult* result)
{
    // On success the result passes back to the caller, who must clear it; on failure it is cleared
    // here before the throw.
    const ExecStatusType status = PQresultStatus(result);
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK)
        return result;
    const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    // The primary field is null when the failure did not come as a report from the server, such as
    // a lost connection; the connection's own message serves then.
    QString message = QString::fromUtf8(primary ? primary : PQerrorMessage(connection));
    // The words SQLite's messages use for the same faults, which the corpus
    // looks for; the engine's error mapping gives the provider's numbers.
    static const struct {
        const char* state;
        const char* words;
    } sqliteWords[] = {
        {"42703", "no such column"}, {"42P01", "no such table"}, {"23505", "UNIQUE constraint failed"},
        {"42701", "duplicate column name"}, {"23502", "NOT NULL constraint failed"},
    };
    const char* table = PQresultErrorField(result, PG_DIAG_TABLE_NAME);
    const char* column = PQresultErrorField(result, PG_DIAG_COLUMN_NAME);
    // Filled only when the server names both, as it does for a null in a NOT NULL column. A unique
    // violation names the table but no column, so nothing is put before its message.
    const QString where = table && column ? QStringLiteral("%1.%2: ").arg(QLatin1String(table), QLatin1String(column))
                                          : QString();
    for (const auto& known : sqliteWords) {
        if (state && qstrcmp(state, known.state) == 0)
            message = QLatin1String(known.words) + QLatin1String(": ") + where + message;
    }
    // Built before PQclear, since state points into the result's memory.
    const vb::Error error(1, message, QString::fromLatin1(state ? state : ""));
    PQclear(result);
    throw error;
}

// Writes values in the form the SQLite side uses: conditions as 1 or 0, and texts in quotes with
// inner quotes doubled.
QString pgValueText(const PGresult* result, int row, int column)
{
    if (PQgetisnull(result, row, column))
        return QStringLiteral("NULL");
    const QString text = QString::fromUtf8(PQgetvalue(result, row, column));
    switch (PQftype(result, column)) {
    case BoolOid:
        return text == QLatin1String("t") ? QStringLiteral("1") : QStringLiteral("0");
    case Int2Oid:
    case Int4Oid:
    case Int8Oid:
        return text;
    case Float4Oid:
    case Float8Oid:
    case NumericOid:
        // Going through a double evens out the scale a numeric is sent with, so 12.50 and 12.5
        // read the same.
        return vb::doubleToText(text.toDouble());
    default: {
        QString quoted = text;
        quoted.replace(QLatin1Char('\''), QLatin1String("''"));
        return QLatin1Char('\'') + quoted + QLatin1Char('\'');
    }
    }
}

}  // namespace

QString PgDialectDatabase::socketFolder()
{
    return qEnvironmentVariable("KESTROVA_PG_SOCKET");
}

PgDialectDatabase::PgDialectDatabase(const QString& label)
{
    {
        // The database, once for every run; another process may make it first.
        pg_conn* server = connectTo("postgres");
        // CREATE DATABASE has no IF NOT EXISTS, so it is simply tried and the error state looked
        // at afterwards.
        PGresult* result = PQexec(server, (QByteArray("CREATE DATABASE ") + kDialectDatabase).constData());
        const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
        const bool made = PQresultStatus(result) == PGRES_COMMAND_OK;
        // 42P04 says the database exists already; 23505 can come up when two processes create it
        // at the same moment. Either way it is there to connect to.
        const bool there = state && (qstrcmp(state, "42P04") == 0 || qstrcmp(state, "23505") == 0);
        const QString message = QString::fromUtf8(PQerrorMessage(server));
        PQclear(result);
        PQfinish(server);
        if (!made && !there)
            throw vb::Error(1, QStringLiteral("cannot make the test database: %1").arg(message));
    }
    m_connection = connectTo(kDialectDatabase);
    // The label Join-Test in process 4321 gives t_join_test_4321, a name that needs no quoting.
    // The process number keeps parallel runs apart, but two objects alive in one process need
    // labels that differ after this change, or the second drops the schema of the first.
    m_schema = QStringLiteral("t_%1_%2").arg(label.toLower().replace(QRegularExpression(QStringLiteral("[^a-z0-9]")),
                                                                       QStringLiteral("_")))
                   .arg(getpid());
    try {
        // Clears away a schema left under the same name by an earlier run. The search path then
        // holds for the whole session, so unqualified names in later statements resolve to this
        // schema.
        exec(QStringLiteral("SET client_min_messages = warning; DROP SCHEMA IF EXISTS %1 CASCADE; CREATE SCHEMA %1; "
                            "SET search_path = %1")
                 .arg(m_schema));
        exec(ado::jet::postgresFunctions());
    } catch (...) {
        // A constructor that throws gets no destructor call, so the schema and the connection are
        // released here.
        close();
        throw;
    }
}

PgDialectDatabase::~PgDialectDatabase()
{
    close();
}

// Setting the connection to null makes a second call do nothing. The outcome of the drop is
// ignored, so closing does not throw over a failed one.
void PgDialectDatabase::close()
{
    if (m_connection) {
        PQclear(PQexec(m_connection, QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(m_schema).toUtf8().constData()));
        PQfinish(m_connection);
        m_connection = nullptr;
    }
}

void PgDialectDatabase::exec(const QString& sql)
{
    // PQexec takes several statements at once, stops at the first that fails and returns only the
    // last result, so checking that one covers the whole script.
    PQclear(checked(m_connection, PQexec(m_connection, sql.toUtf8().constData())));
}

void PgDialectDatabase::loadSqlite(const QString& sqliteScript)
{
    exec(ado::postgresSchema(sqliteScript));
}

JetTestDatabase::Result PgDialectDatabase::run(const QString& jetSql)
{
    return query(ado::jet::translate(jetSql, ado::SqlTarget::Postgres));
}

JetTestDatabase::Result PgDialectDatabase::query(const QString& sql)
{
    // With several statements in the text, only the rows of the last one are seen here.
    PGresult* result = checked(m_connection, PQexec(m_connection, sql.toUtf8().constData()));
    JetTestDatabase::Result out;
    const int columns = PQnfields(result);
    for (int i = 0; i < columns; ++i)
        out.columns << QString::fromUtf8(PQfname(result, i));
    for (int row = 0; row < PQntuples(result); ++row) {
        QStringList values;
        for (int i = 0; i < columns; ++i)
            values << pgValueText(result, row, i);
        out.rows << values.join(QLatin1String(" | "));
    }
    PQclear(result);
    return out;
}
