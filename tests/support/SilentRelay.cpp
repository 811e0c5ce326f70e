/*
 * Forwards bytes between clients and the test PostgreSQL instance's Unix socket until told to fall
 * silent. One thread runs serve(), which polls the listener, a wake pipe and both sockets of each
 * connection, and hands what is readable to pass(). The other methods run on the test's thread and
 * change flags, the trigger text or counts under m_mutex; m_changed tells awaitSilence() that a
 * connection fell silent. While that thread runs, it alone adds and removes pairs.
 */
#include "SilentRelay.h"

#include "PostgresTestServer.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

sockaddr_un socketAddress(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A path that fills sun_path exactly is refused too, so that a zero byte is left after it:
    // with Linux's 108 bytes, 107 characters fit and 108 do not. The zeros come from the
    // initialiser above.
    if (size_t(path.size()) >= sizeof(address.sun_path))
        throw std::runtime_error("SilentRelay: socket path too long: " + path.toStdString());
    std::copy(path.begin(), path.end(), address.sun_path);
    return address;
}

// Resets the caller's variable to -1, so closing it a second time does nothing.
void closeSocket(int& socket)
{
    if (socket >= 0)
        ::close(socket);
    socket = -1;
}

}  // namespace

// Owns both sockets of one connection. Destroying it closes both, which is how the end of one side
// reaches the other.
struct SilentRelay::Pair {
    int client = -1;
    int server = -1;
    bool silent = false;
    // The end of what the client sent last, for a trigger split between two reads.
    QByteArray tail;

    ~Pair()
    {
        closeSocket(client);
        closeSocket(server);
    }
};

SilentRelay::SilentRelay()
{
    if (!PostgresTestServer::available())
        throw std::runtime_error("SilentRelay: no test server (KESTROVA_PG_SOCKET)");
    // PostgreSQL clients given a folder as host look for a socket of this name in it, with the
    // port as its ending; the relay's own socket is named alike for that reason.
    m_target = (PostgresTestServer::socketFolder() + QStringLiteral("/.s.PGSQL.5432")).toLocal8Bit();
    if (!m_folder.isValid())
        throw std::runtime_error("SilentRelay: no folder for the socket");
    const sockaddr_un address = socketAddress((m_folder.path() + QStringLiteral("/.s.PGSQL.5432")).toLocal8Bit());
    m_listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The pipe comes last, so a failure at any step leaves only the listener to close; the
    // destructor does not run when the constructor throws. The pipe does not block, which lets
    // serve() read it until it is empty.
    if (m_listener < 0 || ::bind(m_listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listener, 16) != 0 || ::pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
        closeSocket(m_listener);
        throw std::runtime_error("SilentRelay: cannot listen");
    }
    m_thread = std::thread([this] { serve(); });
}

SilentRelay::~SilentRelay()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    // The thread would see m_stopping at the end of its poll anyway; waking it spares that wait.
    // It must be joined before the pairs and sockets it uses are released.
    wake();
    m_thread.join();
    m_pairs.clear();
    closeSocket(m_listener);
    closeSocket(m_wake[0]);
    closeSocket(m_wake[1]);
}

void SilentRelay::wake()
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(m_wake[1], &byte, 1);
}

// Replaces a trigger set earlier. An empty text matches nothing.
void SilentRelay::silenceAt(const QByteArray& text, Reach reach)
{
    const std::lock_guard lock(m_mutex);
    m_trigger = text;
    m_reach = reach;
}

void SilentRelay::silenceNow()
{
    {
        const std::lock_guard lock(m_mutex);
        // The flag is for connections accepted later, the loop for those already open.
        m_allSilent = true;
        m_anySilent = true;
        for (auto& pair : m_pairs)
            pair->silent = true;
    }
    m_changed.notify_all();
}

// Leaves m_anySilent set, so after an earlier silence awaitSilence() still returns true at once.
void SilentRelay::forward()
{
    const std::lock_guard lock(m_mutex);
    m_allSilent = false;
    m_trigger.clear();
}

bool SilentRelay::awaitSilence(int milliseconds)
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return m_anySilent; });
}

int SilentRelay::connectionsTaken() const
{
    const std::lock_guard lock(m_mutex);
    return m_taken;
}

int SilentRelay::connectionsOpen() const
{
    const std::lock_guard lock(m_mutex);
    return int(m_pairs.size());
}

void SilentRelay::accept()
{
    const int client = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    auto pair = std::make_unique<Pair>();
    pair->client = client;
    pair->server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_un target = socketAddress(m_target);
    // Returning here destroys the pair and closes both sockets, before it is counted or listed.
    if (pair->server < 0 || ::connect(pair->server, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0)
        return;  // the client finds its connection closed
    const std::lock_guard lock(m_mutex);
    pair->silent = m_allSilent;
    ++m_taken;
    m_pairs.push_back(std::move(pair));
}

// Does one read, so it does not wait for more once poll has reported the socket. An interrupted or
// empty read counts as still open.
bool SilentRelay::pass(Pair& pair, bool fromClient)
{
    char buffer[16384];
    const int from = fromClient ? pair.client : pair.server;
    const ssize_t got = ::recv(from, buffer, sizeof buffer, 0);
    if (got <= 0)
        return got < 0 && (errno == EINTR || errno == EAGAIN);
    QByteArray bytes(buffer, qsizetype(got));
    {
        std::unique_lock lock(m_mutex);
        if (fromClient && !pair.silent && !m_trigger.isEmpty()) {
            // With the trigger "INSERT", a read ending in "INS" leaves that in the tail, and a
            // next read beginning with "ERT" completes the match. The first part has then already
            // been forwarded; the read that completes the match is dropped whole.
            const QByteArray seen = pair.tail + bytes;
            pair.tail = seen.right(m_trigger.size());
            if (seen.contains(m_trigger)) {
                pair.silent = true;
                m_anySilent = true;
                if (m_reach == Reach::Everything) {
                    m_allSilent = true;
                    for (auto& other : m_pairs)
                        other->silent = true;
                }
                // A trigger fires once: with Reach::ThatConnection, the same text sent later on
                // another connection goes through.
                m_trigger.clear();
                lock.unlock();
                m_changed.notify_all();
            }
        }
    }
    if (pair.silent)
        return true;  // read and dropped
    const int to = fromClient ? pair.server : pair.client;
    // A send may take only part of the bytes, so the rest is sent in further rounds. MSG_NOSIGNAL
    // turns a closed receiver into an error in place of a SIGPIPE that would end the test program.
    for (qsizetype sent = 0; sent < bytes.size();) {
        const ssize_t n = ::send(to, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += n;
    }
    return true;
}

void SilentRelay::serve()
{
    while (true) {
        // Rebuilt each round, as pairs and their silence change. Entries 0 and 1 are the listener
        // and the pipe; pair k has its client at 2 + 2k and its server at 3 + 2k, so pair 1 has 4
        // and 5.
        std::vector<pollfd> waits = {{m_listener, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
        std::vector<Pair*> order;
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopping)
                return;
            for (auto& pair : m_pairs) {
                // The client's side is polled even when silent, so that its closing is noticed.
                waits.push_back({pair->client, POLLIN, 0});
                // A silent connection's server side is not read: what it sends waits in the socket.
                waits.push_back({pair->server, short(pair->silent ? 0 : POLLIN), 0});
                order.push_back(pair.get());
            }
        }
        if (::poll(waits.data(), nfds_t(waits.size()), 200) < 0 && errno != EINTR)
            return;
        if (waits[1].revents != 0) {
            char drained[64];
            while (::read(m_wake[0], drained, sizeof drained) > 0) {
            }
        }
        std::vector<Pair*> ended;
        for (size_t k = 0; k < order.size(); ++k) {
            Pair& pair = *order[k];
            // A hang-up counts as well as data: pass() then reads what is left and, once nothing
            // is, reports the end.
            const bool clientOk = waits[2 + 2 * k].revents == 0 || pass(pair, true);
            // Silence is looked at after the client's turn, so a trigger found just above also
            // keeps the server's bytes of this round back.
            const bool serverOk = pair.silent || waits[3 + 2 * k].revents == 0 || pass(pair, false);
            if (!clientOk || !serverOk)
                ended.push_back(&pair);
        }
        if (!ended.empty()) {
            const std::lock_guard lock(m_mutex);
            m_pairs.remove_if([&](const std::unique_ptr<Pair>& pair) {
                return std::find(ended.begin(), ended.end(), pair.get()) != ended.end();
            });
        }
        if (waits[0].revents & POLLIN)
            accept();
    }
}
