// The start on a server link the connection is refused on: the one
// message says why in Thai (a certificate refused, no TLS on the server,
// no root certificate here, a server that does not answer, a password
// refused), naming the database and the server, and the program ends,
// with no main window shown, before or after the message.
#include "PostgresTestServer.h"
#include "ShellTestFolder.h"
#include "StandInServer.h"
#include "TlsPostgresInstance.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/DataLink.h"
#include "platform/ado/ServerLink.h"
#include "platform/forms/FormRegistry.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/ProgramEndRequest.h"
#include "shell/windows/frmMain.h"

#include <atomic>
#include <thread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// A listener on a loopback port that answers every request for TLS with
// "N", as a PostgreSQL server without TLS does, and then closes; with
// `answering` false the port is closed again at once, so nothing answers
// there.
class LoopbackListener {
public:
    explicit LoopbackListener(bool answering)
    {
        m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (m_socket < 0 || ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), size) != 0
            || ::listen(m_socket, 4) != 0 || ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            ADD_FAILURE() << "no loopback port";
        m_port = ntohs(address.sin_port);
        if (!answering) {
            ::close(m_socket);
            m_socket = -1;
            return;
        }
        m_answering = std::thread([this] { answer(); });
    }
    ~LoopbackListener()
    {
        m_stop = true;
        if (m_answering.joinable())
            m_answering.join();
        if (m_socket >= 0)
            ::close(m_socket);
    }
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    int port() const { return m_port; }

private:
    void answer()
    {
        while (!m_stop) {
            pollfd waiting{m_socket, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            const int client = ::accept(m_socket, nullptr, nullptr);
            if (client < 0)
                continue;
            char request[8];
            if (::recv(client, request, sizeof request, MSG_WAITALL) == sizeof request)
                (void)::send(client, "N", 1, MSG_NOSIGNAL);
            ::close(client);
        }
    }

    int m_socket = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::thread m_answering;
};

class RefusedServerStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PostgresTestServer::available())
            GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
        m_instance = std::make_unique<TlsPostgresInstance>();
    }
    ~RefusedServerStartTest() override
    {
        forms::FormRegistry::instance().clear();
        gConnection.reset();
    }

    // The program folder's data link names the server at 127.0.0.1:port,
    // its certificate checked against `rootCertificate`.
    static void linkTo(const ShellTestFolder& folder, int port, const QString& rootCertificate)
    {
        ado::ServerLink server;
        server.setHost(QStringLiteral("127.0.0.1"));
        server.setPort(port);
        server.setDatabase(QStringLiteral("postgres"));
        server.setUser(QStringLiteral("postgres"));
        server.setRootCertificate(rootCertificate);
        server.toDataLink().write(folder.dataLinkPath());
    }

    std::unique_ptr<TlsPostgresInstance> m_instance;
};

TEST_F(RefusedServerStartTest, TheMessageNamesTheCauseAndTheProgramEndsWithoutAMainWindow)
{
    const LoopbackListener withoutTls(true);
    const LoopbackListener nobody(false);
    const struct {
        const char* name;
        int port;
        QString rootCertificate;
        QString starts;
    } cases[] = {
        {"a certificate of another authority", m_instance->port(), m_instance->authority(QStringLiteral("other")),
         QStringLiteral("เครื่องนี้ไม่ยอมรับใบรับรอง (certificate) ของเครื่องแม่ข่ายฐานข้อมูล จึงเปิดฐานข้อมูล postgres บนเครื่องแม่ข่าย 127.0.0.1 ไม่ได้")},
        {"a server without TLS", withoutTls.port(), m_instance->authority(QStringLiteral("office")),
         QStringLiteral("เครื่องแม่ข่ายฐานข้อมูลไม่รับการเชื่อมต่อแบบเข้ารหัส (TLS) ซึ่งเครื่องนี้ต้องใช้")},
        {"no root certificate here", m_instance->port(), QStringLiteral("/nonexistent/root.crt"),
         QStringLiteral("เครื่องนี้อ่านใบรับรองหลัก (root certificate) ที่ใช้ตรวจสอบเครื่องแม่ข่ายฐานข้อมูลไม่ได้")},
        {"a server that does not answer", nobody.port(), m_instance->authority(QStringLiteral("office")),
         QStringLiteral("เปิดฐานข้อมูล postgres บนเครื่องแม่ข่าย 127.0.0.1 ไม่ได้ กรุณาตรวจสอบว่าเครื่องแม่ข่ายเปิดอยู่")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShellTestFolder folder;
        linkTo(folder, c.port, c.rootCertificate);
        gConnection.reset();
        frmMain& main = forms::Default<frmMain>();
        bool mainShownBehind = true;
        vb::ScriptedMsgBox boxes;
        boxes.onShow([&](const vb::MsgBoxRequest&) { mainShownBehind = main.Visible(); });
        EXPECT_THROW(main.Show(), ProgramEndRequest);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_TRUE(boxes.last().prompt.startsWith(c.starts)) << qPrintable(boxes.last().prompt);
        EXPECT_FALSE(mainShownBehind);
        EXPECT_FALSE(main.Visible());
        forms::FormRegistry::instance().clear();
    }
}

// The server refuses this machine's password: said as every other refusal
// at the start is, naming the database and the server.
TEST(RefusedPasswordStartTest, TheMessageNamesTheDatabaseAndTheServer)
{
    const StandInServer refusing(StandInServer::Answer::AskForPassword);
    ShellTestFolder folder;
    ado::ServerLink server;
    server.setHost(refusing.folder());
    server.setDatabase(QStringLiteral("office"));
    server.setUser(QStringLiteral("office"));
    server.toDataLink().write(folder.dataLinkPath());
    gConnection.reset();
    frmMain& main = forms::Default<frmMain>();
    vb::ScriptedMsgBox boxes;
    EXPECT_THROW(main.Show(), ProgramEndRequest);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_TRUE(boxes.last().prompt.startsWith(
        QStringLiteral("เครื่องแม่ข่ายฐานข้อมูลไม่รับรหัสผ่านของเครื่องนี้ จึงเปิดฐานข้อมูล office บนเครื่องแม่ข่าย %1 ไม่ได้ ")
            .arg(refusing.folder())))
        << qPrintable(boxes.last().prompt);
    EXPECT_FALSE(main.Visible());
    forms::FormRegistry::instance().clear();
    gConnection.reset();
}

}  // namespace
