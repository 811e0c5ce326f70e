#pragma once

// A PostgreSQL server of a test's own that answers every connection's
// start by asking for a password and refusing any (a client without one
// gives up by itself), or not at all until released: where a client asks
// for the server's password, is refused it, or waits on a server that
// accepted the connection and keeps silent.
//
// It listens on a Unix socket in a folder of its own, or on a free port of
// 127.0.0.1: there without TLS (a client's request for TLS is answered
// "N", as by a server without it), or with TLS under a certificate of its
// own that no authority signed (taken by a client that checks none, as
// libpq's sslmode=prefer, which after a refusal over TLS tries once more
// without it).

#include <QString>
#include <QTemporaryDir>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

class StandInServer {
public:
    enum class Answer { AskForPassword, Hold };
    enum class Listening { Socket, Loopback, LoopbackTls };

    explicit StandInServer(Answer answer, Listening listening = Listening::Socket);
    ~StandInServer();
    StandInServer(const StandInServer&) = delete;
    StandInServer& operator=(const StandInServer&) = delete;

    // The socket's folder (Socket).
    QString folder() const { return m_folder.path(); }
    // What a client names as host and port: the socket's folder and 5432,
    // or 127.0.0.1 and the port taken.
    QString host() const;
    QString port() const;

    // A connection has sent its start (the first message of a connection
    // that holds, a request for TLS too); false after 30 seconds.
    bool awaitClient();
    // The connections whose start it read.
    int clients() const;

    // A held connection is closed, unanswered.
    void release();

private:
    class Tls;
    class Client;

    void serve();
    void answer(Client& client);

    Answer m_answer;
    Listening m_listening;
    QTemporaryDir m_folder;
    int m_listener = -1;
    int m_port = 0;
    std::unique_ptr<Tls> m_tls;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_clients = 0;
    bool m_released = false;
    bool m_stopping = false;
};
