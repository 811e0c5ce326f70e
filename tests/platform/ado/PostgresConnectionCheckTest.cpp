// Trying a server connection through libpq, against the run's private
// instance: success is an empty answer, a failure the server's words with
// the password masked wherever they would repeat it; the tables asked for
// that the database lacks.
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
    const ado::ServerTrial trial = ado::tryServerConnection(server(database().name()).parameters(QStringLiteral("any")));
    EXPECT_EQ(trial.failure, QString());
    EXPECT_TRUE(trial.missing.empty());
}

// Tables of the database's own schema count, their names' letter case
// ignored, and so do their columns; a view, a table of another schema or a
// dropped column does not.
TEST_F(PostgresConnectionCheck, NamesTheTablesAndColumnsAskedForThatTheDatabaseLacks)
{
    const auto connection = database().connect();
    PostgresTestServer::run(connection.get(), QStringLiteral("CREATE TABLE IF NOT EXISTS company (company_id varchar(10), "
                                                             "gone int, company_name text);"
                                                             "ALTER TABLE company DROP COLUMN IF EXISTS gone;"
                                                             "CREATE OR REPLACE VIEW login AS SELECT 1 AS username;"
                                                             "CREATE SCHEMA IF NOT EXISTS elsewhere;"
                                                             "CREATE TABLE IF NOT EXISTS elsewhere.bank (bank_id int);"
                                                             "CREATE TABLE IF NOT EXISTS nothing_in_it ()"));
    const ado::ServerTrial trial = ado::tryServerConnection(
        server(database().name()).parameters(QString()),
        {{QStringLiteral("Company"), {QStringLiteral("COMPANY_ID"), QStringLiteral("Gone"), QStringLiteral("Company_Name")}},
         {QStringLiteral("LOGIN"), {QStringLiteral("USERNAME")}},
         {QStringLiteral("COMPANY"), {}},
         {QStringLiteral("Bank"), {QStringLiteral("BANK_ID")}},
         {QStringLiteral("Nothing_In_It"), {QStringLiteral("x")}}});
    EXPECT_EQ(trial.failure, QString());
    EXPECT_EQ(trial.missing, (ado::Shortfall{{QStringLiteral("Company"), {QStringLiteral("Gone")}},
                                             {QStringLiteral("LOGIN"), {}},
                                             {QStringLiteral("Bank"), {}},
                                             {QStringLiteral("Nothing_In_It"), {QStringLiteral("x")}}}));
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
        const QString message = ado::tryServerConnection(server(c.database).parameters(c.password)).failure;
        EXPECT_TRUE(message.contains(c.expected)) << message.toStdString();
        if (!c.password.isEmpty()) {
            EXPECT_FALSE(message.contains(c.password)) << message.toStdString();
        }
    }
}

}  // namespace
