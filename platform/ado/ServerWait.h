#pragma once

#include <QString>

#include <chrono>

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
ServerDeadlines serverDeadlines();
void setServerDeadlines(const ServerDeadlines& deadlines);

// What a wait on the server is for.
enum class ServerWaitKind { Connect, Statement };

// One wait under way, as the watch hears of it.
struct ServerWaitState {
    ServerWaitKind kind = ServerWaitKind::Statement;
    QString server;  // the host (or socket folder) and the database: "db on host"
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

// How the last wait on a connection ended when it got no answer.
enum class WaitEnd {
    Answered,
    TimedOut,  // the deadline passed
    GivenUp,   // the user gave the wait up
};

// libpq's calls that wait on the server, each with the statement deadline
// and the watch heard while it waits; the thread never blocks in the
// socket. A wait that times out or is given up cancels the statement on
// the server, cuts the connection (the server rolls back what it held) and
// returns a failed result; waitEndOf then tells why, until the connection
// is made anew (clearWaitEnd).
pg_result* awaitResult(pg_conn* connection);                 // PQgetResult
pg_result* awaitExec(pg_conn* connection, const char* sql);  // PQexec
// Sends what libpq holds unsent; false when the connection failed or the
// wait ended without the server taking it.
bool awaitFlush(pg_conn* connection);
WaitEnd waitEndOf(const pg_conn* connection);
void clearWaitEnd(const pg_conn* connection);
// The seconds of the deadline the last wait that timed out had.
int lastDeadlineSeconds(const pg_conn* connection);

}  // namespace ado
