// A server link that names a root certificate: TLS is required and the
// server's certificate checked against that file, for this machine's
// loopback as for any other host, whatever libpq's environment says, and
// a refused certificate never ends in a plain connection. Runs against a
// second private instance listening with TLS on a loopback port, its
// certificate signed by an authority made here.
#include "PostgresTestServer.h"
#include "TlsPostgresInstance.h"

#include "platform/ado/ServerLink.h"

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ado;

namespace {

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
        m_instance = std::make_unique<TlsPostgresInstance>();
    }

    // The link an installation writes for `host` with `rootCertificate`
    // (a name of an authority made here), read back from its file form,
    // as the program reads it.
    ServerLink link(const QString& host, const QString& authority) const
    {
        ServerLink server;
        server.setHost(host);
        server.setPort(m_instance->port());
        server.setDatabase(QStringLiteral("postgres"));
        server.setUser(QStringLiteral("postgres"));
        server.setRootCertificate(m_instance->authority(authority));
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
                {"a remote host name", TlsPostgresInstance::serverName(), QStringLiteral("127.0.0.1")}};
    }

    Outcome connectTo(const Target& target, const QString& authority) const
    {
        ServerParameters parameters = link(target.host, authority).parameters(QString());
        if (!target.hostAddress.isEmpty())
            parameters.append({QStringLiteral("hostaddr"), target.hostAddress});
        return connectWith(parameters);
    }

    std::unique_ptr<TlsPostgresInstance> m_instance;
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
                                                          ? m_instance->authority(QStringLiteral("office")).toUtf8()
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
