#include "platform/ado/ServerWait.h"

#include "platform/os/Settings.h"

#include <QElapsedTimer>
#include <QHash>

#include <libpq-fe.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <mutex>
#include <optional>
#include <thread>

#include <poll.h>
#include <sys/socket.h>

namespace ado {

namespace {

// How often a wait wakes to hear its watch.
constexpr qint64 kSliceMs = 50;

std::mutex& stateMutex()
{
    static std::mutex mutex;
    return mutex;
}

// The deadlines set by the program; until then those of the user's
// settings store, else the defaults.
std::optional<ServerDeadlines>& setDeadlines()
{
    static std::optional<ServerDeadlines> deadlines;
    return deadlines;
}

std::chrono::milliseconds settingSeconds(const char* key, std::chrono::milliseconds fallback)
{
    bool ok = false;
    const int seconds = os::GetSetting(QStringLiteral("Kestrova"), QStringLiteral("data"), QLatin1String(key))
                            .trimmed()
                            .toInt(&ok);
    // A setting that is no whole number of seconds from 1 to an hour is not taken.
    if (!ok || seconds < 1 || seconds > 3600)
        return fallback;
    return std::chrono::seconds(seconds);
}

std::atomic<ServerWaitWatch*> g_watch{nullptr};

struct Ended {
    WaitEnd end = WaitEnd::Answered;
    int seconds = 0;
};
QHash<const pg_conn*, Ended>& endings()
{
    static QHash<const pg_conn*, Ended> ended;
    return ended;
}

// The wait under way on this thread: a wait the watch starts meanwhile
// (a window's event run during it) waits without the watch.
thread_local int t_depth = 0;

// Asks the server to cancel what the connection runs, on a thread of its
// own: libpq's cancel connects and waits for the server without a time-out,
// and a silent server would hold the program with it.
void cancelOnServer(pg_conn* connection)
{
    PGcancel* cancel = PQgetCancel(connection);
    if (!cancel)
        return;
    std::thread([cancel] {
        char error[256];
        PQcancel(cancel, error, sizeof error);
        PQfreeCancel(cancel);
    }).detach();
}

// The statement cancelled on the server and the connection cut: the
// server rolls back what the session held as it finds it gone.
void cut(pg_conn* connection, WaitEnd end, int seconds)
{
    {
        const std::lock_guard lock(stateMutex());
        endings().insert(connection, {end, seconds});
    }
    cancelOnServer(connection);
    if (PQsocket(connection) >= 0)
        ::shutdown(PQsocket(connection), SHUT_RDWR);
    // libpq reads the end and marks the connection bad.
    PQconsumeInput(connection);
}

// Waits until `connection`'s socket is ready for `events`; false, with the
// connection cut, when the deadline passed or the user gave up first.
bool until(WaitClock& clock, pg_conn* connection, short events)
{
    while (true) {
        if (const std::optional<WaitEnd> end = clock.over()) {
            cut(connection, *end, clock.deadlineSeconds());
            return false;
        }
        pollfd wait{PQsocket(connection), events, 0};
        const int ready = ::poll(&wait, 1, clock.nextPoll());
        if (ready > 0 || (ready < 0 && errno != EINTR))
            return true;  // a failure of the socket is libpq's to tell
    }
}

WaitClock statementClock(pg_conn* connection)
{
    return WaitClock(ServerWaitKind::Statement, [connection] { return serverNameOf(connection); },
                     serverDeadlines().statement);
}

bool cutOff(const pg_conn* connection)
{
    return waitEndOf(connection) != WaitEnd::Answered;
}

}  // namespace

ServerDeadlines serverDeadlines()
{
    const std::lock_guard lock(stateMutex());
    if (!setDeadlines())
        setDeadlines() = serverDeadlinesInSettings();
    return *setDeadlines();
}

ServerDeadlines serverDeadlinesInSettings()
{
    const ServerDeadlines defaults;
    ServerDeadlines read;
    read.connect = settingSeconds("serverconnecttimeout", defaults.connect);
    read.statement = settingSeconds("servercommandtimeout", defaults.statement);
    return read;
}

void setServerDeadlines(const ServerDeadlines& deadlines)
{
    const std::lock_guard lock(stateMutex());
    setDeadlines() = deadlines;
}

ServerWaitWatch* setServerWaitWatch(ServerWaitWatch* watch)
{
    return g_watch.exchange(watch);
}

ServerWaitWatch* serverWaitWatch()
{
    return g_watch.load();
}

QString serverNameOf(pg_conn* connection)
{
    return QString::fromUtf8(PQhost(connection) ? PQhost(connection) : "");
}

WaitClock::WaitClock(ServerWaitKind kind, std::function<QString()> server, std::chrono::milliseconds deadline)
    : m_kind(kind), m_server(std::move(server)), m_deadline(deadline.count())
{
    m_clock.start();
    ++t_depth;
    m_watched = t_depth == 1 ? g_watch.load() : nullptr;
}

WaitClock::~WaitClock()
{
    --t_depth;
    if (m_heard && m_watched)
        m_watched->ended();
}

std::optional<WaitEnd> WaitClock::over()
{
    const qint64 waited = m_clock.elapsed();
    if (waited >= m_deadline)
        return WaitEnd::TimedOut;
    // A wait shorter than a poll's slice troubles nobody.
    if (m_watched && waited >= kSliceMs) {
        m_heard = true;
        ServerWaitState state;
        state.kind = m_kind;
        state.server = m_server();
        state.waited = waited;
        state.deadline = m_deadline;
        if (m_watched->waiting(state))
            return WaitEnd::GivenUp;
    }
    return std::nullopt;
}

int WaitClock::nextPoll(int slice) const
{
    return int(std::clamp<qint64>(m_deadline - m_clock.elapsed(), 0, slice));
}

WaitEnd waitEndOf(const pg_conn* connection)
{
    const std::lock_guard lock(stateMutex());
    const auto found = endings().constFind(connection);
    if (found == endings().constEnd())
        return WaitEnd::Answered;
    // A mark outlives its connection only on a new one at the same address.
    if (PQstatus(connection) != CONNECTION_BAD) {
        endings().erase(found);
        return WaitEnd::Answered;
    }
    return found->end;
}

int lastDeadlineSeconds(const pg_conn* connection)
{
    const std::lock_guard lock(stateMutex());
    return endings().value(connection).seconds;
}

void clearWaitEnd(const pg_conn* connection)
{
    const std::lock_guard lock(stateMutex());
    endings().remove(connection);
}

bool awaitFlush(pg_conn* connection)
{
    if (!connection || cutOff(connection))
        return false;
    WaitClock clock = statementClock(connection);
    while (true) {
        const int flushed = PQflush(connection);
        if (flushed <= 0)
            return flushed == 0;
        // Reading what the server sends meanwhile lets it go on taking ours.
        if (!until(clock, connection, POLLIN | POLLOUT))
            return false;
        if (PQconsumeInput(connection) == 0)
            return false;
    }
}

pg_result* awaitResult(pg_conn* connection)
{
    if (!connection)
        return nullptr;
    // A connection cut by a wait gives nothing more until it is made anew.
    if (cutOff(connection))
        return nullptr;
    if (!awaitFlush(connection))
        return cutOff(connection) ? PQmakeEmptyPGresult(connection, PGRES_FATAL_ERROR) : PQgetResult(connection);
    WaitClock clock = statementClock(connection);
    while (PQisBusy(connection)) {
        if (!until(clock, connection, POLLIN))
            return PQmakeEmptyPGresult(connection, PGRES_FATAL_ERROR);
        if (PQconsumeInput(connection) == 0)
            break;  // the connection failed: libpq's result says how
    }
    return PQgetResult(connection);
}

pg_result* awaitExec(pg_conn* connection, const char* sql)
{
    return awaitAnswer(connection, connection && !cutOff(connection) ? PQsendQuery(connection, sql) : 0);
}

pg_result* awaitExecParams(pg_conn* connection, const char* command, int count, const unsigned int* types,
                           const char* const* values, const int* lengths, const int* formats, int resultFormat)
{
    return awaitAnswer(connection, connection && !cutOff(connection)
                                       ? PQsendQueryParams(connection, command, count, types, values, lengths,
                                                           formats, resultFormat)
                                       : 0);
}

pg_result* awaitAnswer(pg_conn* connection, int sent)
{
    if (!connection || sent != 1)
        return PQmakeEmptyPGresult(connection, PGRES_FATAL_ERROR);
    // As PQexec: the last result, or the first failure.
    PGresult* kept = nullptr;
    while (PGresult* result = awaitResult(connection)) {
        if (kept && PQresultStatus(kept) == PGRES_FATAL_ERROR) {
            PQclear(result);
            continue;
        }
        PQclear(kept);
        kept = result;
        const ExecStatusType status = PQresultStatus(kept);
        if (status == PGRES_COPY_IN || status == PGRES_COPY_OUT || status == PGRES_COPY_BOTH)
            break;
    }
    return kept ? kept : PQmakeEmptyPGresult(connection, PGRES_FATAL_ERROR);
}

}  // namespace ado
