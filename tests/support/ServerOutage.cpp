#include "ServerOutage.h"

#include "PostgresTestServer.h"
#include "TestDatabase.h"

#include <stdexcept>

ServerOutage::ServerOutage(const TestDatabase& database) : m_database(database.serverDatabase())
{
    if (m_database.isEmpty())
        throw std::runtime_error("a server outage needs a database on the test server");
}

ServerOutage::~ServerOutage()
{
    try {
        if (m_under)
            end();
    } catch (const std::exception&) {
        // The database goes with the test anyway.
    }
}

void ServerOutage::allowConnections(bool allow) const
{
    const auto server = PostgresTestServer::connect(QStringLiteral("postgres"));
    PostgresTestServer::run(server.get(), QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS %2")
                                              .arg(PostgresTestServer::quoteIdentifier(m_database),
                                                   allow ? QStringLiteral("true") : QStringLiteral("false")));
    if (allow)
        return;
    // The program's sessions (named by the program) end as a stopping
    // server ends them; each is waited for, so that the program's next
    // statement meets none of them.
    PostgresTestServer::scalar(server.get(),
                               QStringLiteral("SELECT count(pg_terminate_backend(pid, 10000)) FROM pg_stat_activity "
                                              "WHERE datname = '%1' AND application_name = 'Kestrova'")
                                   .arg(m_database));
}

void ServerOutage::begin()
{
    allowConnections(false);
    m_under = true;
}

void ServerOutage::end()
{
    allowConnections(true);
    m_under = false;
}
