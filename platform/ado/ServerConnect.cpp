/*
 * Makes or renews a libpq connection while letting the caller end the wait. connectToServer blocks
 * inside libpq when there is neither a stop nor a deadline; otherwise it starts the connection and
 * hands it to pollLoop, which reconnectToServer also uses with libpq's reset functions. The loop
 * goes by one of two time limits: a WaitClock over the whole wait when a deadline is given, or
 * else libpq's connect_timeout, begun again for each address. connectionFailureReasons works apart
 * from this, on the failure text alone.
 */
#include "platform/ado/ServerConnect.h"

#include "platform/ado/ServerWait.h"

#include <QDeadlineTimer>
#include <QRegularExpression>
#include <QStringList>

#include <libpq-fe.h>

#include <algorithm>
#include <optional>
#include <cerrno>
#include <vector>

#include <poll.h>

namespace ado {

namespace {

// libpq's keyword and value arrays, each ended by a null pointer, over
// texts of their own.
class ParameterArrays {
public:
    // The pointers handed out point into m_texts, so the object must outlive the call that is
    // given them.
    explicit ParameterArrays(const ServerParameters& parameters)
    {
        m_texts.reserve(std::size_t(parameters.size()) * 2);
        for (const auto& p : parameters) {
            m_texts.push_back(p.first.toUtf8());
            m_texts.push_back(p.second.toUtf8());
        }
        // Pointers are taken only once all the texts are in place, as m_texts does not change
        // after that.
        for (std::size_t i = 0; i < m_texts.size(); i += 2) {
            m_keywords.push_back(m_texts[i].constData());
            m_values.push_back(m_texts[i + 1].constData());
        }
        m_keywords.push_back(nullptr);
        m_values.push_back(nullptr);
    }
    const char* const* keywords() const { return m_keywords.data(); }
    const char* const* values() const { return m_values.data(); }

private:
    std::vector<QByteArray> m_texts;
    std::vector<const char*> m_keywords;
    std::vector<const char*> m_values;
};

QString messageOf(pg_conn* connection)
{
    return QString::fromUtf8(PQerrorMessage(connection)).trimmed();
}

// The time-out in milliseconds, 0 for none, as libpq reads it: the
// connection's value, which the environment gives when the parameters do
// not, and never under 2 seconds.
qint64 timeoutOf(pg_conn* connection)
{
    // A value of 1 gives 2000 ms; 0, a negative number or text that is no number gives 0, which is
    // no time-out. The option list belongs to the caller of PQconninfo, hence the free.
    int seconds = 0;
    if (PQconninfoOption* options = PQconninfo(connection)) {
        for (const PQconninfoOption* o = options; o->keyword; ++o) {
            if (qstrcmp(o->keyword, "connect_timeout") == 0 && o->val)
                seconds = QByteArray(o->val).trimmed().toInt();
        }
        PQconninfoFree(options);
    }
    if (seconds <= 0)
        return 0;
    return qint64(std::max(seconds, 2)) * 1000;
}

// The address being tried: libpq counts its time-out again for each.
QString attemptOf(pg_conn* connection)
{
    // libpq may give null for a part it does not know; the line breaks keep neighbouring parts
    // from running together.
    const auto text = [](const char* value) { return QString::fromUtf8(value ? value : ""); };
    return text(PQhost(connection)) + QLatin1Char('\n') + text(PQhostaddr(connection)) + QLatin1Char('\n')
           + text(PQport(connection));
}

// libpq's connection loop (`poll`: PQconnectPoll or PQresetPoll), with
// `wait` heard between its steps.
ServerConnect::End pollLoop(pg_conn* c, const ConnectWait& wait, PostgresPollingStatusType (*poll)(pg_conn*),
                            QString& failure)
{
    const bool overall = wait.deadline.count() > 0;
    // With an overall deadline connect_timeout is not read at all; the clock alone limits the
    // wait.
    const qint64 timeout = overall ? 0 : timeoutOf(c);
    std::optional<WaitClock> clock;
    if (overall)
        clock.emplace(ServerWaitKind::Connect, [c] { return serverNameOf(c); }, wait.deadline);
    QString attempt;
    // A default QDeadlineTimer has already expired. The first round sets it before it is tested,
    // because attemptOf's text holds line breaks and so differs from the empty attempt.
    QDeadlineTimer deadline;
    // libpq asks that the first wait be for writing, as if the poll function had just returned
    // this.
    PostgresPollingStatusType polled = PGRES_POLLING_WRITING;
    while (PQstatus(c) != CONNECTION_BAD && polled != PGRES_POLLING_OK && polled != PGRES_POLLING_FAILED) {
        if (wait.stop && wait.stop())
            return ServerConnect::End::Stopped;
        if (clock) {
            if (const std::optional<WaitEnd> end = clock->over()) {
                if (*end == WaitEnd::GivenUp)
                    return ServerConnect::End::Stopped;
                failure = (QString::fromUtf8(PQerrorMessage(c)) + QStringLiteral("timeout expired")).trimmed();
                return ServerConnect::End::Failed;
            }
        } else if (const QString now = attemptOf(c); now != attempt) {
            attempt = now;
            deadline = timeout > 0 ? QDeadlineTimer(timeout) : QDeadlineTimer(QDeadlineTimer::Forever);
        }
        // libpq has written the place of the attempt; the reason follows,
        // in libpq's words.
        if (!clock && deadline.hasExpired()) {
            failure = (QString::fromUtf8(PQerrorMessage(c)) + QStringLiteral("timeout expired")).trimmed();
            return ServerConnect::End::Failed;
        }
        // The socket is asked for anew each round, as libpq may open another one for the next
        // address.
        if (PQsocket(c) < 0)
            break;
        // poll passes over an entry with a negative descriptor, so a wakeDescriptor of -1 needs no
        // case of its own.
        pollfd waits[] = {{PQsocket(c), short(polled == PGRES_POLLING_READING ? POLLIN : POLLOUT), 0},
                          {wait.wakeDescriptor, POLLIN, 0}};
        // Forever gives -1, which poll takes as no limit; only the socket or the wake descriptor
        // then ends the wait. Without that descriptor the wait is cut to 50 ms so that stop is
        // asked regularly. A longer wait, say 200000 ms, is cut to 60000 and the loop goes round
        // again.
        qint64 ms = clock ? clock->nextPoll() : deadline.remainingTime();
        if (wait.wakeDescriptor < 0)
            ms = ms < 0 ? 50 : std::min<qint64>(ms, 50);
        const int ready = ::poll(waits, 2, int(std::min<qint64>(ms, 60 * 1000)));
        // A signal that interrupts poll is no failure: the next round asks stop.
        if (ready < 0 && errno != EINTR)
            break;
        // libpq moves on only when its socket is ready; a wake through the other descriptor just
        // leads back to stop.
        if (ready > 0 && waits[0].revents != 0)
            polled = poll(c);
    }
    if (PQstatus(c) == CONNECTION_OK)
        return ServerConnect::End::Connected;
    failure = messageOf(c);
    return ServerConnect::End::Failed;
}

// The connection goes into the result however the loop ended, so one stopped halfway is still
// closed by its deleter.
ServerConnect pollToConnection(ConnectionPtr connection, const ConnectWait& wait)
{
    QString failure;
    const ServerConnect::End end = pollLoop(connection.get(), wait, &PQconnectPoll, failure);
    return {end, std::move(connection), failure};
}

}  // namespace

void ConnectionDeleter::operator()(pg_conn* connection) const
{
    // libpq wants this call for a failed connection too, to free its memory.
    PQfinish(connection);
}

ServerConnect connectToServer(const ServerParameters& parameters, const ConnectWait& wait)
{
    const ParameterArrays arrays(parameters);
    // expand_dbname 0: a database name holding "=" or a URI stays a name.
    const bool polled = wait.stop || wait.deadline.count() > 0;
    // A wakeDescriptor alone does not choose polling, as there would be no stop to ask when it
    // wakes.
    ConnectionPtr connection(polled ? PQconnectStartParams(arrays.keywords(), arrays.values(), 0)
                                    : PQconnectdbParams(arrays.keywords(), arrays.values(), 0));
    if (!connection)
        return {ServerConnect::End::Failed, nullptr,
                QStringLiteral("The connection to the server could not be set up (out of memory).")};
    if (polled)
        return pollToConnection(std::move(connection), wait);
    if (PQstatus(connection.get()) == CONNECTION_OK)
        return {ServerConnect::End::Connected, std::move(connection), QString()};
    const QString failure = messageOf(connection.get());
    return {ServerConnect::End::Failed, std::move(connection), failure};
}

// The pg_conn stays the caller's whatever the outcome. After Connected or Stopped the failure text
// is set to empty.
ServerConnect::End reconnectToServer(pg_conn* connection, const ConnectWait& wait, QString* failure)
{
    QString words;
    ServerConnect::End end = ServerConnect::End::Failed;
    if (PQresetStart(connection) == 1)
        end = pollLoop(connection, wait, &PQresetPoll, words);
    else
        words = messageOf(connection);
    if (failure)
        *failure = words;
    return end;
}

QString connectionFailureReasons(const QString& message)
{
    static const QRegularExpression place(QStringLiteral(
        "^connection to server (?:on socket \"[^\"]*\"|at \"[^\"]*\"(?: \\([^)]*\\))?, port \\S+) failed:\\s*"));
    static const QRegularExpression severity(QStringLiteral("^(?:FATAL|ERROR|PANIC):  "));
    static const QRegularExpression sentenceEnd(QStringLiteral("[.?!]$"));
    QStringList reasons;
    for (const QString& line : message.split(QLatin1Char('\n'))) {
        QString reason = line.trimmed();
        // The place goes first because the severity is looked for only at the start: 'connection
        // to server at "db", port 5432 failed: FATAL:  too many clients' becomes "too many
        // clients.".
        reason.remove(place);
        reason.remove(severity);
        if (reason.isEmpty())
            continue;
        if (!sentenceEnd.match(reason).hasMatch())
            reason += QLatin1Char('.');
        // Compared after the full stop is added, so the same reason with and without one counts
        // once.
        if (!reasons.contains(reason))
            reasons << reason;
    }
    return reasons.join(QLatin1Char(' '));
}

}  // namespace ado
