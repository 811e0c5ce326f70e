#include "app/serversetup/ServerConnection.h"

#include "app/serversetup/SetupError.h"

#include <libpq-fe.h>

#include <memory>

namespace {

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

// The server's message for a failed statement: the message and its detail.
QString messageOf(const PGresult* result, pg_conn* connection)
{
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    if (!primary)
        return QString::fromUtf8(PQerrorMessage(connection)).trimmed();
    QString message = QString::fromUtf8(primary);
    if (const char* detail = PQresultErrorField(result, PG_DIAG_MESSAGE_DETAIL))
        message += QLatin1String(" (") + QString::fromUtf8(detail) + QLatin1Char(')');
    if (const char* context = PQresultErrorField(result, PG_DIAG_CONTEXT))
        message += QLatin1String("; ") + QString::fromUtf8(context).section(QLatin1Char('\n'), 0, 0);
    return message;
}

ResultPtr checked(PGresult* raw, pg_conn* connection)
{
    ResultPtr result(raw);
    const ExecStatusType status = PQresultStatus(raw);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw SetupError(messageOf(raw, connection));
    return result;
}

// A value of COPY's text form: backslash, tab and line ends escaped.
void appendCopyValue(QByteArray& line, const ServerConnection::Value& value)
{
    if (!value) {
        line += "\\N";
        return;
    }
    for (const char c : value->toUtf8()) {
        switch (c) {
        case '\\': line += "\\\\"; break;
        case '\t': line += "\\t"; break;
        case '\n': line += "\\n"; break;
        case '\r': line += "\\r"; break;
        default: line += c;
        }
    }
}

pg_conn* connectTo(const ServerAddress& address, const QString& database)
{
    std::vector<QByteArray> keys;
    std::vector<QByteArray> values;
    const auto add = [&](const char* key, const QString& value) {
        if (!value.isEmpty()) {
            keys.emplace_back(key);
            values.push_back(value.toUtf8());
        }
    };
    add("host", address.host);
    add("port", address.port);
    add("user", address.user);
    add("dbname", database);
    if (address.password)
        add("password", *address.password);
    add("client_encoding", QStringLiteral("UTF8"));
    // Passwords and their hashes cross the network only encrypted.
    if (!address.isThisMachine() && qEnvironmentVariableIsEmpty("PGSSLMODE"))
        add("sslmode", QStringLiteral("require"));
    // A server that does not answer is given up on, not waited for forever.
    if (qEnvironmentVariableIsEmpty("PGCONNECT_TIMEOUT"))
        add("connect_timeout", QStringLiteral("15"));
    add("fallback_application_name", QStringLiteral("kestrova-server-setup"));
    std::vector<const char*> keyPointers;
    std::vector<const char*> valuePointers;
    for (size_t i = 0; i < keys.size(); ++i) {
        keyPointers.push_back(keys[i].constData());
        valuePointers.push_back(values[i].constData());
    }
    keyPointers.push_back(nullptr);
    valuePointers.push_back(nullptr);
    return PQconnectdbParams(keyPointers.data(), valuePointers.data(), 0);
}

}  // namespace

ServerConnection::ServerConnection(ServerAddress& address, const QString& database)
{
    m_connection = connectTo(address, database);
    if (PQstatus(m_connection) != CONNECTION_OK && PQconnectionNeedsPassword(m_connection) && !address.password
        && address.askPassword) {
        PQfinish(m_connection);
        address.password = address.askPassword();
        m_connection = connectTo(address, database);
    }
    if (PQstatus(m_connection) != CONNECTION_OK) {
        const QString message = QString::fromUtf8(PQerrorMessage(m_connection)).trimmed();
        PQfinish(m_connection);
        m_connection = nullptr;
        throw SetupError(QStringLiteral("Cannot connect to the database %1 on the server: %2").arg(database, message));
    }
    // Notices (such as "table does not exist, skipping") are not the user's concern.
    PQsetNoticeProcessor(m_connection, [](void*, const char*) {}, nullptr);
}

ServerConnection::~ServerConnection()
{
    PQfinish(m_connection);
}

void ServerConnection::fail(const QString& what) const
{
    throw SetupError(what + QLatin1String(": ") + QString::fromUtf8(PQerrorMessage(m_connection)).trimmed());
}

void ServerConnection::run(const QString& sql)
{
    checked(PQexec(m_connection, sql.toUtf8().constData()), m_connection);
}

ServerConnection::Value ServerConnection::scalar(const QString& sql, const std::vector<Value>& parameters)
{
    std::vector<QByteArray> texts;
    texts.reserve(parameters.size());
    std::vector<const char*> pointers;
    for (const Value& p : parameters) {
        texts.push_back(p ? p->toUtf8() : QByteArray());
        pointers.push_back(p ? texts.back().constData() : nullptr);
    }
    const ResultPtr result = checked(PQexecParams(m_connection, sql.toUtf8().constData(),
                                                  static_cast<int>(pointers.size()), nullptr, pointers.data(),
                                                  nullptr, nullptr, 0),
                                     m_connection);
    if (PQntuples(result.get()) == 0 || PQnfields(result.get()) == 0 || PQgetisnull(result.get(), 0, 0))
        return std::nullopt;
    return QString::fromUtf8(PQgetvalue(result.get(), 0, 0));
}

void ServerConnection::copyIn(const QString& copySql,
                              const std::function<void(const std::function<void(const std::vector<Value>&)>&)>& rows)
{
    const ResultPtr start(PQexec(m_connection, copySql.toUtf8().constData()));
    if (PQresultStatus(start.get()) != PGRES_COPY_IN)
        throw SetupError(messageOf(start.get(), m_connection));
    QByteArray buffer;
    const auto flush = [&] {
        if (PQputCopyData(m_connection, buffer.constData(), static_cast<int>(buffer.size())) != 1)
            fail(QStringLiteral("The rows could not be sent"));
        buffer.clear();
    };
    try {
        rows([&](const std::vector<Value>& values) {
            for (size_t i = 0; i < values.size(); ++i) {
                if (i > 0)
                    buffer += '\t';
                appendCopyValue(buffer, values[i]);
            }
            buffer += '\n';
            if (buffer.size() > (1 << 20))
                flush();
        });
    } catch (const std::exception& e) {
        // The copy ends failed, so the server throws away what it took.
        PQputCopyEnd(m_connection, e.what());
        while (PGresult* r = PQgetResult(m_connection))
            PQclear(r);
        throw;
    }
    if (!buffer.isEmpty())
        flush();
    if (PQputCopyEnd(m_connection, nullptr) != 1)
        fail(QStringLiteral("The rows could not be sent"));
    QString failure;
    while (PGresult* r = PQgetResult(m_connection)) {
        if (PQresultStatus(r) != PGRES_COMMAND_OK && failure.isEmpty())
            failure = messageOf(r, m_connection);
        PQclear(r);
    }
    if (!failure.isEmpty())
        throw SetupError(failure);
}

QString ServerConnection::encryptedPassword(const QString& role, const QString& password)
{
    const QByteArray roleText = role.toUtf8();
    const QByteArray passwordText = password.toUtf8();
    char* encrypted = PQencryptPasswordConn(m_connection, passwordText.constData(), roleText.constData(), nullptr);
    if (!encrypted)
        fail(QStringLiteral("The role's password could not be prepared"));
    const QString result = QString::fromUtf8(encrypted);
    PQfreemem(encrypted);
    return result;
}
