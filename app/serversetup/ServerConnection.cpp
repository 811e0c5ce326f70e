#include "app/serversetup/ServerConnection.h"

#include "app/serversetup/Interruption.h"
#include "app/serversetup/ServerText.h"
#include "app/serversetup/SetupError.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/ServerConnect.h"

#include <QRegularExpression>

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <exception>
#include <future>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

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
        return ServerText::shown(PQerrorMessage(connection)).trimmed();
    QString message = ServerText::shown(primary);
    static const QRegularExpression quotedValue(QStringLiteral(": \"[^\n]*\"$"));
    message.remove(quotedValue);
    if (const char* context = PQresultErrorField(result, PG_DIAG_CONTEXT)) {
        static const QRegularExpression copyPlace(QStringLiteral("^COPY ([^,\n]+), line ([0-9]+)(?:, column ([^:\n]+))?"));
        const QRegularExpressionMatch place = copyPlace.match(ServerText::shown(context));
        if (place.hasMatch()) {
            message += QStringLiteral(" (table %1, row %2").arg(place.captured(1), place.captured(2));
            if (place.hasCaptured(3))
                message += QStringLiteral(", column %1").arg(place.captured(3));
            message += QLatin1Char(')');
        }
    }
    if (const char* column = PQresultErrorField(result, PG_DIAG_COLUMN_NAME); column && !message.contains(QLatin1String("column")))
        message += QStringLiteral(" (column %1)").arg(ServerText::shown(column));
    return message;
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
ado::ServerParameters parametersFor(const ServerAddress& address, const QString& database,
                                    ServerConnection::Purpose purpose)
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
    // A server that does not answer is given up on, not waited for forever;
    // the removal of what a run made waits less.
    const int timeout = qEnvironmentVariableIsEmpty("PGCONNECT_TIMEOUT") ? 15 : qEnvironmentVariableIntValue("PGCONNECT_TIMEOUT");
    if (purpose == ServerConnection::Purpose::Removal)
        add("connect_timeout", QString::number(timeout > 0 ? std::min(timeout, 5) : 5));
    else if (qEnvironmentVariableIsEmpty("PGCONNECT_TIMEOUT"))
        add("connect_timeout", QString::number(timeout));
    add("fallback_application_name", QStringLiteral("kestrova-server-setup"));
    return parameters;
}

// Connects; Ctrl-C, SIGTERM or a hang-up ends the wait for the server at
// once, however long the server keeps silent (not for a removal: its
// time-out is short).
ado::ServerConnect connectTo(const ServerAddress& address, const QString& database, ServerConnection::Purpose purpose)
{
    const ado::ConnectWait wait = purpose == ServerConnection::Purpose::Work
                                      ? ado::ConnectWait{Interruption::wakeDescriptor(), &Interruption::requested}
                                      : ado::ConnectWait{};
    ado::ServerConnect connected = ado::connectToServer(parametersFor(address, database, purpose), wait);
    if (connected.end == ado::ServerConnect::End::Stopped)
        throw Interrupted();
    return connected;
}

// The server as the person setting up knows it: its host (or socket
// folder) and port.
QString serverOf(pg_conn* connection)
{
    return QStringLiteral("%1 (port %2)").arg(ServerText::shown(PQhost(connection)), ServerText::shown(PQport(connection)));
}

std::atomic<long long> g_statementSeconds{30};
std::atomic<long long> g_lengthySeconds{120};
// A removal's statements wait this long at most.
constexpr std::chrono::seconds kRemovalLimit{10};

// Asks the server to cancel the statement running on `connection`, on a
// thread of its own: the request opens a connection of its own, which a
// server that keeps silent would hold for ever. Waited for half a second
// at most; a request still under way then is left to itself.
void cancelAside(pg_conn* connection)
{
    PGcancel* cancel = PQgetCancel(connection);
    if (!cancel)
        return;
    std::promise<void> sent;
    std::future<void> done = sent.get_future();
    std::thread([cancel, sent = std::move(sent)]() mutable {
        char error[256];
        PQcancel(cancel, error, sizeof error);
        PQfreeCancel(cancel);
        sent.set_value();
    }).detach();
    done.wait_for(std::chrono::milliseconds(500));
}

// Whole milliseconds until `deadline`, at least 0, for poll().
int millisecondsUntil(std::chrono::steady_clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return int(std::clamp<long long>(left.count(), 0, 24LL * 3600 * 1000));
}

}  // namespace

ServerConnection::Deadlines ServerConnection::deadlines()
{
    return {std::chrono::seconds(g_statementSeconds.load()), std::chrono::seconds(g_lengthySeconds.load())};
}

void ServerConnection::setDeadlines(const Deadlines& deadlines)
{
    g_statementSeconds = deadlines.statement.count();
    g_lengthySeconds = deadlines.lengthy.count();
}

ServerConnection::ServerConnection(ServerAddress& address, const QString& database, Purpose purpose)
    : m_purpose(purpose)
{
    ado::ServerConnect connected = connectTo(address, database, purpose);
    if (connected.end == ado::ServerConnect::End::Failed && connected.connection
        && PQconnectionNeedsPassword(connected.connection.get()) && !address.password && address.askPassword) {
        connected.connection.reset();
        address.password = address.askPassword();
        connected = connectTo(address, database, purpose);
    }
    if (connected.end != ado::ServerConnect::End::Connected) {
        // libpq keeps the server and user it tried, defaults included.
        pg_conn* failed = connected.connection.get();
        throw ConnectionFailed(failed ? serverOf(failed) : address.host,
                               failed ? ServerText::shown(PQuser(failed)) : address.user, database,
                               ado::connectionFailureReasons(ServerText::shown(connected.failure)),
                               ado::ServerOpenCauseOf(connected.failure) == ado::ServerOpenCause::PasswordRefused);
    }
    m_connection = connected.connection.release();
    // Notices (such as "table does not exist, skipping") are not the user's concern.
    PQsetNoticeProcessor(m_connection, [](void*, const char*) {}, nullptr);
    // Sent and awaited without blocking, so that a deadline or a signal
    // ends any wait.
    if (PQsetnonblocking(m_connection, 1) != 0)
        fail(QStringLiteral("The connection cannot be used"));
}

ServerConnection::~ServerConnection()
{
    PQfinish(m_connection);
}

void ServerConnection::fail(const QString& what) const
{
    throw SetupError(what + QLatin1String(": ")
                     + (m_connection ? ServerText::shown(PQerrorMessage(m_connection)).trimmed()
                                     : QStringLiteral("the connection is closed.")));
}

void ServerConnection::serveRemoval()
{
    m_purpose = Purpose::Removal;
}

std::chrono::seconds ServerConnection::limitOf(Wait wait) const
{
    if (m_purpose == Purpose::Removal)
        return kRemovalLimit;
    const Deadlines d = deadlines();
    return wait == Wait::Lengthy ? d.lengthy : d.statement;
}

pg_result* ServerConnection::exchange(Wait wait, const std::function<int(pg_conn*)>& send)
{
    if (!m_connection)
        fail(QStringLiteral("The statement cannot be sent"));
    m_limit = limitOf(wait);
    if (m_purpose == Purpose::Work && Interruption::requested())
        throw StatementStopped(StatementStopped::Cause::Signal, m_limit);
    if (!send(m_connection))
        fail(QStringLiteral("The statement could not be sent"));
    flush(Clock::now() + m_limit);
    return collect(m_limit);
}

void ServerConnection::giveUp(bool signal)
{
    cancelAside(m_connection);
    m_abandonedSession = PQbackendPID(m_connection);
    PQfinish(m_connection);
    m_connection = nullptr;
    throw StatementStopped(signal ? StatementStopped::Cause::Signal : StatementStopped::Cause::Deadline, m_limit);
}

short ServerConnection::awaitSocket(short events, Clock::time_point deadline)
{
    const bool heedSignals = m_purpose == Purpose::Work;
    while (true) {
        if (heedSignals && Interruption::requested())
            giveUp(true);
        if (Clock::now() >= deadline)
            giveUp(false);
        if (PQsocket(m_connection) < 0)
            fail(QStringLiteral("The connection to the server was lost"));
        pollfd waits[] = {{PQsocket(m_connection), events, 0},
                          {heedSignals ? Interruption::wakeDescriptor() : -1, POLLIN, 0}};
        const int ready = ::poll(waits, 2, millisecondsUntil(deadline));
        if (ready < 0 && errno != EINTR)
            fail(QStringLiteral("The server cannot be waited for"));
        if (heedSignals && Interruption::requested())
            giveUp(true);
        if (ready > 0 && waits[0].revents != 0)
            return waits[0].revents;
    }
}

void ServerConnection::flush(Clock::time_point deadline)
{
    while (true) {
        const int left = PQflush(m_connection);
        if (left == 0)
            return;
        if (left < 0)
            fail(QStringLiteral("The statement could not be sent"));
        // The server may be answering while it takes the rest.
        if ((awaitSocket(POLLIN | POLLOUT, deadline) & POLLIN) && !PQconsumeInput(m_connection))
            fail(QStringLiteral("The server's answer could not be read"));
    }
}

pg_result* ServerConnection::collect(std::chrono::seconds limit)
{
    m_limit = limit;
    ResultPtr last;
    QString failure;
    Clock::time_point deadline = Clock::now() + limit;
    while (true) {
        while (PQisBusy(m_connection)) {
            awaitSocket(POLLIN, deadline);
            if (!PQconsumeInput(m_connection))
                fail(QStringLiteral("The server's answer could not be read"));
        }
        ResultPtr result(PQgetResult(m_connection));
        if (!result)
            break;
        // Each statement of several its own time.
        deadline = Clock::now() + limit;
        const ExecStatusType status = PQresultStatus(result.get());
        if (status == PGRES_COPY_IN)
            return result.release();
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && failure.isEmpty())
            failure = messageOf(result.get(), m_connection);
        last = std::move(result);
    }
    if (!failure.isEmpty())
        throw SetupError(failure);
    return last.release();
}

void ServerConnection::run(const QString& sql, Wait wait)
{
    const QByteArray text = sql.toUtf8();
    PQclear(exchange(wait, [&](pg_conn* c) { return PQsendQuery(c, text.constData()); }));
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
    const QByteArray text = sql.toUtf8();
    const ResultPtr result(exchange(Wait::Statement, [&](pg_conn* c) {
        return PQsendQueryParams(c, text.constData(), static_cast<int>(pointers.size()), nullptr, pointers.data(),
                                 nullptr, nullptr, 0);
    }));
    if (!result || PQntuples(result.get()) == 0 || PQnfields(result.get()) == 0 || PQgetisnull(result.get(), 0, 0))
        return std::nullopt;
    return QString::fromUtf8(PQgetvalue(result.get(), 0, 0));
}

void ServerConnection::copyIn(const QString& copySql,
                              const std::function<void(const std::function<void(const std::vector<Value>&)>&)>& rows)
{
    const QByteArray text = copySql.toUtf8();
    const ResultPtr start(exchange(Wait::Lengthy, [&](pg_conn* c) { return PQsendQuery(c, text.constData()); }));
    if (PQresultStatus(start.get()) != PGRES_COPY_IN)
        throw SetupError(messageOf(start.get(), m_connection));
    const auto limit = m_limit;
    // Each wait for the server to take more rows has the whole time.
    const auto put = [&](const std::function<int()>& send) {
        while (true) {
            const int sent = send();
            if (sent == 1)
                break;
            if (sent < 0)
                fail(QStringLiteral("The rows could not be sent"));
            if ((awaitSocket(POLLIN | POLLOUT, Clock::now() + limit) & POLLIN) && !PQconsumeInput(m_connection))
                fail(QStringLiteral("The server's answer could not be read"));
        }
        flush(Clock::now() + limit);
    };
    QByteArray buffer;
    const auto send = [&] {
        put([&] { return PQputCopyData(m_connection, buffer.constData(), static_cast<int>(buffer.size())); });
        buffer.clear();
    };
    try {
        rows([&](const std::vector<Value>& values) {
            if (m_purpose == Purpose::Work && Interruption::requested())
                giveUp(true);
            for (size_t i = 0; i < values.size(); ++i) {
                if (i > 0)
                    buffer += '\t';
                appendCopyValue(buffer, values[i]);
            }
            buffer += '\n';
            if (buffer.size() > (1 << 20))
                send();
        });
        if (!buffer.isEmpty())
            send();
    } catch (const std::exception& e) {
        // The copy ends failed, so the server throws away what it took;
        // a connection given up on is closed already.
        if (m_connection) {
            try {
                put([&] { return PQputCopyEnd(m_connection, e.what()); });
                PQclear(collect(limitOf(Wait::Statement)));
            } catch (const SetupError&) {
                // The failure the copy ended with is the one to tell.
            }
        }
        throw;
    }
    put([&] { return PQputCopyEnd(m_connection, nullptr); });
    PQclear(collect(limit));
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

void ServerConnection::bounded(pg_conn* connection, const std::function<void()>& call)
{
    int done[2] = {-1, -1};
    if (::pipe2(done, O_CLOEXEC) != 0)
        throw SetupError(QStringLiteral("The server cannot be waited for."));
    std::exception_ptr raised;
    std::thread worker([&] {
        try {
            call();
        } catch (...) {
            raised = std::current_exception();
        }
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(done[1], &byte, 1);
    });
    const auto limit = deadlines().statement;
    const auto deadline = Clock::now() + limit;
    std::optional<StatementStopped::Cause> stopped;
    while (true) {
        pollfd waits[] = {{done[0], POLLIN, 0}, {Interruption::wakeDescriptor(), POLLIN, 0}};
        const int ready = ::poll(waits, 2, millisecondsUntil(deadline));
        if (ready > 0 && waits[0].revents != 0)
            break;
        if (Interruption::requested())
            stopped = StatementStopped::Cause::Signal;
        else if (Clock::now() >= deadline)
            stopped = StatementStopped::Cause::Deadline;
        if (stopped) {
            // The call's wait on the socket ends with the socket.
            ::shutdown(PQsocket(connection), SHUT_RDWR);
            break;
        }
    }
    worker.join();
    ::close(done[0]);
    ::close(done[1]);
    if (stopped)
        throw StatementStopped(*stopped, limit);
    if (raised)
        std::rethrow_exception(raised);
}
