#pragma once

#include "platform/ado/ServerLink.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

struct pg_conn;

namespace ado {

// What may end the wait for a server besides the server: `stop` is asked
// each time the wait wakes, and the wait wakes at once when
// `wakeDescriptor` turns readable (a signal handler's pipe; -1 for none,
// the wait then wakes every tenth of a second to ask).
//
// With a `deadline`, the wait has that one deadline for every attempt
// together (TLS and plain, each address), and the watch of ServerWait.h
// is heard while it lasts (a wait window, which may give it up: Stopped).
struct ConnectWait {
    int wakeDescriptor = -1;
    std::function<bool()> stop;
    std::chrono::milliseconds deadline{0};
};

struct ConnectionDeleter {
    void operator()(pg_conn* connection) const;
};
using ConnectionPtr = std::unique_ptr<pg_conn, ConnectionDeleter>;

// How a connection to a server ended.
struct ServerConnect {
    enum class End { Connected, Failed, Stopped };

    End end = End::Failed;
    // Also when it failed: libpq keeps the host, port and user it tried.
    ConnectionPtr connection;
    // libpq's words for a failure, every attempt's; "timeout expired" last
    // when the server did not answer in the time-out.
    QString failure;
};

// Connects with libpq's `parameters` (a database name stays a name, never
// read as a connection string). Without a `stop` the wait is libpq's own.
// With one, the connection is made without blocking, so that `stop` ends
// the wait, however long the server keeps silent; the time-out of the
// parameters or of the environment (connect_timeout, PGCONNECT_TIMEOUT) is
// kept as libpq keeps it: counted for each address tried, at least 2
// seconds, none for 0.
ServerConnect connectToServer(const ServerParameters& parameters, const ConnectWait& wait = {});

// Makes `connection` anew with its own parameters (libpq's reset), within
// `wait.deadline`; End::Failed carries libpq's words.
ServerConnect::End reconnectToServer(pg_conn* connection, const ConnectWait& wait, QString* failure = nullptr);

// The reasons in libpq's words for a failed connection, each once, as
// sentences: libpq tries again (without TLS, at the host's next address)
// and keeps each attempt's words, each line led by the place it tried and
// the server's severity. Those leads are left out: the caller names the
// server.
QString connectionFailureReasons(const QString& message);

}  // namespace ado
