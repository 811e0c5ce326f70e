#include "app/serversetup/ServerConnection.h"

#include "app/serversetup/Interruption.h"
#include "app/serversetup/SetupError.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/ServerConnect.h"

#include <QRegularExpression>

#include <libpq-fe.h>

#include <memory>

namespace {

struct ResultDeleter {
    void operator()(PGresult* result) const { PQclear(result); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

// The server's message for a failed statement. Its DETAIL and CONTEXT are
// left out, and so is a value quoted at the end of the message: they can
// quote a row being copied ("Failing row contains (...)", "Key (...)=(...)"),
// a password hash and all. A failed COPY names its table, line and column
// instead.
QString messageOf(const PGresult* result, pg_conn* connection)
{
    const char* primary = result ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    if (!primary)
        return QString::fromUtf8(PQerrorMessage(connection)).trimmed();
    QString message = QString::fromUtf8(primary);
    static const QRegularExpression quotedValue(QStringLiteral(": \"[^\n]*\"$"));
    message.remove(quotedValue);
    if (const char* context = PQresultErrorField(result, PG_DIAG_CONTEXT)) {
        static const QRegularExpression copyPlace(QStringLiteral("^COPY ([^,\n]+), line ([0-9]+)(?:, column ([^:\n]+))?"));
        const QRegularExpressionMatch place = copyPlace.match(QString::fromUtf8(context));
        if (place.hasMatch()) {
            message += QStringLiteral(" (table %1, row %2").arg(place.captured(1), place.captured(2));
            if (place.hasCaptured(3))
                message += QStringLiteral(", column %1").arg(place.captured(3));
            message += QLatin1Char(')');
        }
    }
    if (const char* column = PQresultErrorField(result, PG_DIAG_COLUMN_NAME); column && !message.contains(QLatin1String("column")))
        message += QStringLiteral(" (column %1)").arg(QString::fromUtf8(column));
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

// libpq's parameters for `database` of the server at `address`.
ado::ServerParameters parametersFor(const ServerAddress& address, const QString& database)
{
    ado::ServerParameters parameters;
    const auto add = [&](const char* key, const QString& value) {
        if (!value.isEmpty())
            parameters.append({QLatin1String(key), value});
    };
    add("host", address.host);
    add("port", address.port);
    add("user", address.user);
    add("dbname", database);
    if (address.password)
        add("password", *address.password);
    add("client_encoding", QStringLiteral("UTF8"));
    // Passwords and their hashes cross the network only encrypted, to a
    // server whose certificate is checked, and the password is proven by
    // SCRAM bound to that TLS channel (never sent, never md5). A root
    // certificate named for this machine asks for TLS and a checked
    // certificate too; the environment lowers neither.
    const QString sslMode = address.sslMode();
    add("sslmode", sslMode);
    if (!sslMode.isEmpty())
        add("gssencmode", QStringLiteral("disable"));
    add("sslrootcert", address.rootCertificate);
    if (!address.isThisMachine() && qEnvironmentVariableIsEmpty("PGCHANNELBINDING"))
        add("channel_binding", QStringLiteral("require"));
    // A server that does not answer is given up on, not waited for forever.
    if (qEnvironmentVariableIsEmpty("PGCONNECT_TIMEOUT"))
        add("connect_timeout", QStringLiteral("15"));
    add("fallback_application_name", QStringLiteral("kestrova-server-setup"));
    return parameters;
}

// Connects; Ctrl-C, SIGTERM or a hang-up ends the wait for the server at
// once, however long the server keeps silent.
ado::ServerConnect connectTo(const ServerAddress& address, const QString& database)
{
    ado::ServerConnect connected =
        ado::connectToServer(parametersFor(address, database), {Interruption::wakeDescriptor(), &Interruption::requested});
    if (connected.end == ado::ServerConnect::End::Stopped)
        throw Interrupted();
    return connected;
}

// The server as the person setting up knows it: its host (or socket
// folder) and port.
QString serverOf(pg_conn* connection)
{
    return QStringLiteral("%1 (port %2)").arg(QString::fromUtf8(PQhost(connection)), QString::fromUtf8(PQport(connection)));
}

}  // namespace

ServerConnection::ServerConnection(ServerAddress& address, const QString& database)
{
    ado::ServerConnect connected = connectTo(address, database);
    if (connected.end == ado::ServerConnect::End::Failed && connected.connection
        && PQconnectionNeedsPassword(connected.connection.get()) && !address.password && address.askPassword) {
        connected.connection.reset();
        address.password = address.askPassword();
        connected = connectTo(address, database);
    }
    if (connected.end != ado::ServerConnect::End::Connected) {
        // libpq keeps the server and user it tried, defaults included.
        pg_conn* failed = connected.connection.get();
        throw ConnectionFailed(failed ? serverOf(failed) : address.host,
                               failed ? QString::fromUtf8(PQuser(failed)) : address.user, database,
                               ado::connectionFailureReasons(connected.failure),
                               ado::ServerOpenCauseOf(connected.failure) == ado::ServerOpenCause::PasswordRefused);
    }
    m_connection = connected.connection.release();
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

void ServerConnection::checkInterruption() const
{
    if (m_stopWhenInterrupted && Interruption::requested())
        throw SetupError(QStringLiteral("Interrupted"));
}

void ServerConnection::run(const QString& sql)
{
    checkInterruption();
    checked(PQexec(m_connection, sql.toUtf8().constData()), m_connection);
}

ServerConnection::Value ServerConnection::scalar(const QString& sql, const std::vector<Value>& parameters)
{
    checkInterruption();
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
    checkInterruption();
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
            checkInterruption();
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
    char* encrypted = PQencryptPasswordConn(m_connection, passwordText.constData(), roleText.constData(),
                                            "scram-sha-256");
    if (!encrypted)
        fail(QStringLiteral("The role's password could not be prepared"));
    const QString result = QString::fromUtf8(encrypted);
    PQfreemem(encrypted);
    return result;
}
