// A server link that names a root certificate: TLS is required and the
// server's certificate checked against that file, for this machine's
// loopback as for any other host, whatever libpq's environment says, and
// a refused certificate never ends in a plain connection. Runs against a
// second private instance listening with TLS on a loopback port, its
// certificate signed by an authority made here.
#include "PostgresTestServer.h"

#include "platform/ado/ServerLink.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace ado;

namespace {

const QString kInstanceTool = QStringLiteral(KESTROVA_SOURCE_DIR "/tools/pg-test-instance");
// The name the server's certificate carries besides localhost, reached
// through hostaddr=127.0.0.1 as another machine would be.
const QString kServerName = QStringLiteral("db.office.example");

bool runTool(const QString& program, const QStringList& arguments, const QString& folder, QString* output = nullptr)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool done = process.waitForFinished(120 * 1000);
    if (output)
        *output = QString::fromUtf8(process.readAll());
    return done && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// An authority (its key and self-signed certificate) in `folder`.
bool makeAuthority(const QString& folder, const QString& name)
{
    return runTool(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                    QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                    QStringLiteral("-keyout"), name + QStringLiteral(".key"), QStringLiteral("-out"),
                    name + QStringLiteral(".crt"), QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                    QStringLiteral("/CN=Kestrova test authority ") + name},
                   folder);
}

// server.key and server.crt, signed by the authority `ca`, for localhost,
// 127.0.0.1 and kServerName.
bool makeServerCertificate(const QString& folder, const QString& ca)
{
    QFile extensions(QDir(folder).filePath(QStringLiteral("server.ext")));
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    extensions.write("subjectAltName=DNS:localhost,IP:127.0.0.1,DNS:" + kServerName.toLatin1() + "\n");
    extensions.close();
    return runTool(QStringLiteral("openssl"),
                   {QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                    QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                    QStringLiteral("-keyout"), QStringLiteral("server.key"), QStringLiteral("-out"),
                    QStringLiteral("server.csr"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost")},
                   folder)
        && runTool(QStringLiteral("openssl"),
                   {QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), QStringLiteral("server.csr"),
                    QStringLiteral("-CA"), ca + QStringLiteral(".crt"), QStringLiteral("-CAkey"),
                    ca + QStringLiteral(".key"), QStringLiteral("-CAcreateserial"), QStringLiteral("-out"),
                    QStringLiteral("server.crt"), QStringLiteral("-days"), QStringLiteral("2"),
                    QStringLiteral("-extfile"), QStringLiteral("server.ext")},
                   folder);
}

// A port of 127.0.0.1 no one listens on now (the system's pick).
int freeLoopbackPort()
{
    const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    if (probe < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0
        && ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(probe);
    return port;
}

// What a connection with the given parameters came to: the value of
// pg_stat_ssl.ssl for it, or libpq's message when it was refused.
struct Outcome {
    bool connected = false;
    bool ssl = false;
    QString message;
};

Outcome connectWith(const ServerParameters& parameters)
{
    std::vector<QByteArray> keys;
    std::vector<QByteArray> values;
    for (const auto& p : parameters) {
        keys.push_back(p.first.toUtf8());
        values.push_back(p.second.toUtf8());
    }
    std::vector<const char*> keyPointers;
    std::vector<const char*> valuePointers;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keyPointers.push_back(keys[i].constData());
        valuePointers.push_back(values[i].constData());
    }
    keyPointers.push_back(nullptr);
    valuePointers.push_back(nullptr);
    const std::unique_ptr<PGconn, decltype(&PQfinish)> connection(
        PQconnectdbParams(keyPointers.data(), valuePointers.data(), 0), &PQfinish);
    Outcome outcome;
    if (PQstatus(connection.get()) != CONNECTION_OK) {
        outcome.message = QString::fromUtf8(PQerrorMessage(connection.get())).trimmed();
        return outcome;
    }
    outcome.connected = true;
    const std::unique_ptr<PGresult, decltype(&PQclear)> result(
        PQexec(connection.get(), "SELECT ssl FROM pg_stat_ssl WHERE pid = pg_backend_pid()"), &PQclear);
    outcome.ssl = PQresultStatus(result.get()) == PGRES_TUPLES_OK && PQntuples(result.get()) == 1
               && QByteArray(PQgetvalue(result.get(), 0, 0)) == "t";
    return outcome;
}

// Sets an environment variable for as long as it lives.
class EnvironmentValue {
public:
    EnvironmentValue(const char* name, const QByteArray& value) : m_name(name), m_before(qgetenv(name)),
        m_wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentValue()
    {
        if (m_wasSet)
            qputenv(m_name, m_before);
        else
            qunsetenv(m_name);
    }
    EnvironmentValue(const EnvironmentValue&) = delete;
    EnvironmentValue& operator=(const EnvironmentValue&) = delete;

private:
    const char* m_name;
    QByteArray m_before;
    bool m_wasSet;
};

class PostgresTlsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PostgresTestServer::available())
            GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
        ASSERT_TRUE(m_certificates.isValid());
        const QString certificates = m_certificates.path();
        ASSERT_TRUE(makeAuthority(certificates, QStringLiteral("office")));
        ASSERT_TRUE(makeAuthority(certificates, QStringLiteral("other")));
        ASSERT_TRUE(makeServerCertificate(certificates, QStringLiteral("office")));
        // Beside the test run's own instance, where the server's user can
        // reach it when the tests run as root.
        QDir parent(PostgresTestServer::socketFolder());
        parent.cdUp();
        m_instance = parent.filePath(QStringLiteral("pg-tls-%1-%2")
                                         .arg(QCoreApplication::applicationPid())
                                         .arg(QRandomGenerator::global()->bounded(1 << 16), 4, 16, QLatin1Char('0')));
        // Another run may take a free port first: a few tries.
        QString output;
        for (int attempt = 0; attempt < 3 && m_port == 0; ++attempt) {
            const int port = freeLoopbackPort();
            if (port != 0
                && runTool(kInstanceTool, {QStringLiteral("start"), m_instance, QString::number(port), certificates},
                           certificates, &output))
                m_port = port;
        }
        ASSERT_NE(m_port, 0) << qPrintable(output);
    }

    void TearDown() override
    {
        if (!m_instance.isEmpty())
            runTool(kInstanceTool, {QStringLiteral("stop"), m_instance}, m_certificates.path());
    }

    // The link an installation writes for `host` with `rootCertificate`
    // (a name of an authority made here), read back from its file form,
    // as the program reads it.
    ServerLink link(const QString& host, const QString& authority) const
    {
        ServerLink server;
        server.setHost(host);
        server.setPort(m_port);
        server.setDatabase(QStringLiteral("postgres"));
        server.setUser(QStringLiteral("postgres"));
        server.setRootCertificate(m_certificates.filePath(authority + QStringLiteral(".crt")));
        return ServerLink::fromDataLink(server.toDataLink());
    }

    struct Target {
        const char* name;
        QString host;
        QString hostAddress;  // empty: the host itself
    };

    static std::vector<Target> targets()
    {
        return {{"localhost", QStringLiteral("localhost"), {}},
                {"127.0.0.1", QStringLiteral("127.0.0.1"), {}},
                {"a remote host name", kServerName, QStringLiteral("127.0.0.1")}};
    }

    Outcome connectTo(const Target& target, const QString& authority) const
    {
        ServerParameters parameters = link(target.host, authority).parameters(QString());
        if (!target.hostAddress.isEmpty())
            parameters.append({QStringLiteral("hostaddr"), target.hostAddress});
        return connectWith(parameters);
    }

    QTemporaryDir m_certificates;
    QString m_instance;
    int m_port = 0;
};

TEST_F(PostgresTlsTest, ACertificateFromAnotherAuthorityIsRefusedWithoutAPlainRetry)
{
    // libpq's environment asking for no TLS, or naming the right authority,
    // changes nothing.
    const struct {
        const char* name;
        const char* sslMode;
        bool rightRootInEnvironment;
    } environments[] = {
        {"no environment", nullptr, false},
        {"PGSSLMODE=disable", "disable", false},
        {"PGSSLMODE=prefer with the right PGSSLROOTCERT", "prefer", true},
    };
    for (const auto& e : environments) {
        SCOPED_TRACE(e.name);
        const EnvironmentValue mode("PGSSLMODE", e.sslMode ? QByteArray(e.sslMode) : QByteArray());
        const EnvironmentValue root("PGSSLROOTCERT", e.rightRootInEnvironment
                                                          ? m_certificates.filePath(QStringLiteral("office.crt")).toUtf8()
                                                          : QByteArray());
        for (const Target& target : targets()) {
            SCOPED_TRACE(target.name);
            const Outcome outcome = connectTo(target, QStringLiteral("other"));
            EXPECT_FALSE(outcome.connected) << "connected, with TLS: " << outcome.ssl;
            EXPECT_TRUE(outcome.message.contains(QLatin1String("certificate"))) << qPrintable(outcome.message);
        }
    }
}

TEST_F(PostgresTlsTest, TheRightAuthorityConnectsOverTlsAndARemoteNameMustMatch)
{
    for (const Target& target : targets()) {
        SCOPED_TRACE(target.name);
        const Outcome outcome = connectTo(target, QStringLiteral("office"));
        EXPECT_TRUE(outcome.connected) << qPrintable(outcome.message);
        EXPECT_TRUE(outcome.ssl);
    }
    // A remote host is checked by name too: a certificate of the right
    // authority made out to another name is refused.
    const Outcome otherName = connectTo({"another name", QStringLiteral("accounts.office.example"),
                                         QStringLiteral("127.0.0.1")},
                                        QStringLiteral("office"));
    EXPECT_FALSE(otherName.connected);
    EXPECT_TRUE(otherName.message.contains(QLatin1String("accounts.office.example"))) << qPrintable(otherName.message);
}

}  // namespace
