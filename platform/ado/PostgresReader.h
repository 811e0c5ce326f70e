#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <vector>

struct pg_conn;

namespace ado {

// A second connection to the same server database, for the rows of a large
// read still coming in: while they come, the program's own connection stays
// free, and a statement run on it meanwhile no longer reads the rest of
// the rows first. It holds one read at a time: a new read takes it over
// once the rows of the one before are all read. Made at the first read
// that wants it and closed when no read has wanted it for a while, so an
// idle program holds one connection of the server's; when it cannot be
// made (the server takes no more connections), reads stay on the
// program's connection, and it is not asked for again for a while.
class PostgresReader {
public:
    // libpq's keywords and values, in pairs; `settings` runs at every
    // connection made (the session's settings, as on the program's own).
    PostgresReader(std::vector<QByteArray> parameters, QByteArray settings);
    ~PostgresReader();
    PostgresReader(const PostgresReader&) = delete;
    PostgresReader& operator=(const PostgresReader&) = delete;

    // The connection free for a new read: the rows of a read holding it are
    // read first. Null when it cannot be had.
    pg_conn* take();
    // The connection as it is (none before the first read).
    pg_conn* handle() const { return m_connection; }
    // Until release, the connection is a read's: `finish` reads its rest.
    void hold(std::function<void()> finish)
    {
        m_idle.stop();
        m_finish = std::move(finish);
    }
    void release();
    bool holding() const { return bool(m_finish); }
    // The connection, when no read holds it, is closed, to be made anew at
    // the next read: after the program's own connection went unanswered,
    // this one is likely gone too, and would hold that read to its deadline.
    void drop();
    // Reads the rest of a read holding the connection, if any.
    void finish();
    // How long the connection stays open with no read, and how long a
    // refused connection is not asked for again.
    void setDelays(std::chrono::milliseconds idleClose, std::chrono::milliseconds refusedRetry);

private:
    bool connect();
    void close();

    std::vector<QByteArray> m_parameters;
    QByteArray m_settings;
    pg_conn* m_connection = nullptr;
    std::function<void()> m_finish;
    QTimer m_idle;
    std::chrono::milliseconds m_refusedRetry{std::chrono::minutes(1)};
    QDeadlineTimer m_refused{QDeadlineTimer(0)};
};

}  // namespace ado
