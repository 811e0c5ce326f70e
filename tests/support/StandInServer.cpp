/*
 * Plays a PostgreSQL server that lets nobody in: a client is either held without an answer until
 * release(), or asked for a password and refused. The constructor listens on a Unix socket or a
 * loopback port, with TLS if asked, and starts a thread in which serve() accepts clients and
 * answer() speaks to them, one at a time. The test's thread and that one share m_clients,
 * m_released and m_stopping under m_mutex, and m_changed announces their changes.
 */
#include "StandInServer.h"

#include <QByteArray>
#include <QFile>

#include <openssl/evp.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <chrono>
#include <csignal>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The codes of a client's first message that asks for an encrypted channel
// in place of a start: TLS, and GSSAPI's encryption.
constexpr quint32 kTlsRequest = 80877103;
constexpr quint32 kGssRequest = 80877104;

// Reads a number sent highest byte first, as the protocol sends them: 0 0 1 2 gives 258. Each byte
// is widened before its shift, so a first byte of 128 or more does not overflow an int.
quint32 numberAt(const unsigned char* bytes)
{
    return quint32(bytes[0]) << 24 | quint32(bytes[1]) << 16 | quint32(bytes[2]) << 8 | quint32(bytes[3]);
}

}  // namespace

// A key and a certificate of its own for localhost, signed by itself.
class StandInServer::Tls {
public:
    Tls()
    {
        EVP_PKEY* key = EVP_EC_gen("P-256");
        X509* certificate = X509_new();
        // Versions are numbered from zero here, so 2 means X.509 version 3.
        X509_set_version(certificate, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
        X509_gmtime_adj(X509_getm_notBefore(certificate), 0);
        // Valid from now for one day, as it is made anew for each server.
        X509_gmtime_adj(X509_getm_notAfter(certificate), 24 * 60 * 60);
        X509_set_pubkey(certificate, key);
        X509_NAME* name = X509_get_subject_name(certificate);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1,
                                   -1, 0);
        // The issuer being the subject is what makes it self-signed. Signing comes last because
        // the signature covers the fields set above.
        X509_set_issuer_name(certificate, name);
        X509_sign(certificate, key, EVP_sha256());
        m_context = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(m_context, certificate);
        SSL_CTX_use_PrivateKey(m_context, key);
        // The context holds its own references to both, so these are let go here.
        X509_free(certificate);
        EVP_PKEY_free(key);
    }
    ~Tls() { SSL_CTX_free(m_context); }
    Tls(const Tls&) = delete;
    Tls& operator=(const Tls&) = delete;

    SSL_CTX* context() const { return m_context; }

private:
    SSL_CTX* m_context = nullptr;
};

// One connection, plain or, once its handshake is done, over TLS.
class StandInServer::Client {
public:
    // Takes over the socket, which the destructor closes.
    explicit Client(int socket) : m_socket(socket) {}
    ~Client()
    {
        // SSL_set_fd leaves the socket open when the SSL object is freed, so it is closed
        // separately, after it.
        if (m_tls)
            SSL_free(m_tls);
        ::close(m_socket);
    }
    Client(const Client&) = delete;
    Client& operator=(const Client&) = delete;

    // From here on read() and write() go through TLS. After a failed handshake the connection is
    // of no further use and the caller drops it.
    bool startTls(SSL_CTX* context)
    {
        m_tls = SSL_new(context);
        SSL_set_fd(m_tls, m_socket);
        return SSL_accept(m_tls) == 1;
    }

    // Returns true only with all `size` bytes read, however many reads they take; a close or an
    // error before that gives false.
    bool read(void* into, size_t size)
    {
        auto* at = static_cast<char*>(into);
        while (size > 0) {
            const long n = m_tls ? SSL_read(m_tls, at, int(size)) : long(::read(m_socket, at, size));
            if (n <= 0)
                return false;
            at += n;
            size -= size_t(n);
        }
        return true;
    }

    // Reports no failure; where a read follows, it fails for a client that has gone.
    void write(const QByteArray& bytes)
    {
        if (m_tls) {
            SSL_write(m_tls, bytes.constData(), int(bytes.size()));
        } else {
            [[maybe_unused]] const ssize_t written = ::write(m_socket, bytes.constData(), size_t(bytes.size()));
        }
    }

    // A message without a type (a start, a request for TLS): its length,
    // then the rest, whose first four bytes are its code.
    bool readFirst(std::vector<unsigned char>& rest)
    {
        // The length counts its own four bytes. Below 8 there would be no room for the code, so a
        // caller can use numberAt() on the rest. A TLS request has length 8 and leaves exactly the
        // four bytes of its code.
        unsigned char length[4];
        if (!read(length, 4) || numberAt(length) < 8 || numberAt(length) > 10000)
            return false;
        rest.resize(numberAt(length) - 4);
        return read(rest.data(), rest.size());
    }

private:
    int m_socket;
    SSL* m_tls = nullptr;
};

StandInServer::StandInServer(Answer answer, Listening listening) : m_answer(answer), m_listening(listening)
{
    if (listening == Listening::Socket) {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(m_folder.filePath(QStringLiteral(".s.PGSQL.5432")));
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            return;
    } else {
        if (listening == Listening::LoopbackTls)
            m_tls = std::make_unique<Tls>();
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        // The port is left at zero, so the system picks a free one, and getsockname reads back
        // which.
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0
            || ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    // The thread starts only once everything it uses is set up. After a failed bind or listen
    // there is none, which is why the destructor asks whether it can be joined.
    if (::listen(m_listener, 4) == 0)
        m_thread = std::thread([this] { serve(); });
}

StandInServer::~StandInServer()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        // A held client waits without a time limit, so it must be released as well or the join
        // would never return.
        m_released = true;
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    ::close(m_listener);
}

QString StandInServer::host() const
{
    return m_listening == Listening::Socket ? folder() : QStringLiteral("127.0.0.1");
}

QString StandInServer::port() const
{
    return m_listening == Listening::Socket ? QStringLiteral("5432") : QString::number(m_port);
}

// Counts clients from the start, so one that came before the call satisfies it at once; false
// after 30 seconds without any.
bool StandInServer::awaitClient()
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_clients > 0; });
}

int StandInServer::clients() const
{
    std::lock_guard lock(m_mutex);
    return m_clients;
}

// Stays in force: a client held later is counted and then closed without waiting.
void StandInServer::release()
{
    {
        std::lock_guard lock(m_mutex);
        m_released = true;
    }
    m_changed.notify_all();
}

void StandInServer::serve()
{
    // A client gone before the answer is written fails the write, and
    // ends no test.
    sigset_t pipe;
    // The signal of a failed write goes to the thread that wrote, so blocking it in this one is
    // enough and leaves the rest of the program as it was.
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    while (true) {
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping)
                return;
        }
        pollfd p{m_listener, POLLIN, 0};
        // The short wait lets the loop look at m_stopping about every 20 milliseconds when nobody
        // connects.
        if (::poll(&p, 1, 20) <= 0)
            continue;
        const int socket = ::accept(m_listener, nullptr, nullptr);
        if (socket < 0)
            continue;
        // Lives for one round, so the connection is closed as soon as answer() returns. Others
        // meanwhile wait in the listener's queue.
        Client client(socket);
        answer(client);
    }
}

void StandInServer::answer(Client& client)
{
    std::vector<unsigned char> start;
    if (!client.readFirst(start))
        return;
    const auto count = [this] {
        {
            std::lock_guard lock(m_mutex);
            ++m_clients;
        }
        m_changed.notify_all();
    };
    if (m_answer == Answer::Hold) {
        // Counted at the first message, even when that is a request for TLS, which gets no reply.
        count();
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_released; });
        return;
    }
    // TLS when it has it, then the start; no GSSAPI.
    for (quint32 code = numberAt(start.data()); code == kTlsRequest || code == kGssRequest;
         code = numberAt(start.data())) {
        // A client may ask more than once: GSSAPI gets N, then TLS gets S if there is a
        // certificate, then the start comes encrypted. After N it can go on in plain on the same
        // connection.
        const bool tls = code == kTlsRequest && m_tls;
        client.write(tls ? QByteArray("S") : QByteArray("N"));
        if (tls && !client.startTls(m_tls->context()))
            return;
        if (!client.readFirst(start))
            return;
    }
    // Only after the requests above, so a connection that made several counts once.
    count();
    // AuthenticationCleartextPassword: a client without one gives up,
    // one with a password sends it, and it is refused as a server refuses
    // a wrong one.
    client.write(QByteArray("R\0\0\0\x08\0\0\0\x03", 9));
    // The type byte of a password message is enough; the password itself is not read, as any is
    // refused.
    char type = 0;
    if (!client.read(&type, 1) || type != 'p')
        return;
    // Each field is a letter, its text and a zero, and one more zero ends the list. 28P01 is
    // PostgreSQL's code for an invalid password. The zeros are added as characters because a
    // literal would end at one.
    const QByteArray fields = QByteArray("SFATAL") + '\0' + "C28P01" + '\0'
                              + "Mpassword authentication failed for user \"postgres\"" + '\0' + '\0';
    QByteArray refusal("E");
    // The length counts itself but not the type byte E: the fields take 67 bytes, so 71 is sent,
    // as 0 0 0 71.
    const quint32 refusalLength = quint32(fields.size() + 4);
    for (const int shift : {24, 16, 8, 0})
        refusal += char((refusalLength >> shift) & 0xFF);
    client.write(refusal + fields);
}
