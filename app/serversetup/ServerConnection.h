#pragma once

#include "app/serversetup/ServerAddress.h"
#include "app/serversetup/SetupError.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

struct pg_conn;

// One libpq connection of the set-up. Every failure raises a SetupError
// with the server's own message; a connection not made raises
// ConnectionFailed, and Interrupted when Ctrl-C, SIGTERM or a hang-up
// ended the wait for the server (Interruption.h).
class ServerConnection {
public:
    using Value = std::optional<QString>;

    // Connects to `database` of the server; asks for the password (once,
    // kept in `address` for later connections) when the server wants one.
    ServerConnection(ServerAddress& address, const QString& database);
    ~ServerConnection();
    ServerConnection(const ServerConnection&) = delete;
    ServerConnection& operator=(const ServerConnection&) = delete;

    // Runs SQL without parameters (one or more statements).
    void run(const QString& sql);
    // Runs one statement with bound parameters ($1, $2, ...); the first
    // column of the first row, nothing for no row or Null.
    Value scalar(const QString& sql, const std::vector<Value>& parameters = {});
    // COPY ... FROM STDIN in text form: `rows` calls its argument with each
    // row's values in the order of the statement's columns.
    void copyIn(const QString& copySql,
                const std::function<void(const std::function<void(const std::vector<Value>&)>&)>& rows);
    // The form of `password` the server keeps for `role` (SCRAM), made
    // here so that the password itself never reaches the server.
    QString encryptedPassword(const QString& role, const QString& password);

    pg_conn* handle() const { return m_connection; }

    // From now on (until called with false) every statement, and every row
    // copied, first checks for Ctrl-C, SIGTERM or a hang-up (Interruption.h)
    // and raises SetupError when one came.
    void stopWhenInterrupted(bool stop = true) { m_stopWhenInterrupted = stop; }

private:
    [[noreturn]] void fail(const QString& what) const;
    void checkInterruption() const;

    pg_conn* m_connection = nullptr;
    bool m_stopWhenInterrupted = false;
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
