// Trying a server connection through libpq, against the run's private
// instance: success is an empty answer, a failure the server's words with
// the password masked wherever they would repeat it.
#include "PostgresTestSuite.h"

#include "platform/ado/ServerConnectionCheck.h"
#include "platform/ado/ServerLink.h"

namespace {

class PostgresConnectionCheck : public PostgresTestSuite {
protected:
    static ado::ServerLink server(const QString& database)
    {
        ado::ServerLink s;
        s.setHost(PostgresTestServer::socketFolder());
        s.setDatabase(database);
        s.setUser(QStringLiteral("postgres"));
        return s;
    }
};

TEST_F(PostgresConnectionCheck, AnswersEmptyWhenTheServerTakesTheConnection)
{
    EXPECT_EQ(ado::testServerConnection(server(database().name()).parameters(QStringLiteral("any"))), QString());
}

TEST_F(PostgresConnectionCheck, AnswersTheServersWordsWithoutThePassword)
{
    const struct {
        const char* what;
        QString database;
        QString password;
        QString expected;
    } cases[] = {
        {"a database that does not exist", QStringLiteral("ไม่มีฐานข้อมูลนี้"), QStringLiteral("Secret-1"),
         QStringLiteral("\"ไม่มีฐานข้อมูลนี้\" does not exist")},
        // A name that would read as a connection string stays a name.
        {"a name holding a connection string", QStringLiteral("dbname=postgres"), QString(),
         QStringLiteral("\"dbname=postgres\" does not exist")},
        {"a password the message repeats", QStringLiteral("Secret-2"), QStringLiteral("Secret-2"),
         QStringLiteral("\"********\" does not exist")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString message = ado::testServerConnection(server(c.database).parameters(c.password));
        EXPECT_TRUE(message.contains(c.expected)) << message.toStdString();
        if (!c.password.isEmpty()) {
            EXPECT_FALSE(message.contains(c.password)) << message.toStdString();
        }
    }
}

}  // namespace
