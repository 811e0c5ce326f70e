#pragma once

#include <QString>

#include <QElapsedTimer>

#include <chrono>
#include <functional>
#include <optional>

struct pg_conn;
struct pg_result;

namespace ado {

// How long the program waits on a database server: for a connection to be
// made (its TLS and plain attempts together), and for a statement's answer.
// Process-wide; the program sets them from its settings at the start.
struct ServerDeadlines {
    std::chrono::milliseconds connect{std::chrono::seconds(15)};
    std::chrono::milliseconds statement{std::chrono::seconds(30)};
};
// The deadlines in force: those set, else the settings store's, read once.
ServerDeadlines serverDeadlines();
void setServerDeadlines(const ServerDeadlines& deadlines);
// The deadlines of the user's settings store: section "data", keys
// "serverconnecttimeout" and "servercommandtimeout", in seconds; a key
// missing, or not a whole number from 1 to 3600, keeps its default.
ServerDeadlines serverDeadlinesInSettings();

// What a wait on the server is for.
enum class ServerWaitKind { Connect, Statement };

// One wait under way, as the watch hears of it.
struct ServerWaitState {
    ServerWaitKind kind = ServerWaitKind::Statement;
    QString server;  // the host, or the folder of its socket
    qint64 waited = 0;    // milliseconds since the wait began
    qint64 deadline = 0;  // its length in milliseconds
};

// What the program does while it waits on the server: the windows' layer
// hangs one here (a wait window with a cancel button after a moment). A
// wait calls `waiting` about every 50 milliseconds; true gives the wait up.
// `ended` follows every wait that called `waiting` at least once. Without
// a watch a wait runs to its answer or its deadline.
class ServerWaitWatch {
public:
    virtual ~ServerWaitWatch() = default;
    virtual bool waiting(const ServerWaitState& state) = 0;
    virtual void ended() = 0;
};
// The watch in force (none by default); returns the one it replaces.
ServerWaitWatch* setServerWaitWatch(ServerWaitWatch* watch);
ServerWaitWatch* serverWaitWatch();


// The server as a wait names it: its host, or the folder of its socket.
QString serverNameOf(pg_conn* connection);

// How the last wait on a connection ended when it got no answer.
enum class WaitEnd {
    Answered,
    TimedOut,  // the deadline passed
    GivenUp,   // the user gave the wait up
};

// The clock of one wait and its watch: over() is asked at least every 50
// milliseconds while the wait lasts. A wait begun while another is under
// way on the same thread (a window's event run by the watch) is not
// watched: the watch is heard by the outermost wait alone.
class WaitClock {
public:
    WaitClock(ServerWaitKind kind, std::function<QString()> server, std::chrono::milliseconds deadline);
    ~WaitClock();
    WaitClock(const WaitClock&) = delete;
    WaitClock& operator=(const WaitClock&) = delete;

    // The wait's end when it is over without an answer: the deadline
    // passed, or the watch gave it up.
    std::optional<WaitEnd> over();
    // Milliseconds to the deadline (0 once past), at most `slice`.
    int nextPoll(int slice = 50) const;
    int deadlineSeconds() const { return int((m_deadline + 999) / 1000); }

private:
    ServerWaitKind m_kind;
    std::function<QString()> m_server;
    qint64 m_deadline;
    QElapsedTimer m_clock;
    ServerWaitWatch* m_watched = nullptr;
    bool m_heard = false;
};

// libpq's calls that wait on the server, each with the statement deadline
// and the watch heard while it waits; the thread never blocks in the
// socket. A wait that times out or is given up cancels the statement on
// the server, cuts the connection (the server rolls back what it held) and
// returns a failed result; waitEndOf then tells why, until the connection
// is made anew (clearWaitEnd).
pg_result* awaitResult(pg_conn* connection);                 // PQgetResult
pg_result* awaitExec(pg_conn* connection, const char* sql);  // PQexec
pg_result* awaitExecParams(pg_conn* connection, const char* command, int count, const unsigned int* types,
                           const char* const* values, const int* lengths, const int* formats,
                           int resultFormat);  // PQexecParams
// The answer to what a PQsend... call that returned `sent` put in, as
// PQexec gives it: the last result, or the first failure.
pg_result* awaitAnswer(pg_conn* connection, int sent);
// Sends what libpq holds unsent; false when the connection failed or the
// wait ended without the server taking it.
bool awaitFlush(pg_conn* connection);
WaitEnd waitEndOf(const pg_conn* connection);
void clearWaitEnd(const pg_conn* connection);
// The seconds of the deadline the last wait that timed out had.
int lastDeadlineSeconds(const pg_conn* connection);

}  // namespace ado
