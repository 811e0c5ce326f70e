#pragma once

// A stand-in for the network between a client and the run's PostgreSQL
// instance: it listens on a Unix socket in a folder of its own and
// forwards every connection to the instance's socket, until it goes
// silent. A silent connection stays open and forwards nothing either way
// (what the client sends is read and dropped), as a server or a network
// that stopped answering mid-way: a dropped Wi-Fi, a hung server, a NAT
// that forgot the connection. A client that closes a silent connection
// has it closed towards the server too, so the server ends that session
// (and rolls back what it held) as it would once its own keepalive gave up.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

class SilentRelay {
public:
    // Which connections fall silent at a statement.
    enum class Reach {
        ThatConnection,  // the connection that sent it alone; the others, and new ones, keep forwarding
        Everything,      // every connection, and every new one until forward()
    };

    // Throws std::runtime_error when it cannot listen, or the test runs
    // without the instance (PostgresTestServer::available()).
    SilentRelay();
    ~SilentRelay();
    SilentRelay(const SilentRelay&) = delete;
    SilentRelay& operator=(const SilentRelay&) = delete;

    // What a client names as host and port: the socket folder and 5432.
    QString host() const { return m_folder.path(); }
    QString port() const { return QStringLiteral("5432"); }

    // From the first message a client sends that holds `text` (a
    // statement's words, say "INSERT INTO customer") on, nothing more is
    // forwarded, that message included.
    void silenceAt(const QByteArray& text, Reach reach = Reach::Everything);
    // Every connection falls silent now, and every new one.
    void silenceNow();
    // New connections are forwarded again; those fallen silent stay so.
    void forward();

    // A connection has fallen silent; false after `milliseconds`.
    bool awaitSilence(int milliseconds = 30000);
    // Connections taken since the relay began, and those now open.
    int connectionsTaken() const;
    int connectionsOpen() const;

private:
    struct Pair;

    void serve();
    void accept();
    // Moves what is waiting on one side of `pair` to the other; false when
    // that side is closed.
    bool pass(Pair& pair, bool fromClient);
    void wake();

    QTemporaryDir m_folder;
    QByteArray m_target;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::list<std::unique_ptr<Pair>> m_pairs;
    QByteArray m_trigger;
    Reach m_reach = Reach::Everything;
    bool m_allSilent = false;
    bool m_anySilent = false;
    bool m_stopping = false;
    int m_taken = 0;
};
