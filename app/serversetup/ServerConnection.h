#pragma once

#include "app/serversetup/ServerAddress.h"
#include "app/serversetup/SetupError.h"

#include <QString>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

struct pg_conn;
struct pg_result;

// One libpq connection of the set-up. Every failure raises a SetupError
// with the server's own message; a connection not made raises
// ConnectionFailed, and Interrupted when Ctrl-C, SIGTERM or a hang-up
// ended the wait for the server (Interruption.h).
//
// No statement waits on the server for ever: each is sent without
// blocking and its answer awaited with a deadline (deadlines()), and a
// signal ends the wait at once. Either way the statement is cancelled, the
// connection closed (the server rolls back what it held) and
// StatementStopped raised; the connection is of no more use.
class ServerConnection {
public:
    using Value = std::optional<QString>;

    // How long a statement may take: most are quick; making a database,
    // copying a table's rows and building an index may rightly take long.
    enum class Wait { Statement, Lengthy };
    struct Deadlines {
        std::chrono::seconds statement{30};
        std::chrono::seconds lengthy{120};
    };
    static Deadlines deadlines();
    static void setDeadlines(const Deadlines& deadlines);

    // What the connection is for. Removal, to take away again what a
    // failed or interrupted run made, is not stopped by a signal (one came
    // already, most likely) and is short: it connects within 5 seconds at
    // most and waits 10 for each statement.
    enum class Purpose { Work, Removal };

    // Connects to `database` of the server; asks for the password (once,
    // kept in `address` for later connections) when the server wants one.
    ServerConnection(ServerAddress& address, const QString& database, Purpose purpose = Purpose::Work);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Runs SQL without parameters (one or more statements; the deadline
    // counts for each).
    void run(const QString& sql, Wait wait = Wait::Statement);
    // Runs one statement with bound parameters ($1, $2, ...); the first
    // column of the first row, nothing for no row or Null.
    Value scalar(const QString& sql, const std::vector<Value>& parameters = {});
    // COPY ... FROM STDIN in text form: `rows` calls its argument with each
    // row's values in the order of the statement's columns. A lengthy wait.
    void copyIn(const QString& copySql,
                const std::function<void(const std::function<void(const std::vector<Value>&)>&)>& rows);
    // The form of `password` the server keeps for `role` (SCRAM), made
    // here so that the password itself never reaches the server.
    QString encryptedPassword(const QString& role, const QString& password);

    // From now on the connection serves the removal (Purpose::Removal).
    void serveRemoval();
    // False once a statement was given up (the connection is closed).
    bool isOpen() const { return m_connection != nullptr; }
    // The server's process of the session closed while a statement ran
    // (0 for none): it may still be at work on that statement.
    int abandonedSession() const { return m_abandonedSession; }

    // Runs `call`, a blocking libpq call on `connection` (made elsewhere),
    // on a thread of its own under the statement deadline, a signal
    // ending the wait as for a statement of this class: the connection's
    // socket is then shut, which ends the call, and StatementStopped
    // raised. What `call` raises is raised here.
    static void bounded(pg_conn* connection, const std::function<void()>& call);

private:
    using Clock = std::chrono::steady_clock;

    [[noreturn]] void fail(const QString& what) const;
    // Sends a statement by `send` (PQsendQuery, PQsendQueryParams) and
    // awaits its results within the deadline of `wait` (collect); a signal
    // that came before raises StatementStopped, the connection kept.
    pg_result* exchange(Wait wait, const std::function<int(pg_conn*)>& send);
    // Waits until the socket is ready for `events` (POLLIN, POLLOUT);
    // gives the statement up at a signal or at `deadline`. The events
    // that came.
    short awaitSocket(short events, Clock::time_point deadline);
    // Sends what libpq holds, waiting for the server to take it.
    void flush(Clock::time_point deadline);
    // The results of what was sent, each within `limit`: the last (or
    // COPY's start), the caller's to clear; the first failure raised once
    // all have come.
    pg_result* collect(std::chrono::seconds limit);
    [[noreturn]] void giveUp(bool signal);
    std::chrono::seconds limitOf(Wait wait) const;

    pg_conn* m_connection = nullptr;
    Purpose m_purpose = Purpose::Work;
    std::chrono::seconds m_limit{0};
    int m_abandonedSession = 0;
};

// A statement given up on: a signal came, or the server did not answer
// within its deadline.
class StatementStopped : public SetupError {
public:
    enum class Cause { Signal, Deadline };
    StatementStopped(Cause cause, std::chrono::seconds limit)
        : SetupError(cause == Cause::Signal
                         ? QStringLiteral("Interrupted")
                         : QStringLiteral("The server did not answer within %1 seconds; the statement was cancelled")
                               .arg(limit.count())),
          cause(cause)
    {
    }
    Cause cause;
};

// A connection the server refused, or did not answer in the time-out.
class ConnectionFailed : public SetupError {
public:
    // `server` names the host (or socket folder) and port; `reason` is
    // libpq's, each reason once (ado::connectionFailureReasons).
    ConnectionFailed(const QString& server, const QString& user, const QString& database, const QString& reason,
                     bool passwordRefused)
        : SetupError(passwordRefused
                         ? QStringLiteral("The server %1 refused the password of %2 for the database %3: %4")
                               .arg(server, user, database, reason)
                         : QStringLiteral("Cannot connect to the database %1 on the server %2 as %3: %4")
                               .arg(database, server, user, reason)),
          server(server), user(user), reason(reason), passwordRefused(passwordRefused)
    {
    }

    QString server;
    QString user;
    QString reason;
    bool passwordRefused;
};
