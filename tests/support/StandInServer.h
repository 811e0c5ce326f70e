#pragma once

// A PostgreSQL server of a test's own on a Unix socket, in a folder of its
// own, that answers every connection's start by asking for a password and
// refusing any (a client without one gives up by itself), or not at all
// until released: where a client asks for the server's password, is
// refused it, or waits on the server.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

class StandInServer {
public:
    enum class Answer { AskForPassword, Hold };

    explicit StandInServer(Answer answer) : m_answer(answer)
    {
        m_listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(m_folder.filePath(QStringLiteral(".s.PGSQL.5432")));
        qstrncpy(address.sun_path, path.constData(), sizeof address.sun_path);
        if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 && ::listen(m_listener, 4) == 0)
            m_thread = std::thread([this] { serve(); });
    }

    ~StandInServer()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
            m_released = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_listener);
    }

    QString folder() const { return m_folder.path(); }

    // A connection has sent its start.
    bool awaitClient()
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [this] { return m_clients > 0; });
    }

    // A held connection is closed, unanswered.
    void release()
    {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
    }

private:
    void serve()
    {
        while (true) {
            {
                std::lock_guard lock(m_mutex);
                if (m_stopping)
                    return;
            }
            pollfd p{m_listener, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int client = ::accept(m_listener, nullptr, nullptr);
            if (client < 0)
                continue;
            answer(client);
            ::close(client);
        }
    }

    void answer(int client)
    {
        // The start: its length, then the rest.
        unsigned char length[4];
        if (!readAll(client, length, 4))
            return;
        std::vector<char> rest(size_t((length[0] << 24 | length[1] << 16 | length[2] << 8 | length[3]) - 4));
        if (!readAll(client, rest.data(), rest.size()))
            return;
        {
            std::lock_guard lock(m_mutex);
            ++m_clients;
        }
        m_changed.notify_all();
        if (m_answer == Answer::Hold) {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_released; });
            return;
        }
        // AuthenticationCleartextPassword: a client without one gives up,
        // one with a password sends it, and it is refused as a server
        // refuses a wrong one.
        const char askForPassword[] = {'R', 0, 0, 0, 8, 0, 0, 0, 3};
        [[maybe_unused]] const ssize_t asked = ::write(client, askForPassword, sizeof askForPassword);
        char type = 0;
        if (!readAll(client, &type, 1) || type != 'p')
            return;
        const QByteArray fields = QByteArray("SFATAL") + '\0' + "C28P01" + '\0'
                                  + "Mpassword authentication failed for user \"postgres\"" + '\0' + '\0';
        QByteArray refusal("E");
        const quint32 refusalLength = quint32(fields.size() + 4);
        for (const int shift : {24, 16, 8, 0})
            refusal += char((refusalLength >> shift) & 0xFF);
        refusal += fields;
        [[maybe_unused]] const ssize_t refused = ::write(client, refusal.constData(), size_t(refusal.size()));
    }

    static bool readAll(int fd, void* into, size_t size)
    {
        auto* at = static_cast<char*>(into);
        while (size > 0) {
            const ssize_t n = ::read(fd, at, size);
            if (n <= 0)
                return false;
            at += n;
            size -= size_t(n);
        }
        return true;
    }

    Answer m_answer;
    QTemporaryDir m_folder;
    int m_listener = -1;
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_clients = 0;
    bool m_released = false;
    bool m_stopping = false;
};

