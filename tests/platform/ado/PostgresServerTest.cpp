/*
 * Checks the test server itself through libpq: its settings, rows outliving the connection that
 * wrote them, the Thai ICU collation, and the making and dropping of a suite's database. The tests
 * share one database, so the tables they create in it need names of their own. Single values are
 * read with PostgresTestServer::scalar, while a statement meant to be refused goes through
 * sqlState, which hands back its error code for comparison.
 */
#include "PostgresTestSuite.h"

#include <libpq-fe.h>

namespace {

// The run's private instance and the suite's fresh database, reached
// through libpq as the server tests reach them.
class PostgresServerTest : public PostgresTestSuite {};

// The SQLSTATE of the statement that failed ("" when it succeeded).
QString sqlState(PGconn* connection, const QString& sql)
{
    // The UTF-8 temporary lives until the end of this full expression, so its pointer stays valid
    // for the whole blocking call.
    PGresult* result = PQexec(connection, sql.toUtf8().constData());
    const ExecStatusType status = PQresultStatus(result);
    QString state;
    // Success has two forms: a statement without a result set ends as COMMAND_OK, a query as
    // TUPLES_OK even when it finds no rows.
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        state = QString::fromUtf8(PQresultErrorField(result, PG_DIAG_SQLSTATE));
    // The error field points into the result, so it has to be copied into the QString before this
    // frees it.
    PQclear(result);
    return state;
}

TEST_F(PostgresServerTest, RunsOnTheUnixSocketWithoutATcpPortAndDurability)
{
    const auto connection = database().connect();
    EXPECT_EQ(PostgresTestServer::scalar(connection.get(), QStringLiteral("SELECT current_database()")),
              database().name());
    // For a connection over a Unix socket, libpq reports the socket's directory as the host.
    EXPECT_EQ(QString::fromUtf8(PQhost(connection.get())), PostgresTestServer::socketFolder());
    const struct {
        const char* setting;
        const char* value;
    } settings[] = {
        {"listen_addresses", ""},
        {"fsync", "off"},
        {"synchronous_commit", "off"},
        {"server_encoding", "UTF8"},
    };
    for (const auto& s : settings) {
        SCOPED_TRACE(s.setting);
        // SHOW takes no bound parameter, so the setting's name is joined into the text; the names
        // come from the fixed table above.
        EXPECT_EQ(PostgresTestServer::scalar(connection.get(), QStringLiteral("SHOW ") + QLatin1String(s.setting)),
                  QLatin1String(s.value));
    }
}

TEST_F(PostgresServerTest, KeepsRowsOfATableAcrossConnections)
{
    {
        // The inner scope closes the writer before the reader connects, so what the reader finds
        // was committed and is not state of the writer's session.
        const auto writer = database().connect();
        PostgresTestServer::run(writer.get(), QStringLiteral(
            "CREATE TABLE Customer (CustomerCode varchar(10) PRIMARY KEY, CustomerName varchar(50));"
            "INSERT INTO Customer VALUES ('C001', 'บริษัท ทดสอบ จำกัด'), ('C002', 'Smith & Sons')"));
    }
    const auto reader = database().connect();
    EXPECT_EQ(PostgresTestServer::scalar(reader.get(), QStringLiteral(
                  "SELECT string_agg(CustomerName, '|' ORDER BY CustomerCode) FROM Customer")),
              QStringLiteral("บริษัท ทดสอบ จำกัด|Smith & Sons"));
    // 23505 is the unique violation: C001 is already a primary key.
    EXPECT_EQ(sqlState(reader.get(), QStringLiteral("INSERT INTO Customer VALUES ('C001', 'again')")),
              QStringLiteral("23505"));
}

// Text compared ignoring letter case and ordered in Thai dictionary order
// needs ICU's nondeterministic Thai collation in the server.
TEST_F(PostgresServerTest, HasTheCaseInsensitiveThaiIcuCollation)
{
    const auto connection = database().connect();
    // Level 2 strength ignores letter case but still tells accents apart. Without deterministic =
    // false, PostgreSQL would break such ties by bytes, and 'Abc' and 'ABC' would stay different.
    PostgresTestServer::run(connection.get(), QStringLiteral(
        "CREATE COLLATION thai_ci (provider = icu, locale = 'th-TH-u-ks-level2', deterministic = false);"
        "CREATE TABLE Word (Word varchar(20) COLLATE thai_ci);"
        "CREATE UNIQUE INDEX WordKey ON Word (Word);"
        "INSERT INTO Word VALUES ('ขา'), ('เก'), ('กา'), ('Abc')"));

    EXPECT_EQ(PostgresTestServer::scalar(connection.get(),
                                         QStringLiteral("SELECT count(*) FROM Word WHERE Word = 'ABC'")),
              QStringLiteral("1"));
    // The index takes its collation from the column, so 'aBC' collides with the stored 'Abc'.
    EXPECT_EQ(sqlState(connection.get(), QStringLiteral("INSERT INTO Word VALUES ('aBC')")),
              QStringLiteral("23505"));
    // A leading vowel sorts after its consonant: กา, เก, ขา (not code-point order).
    EXPECT_EQ(PostgresTestServer::scalar(connection.get(), QStringLiteral(
                  "SELECT string_agg(Word, ',' ORDER BY Word) FROM Word WHERE Word <> 'abc'")),
              QStringLiteral("กา,เก,ขา"));
}

// Each suite's database is its own and goes at the end, also while a
// connection to it is still open.
TEST_F(PostgresServerTest, MakesAFreshDatabaseAndDropsItWithOpenConnections)
{
    // pg_database is shared by the whole server, so this session can look for the other database
    // before and after its drop.
    const auto server = PostgresTestServer::connect(QStringLiteral("postgres"));
    const QString exists = QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = '%1'");
    QString name;
    // Declared outside the block so that it outlives `other`, whose destructor then meets a live
    // session. A plain DROP DATABASE is refused while anyone is connected.
    PostgresTestServer::ConnectionPtr stillOpen;
    {
        PostgresTestDatabase other;
        name = other.name();
        EXPECT_NE(name, database().name());
        EXPECT_EQ(PostgresTestServer::scalar(server.get(), exists.arg(name)), QStringLiteral("1"));
        stillOpen = other.connect();
        EXPECT_EQ(PostgresTestServer::scalar(stillOpen.get(), QStringLiteral(
                      "SELECT count(*) FROM pg_tables WHERE schemaname = 'public'")),
                  QStringLiteral("0"));
        PostgresTestServer::run(stillOpen.get(), QStringLiteral("CREATE TABLE Item (Id integer)"));
    }
    EXPECT_EQ(PostgresTestServer::scalar(server.get(), exists.arg(name)), QStringLiteral("0"));
}

} // namespace
