/*
 * Stops and starts a PostgreSQL server under an open ado Connection and checks what the program
 * gets from its next statements. Outside a transaction, a statement after a restart must simply
 * work. Inside one, each must fail as TransactionLost until the program rolls back, and while the
 * server is down the failure must read ServerUnreachable. Results are read over a separate libpq
 * connection, so they show what survived on the server.
 */
#include "AdoTestDatabase.h"
#include "PostgresTestServer.h"
#include "PrivatePostgresInstance.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"

#include <libpq-fe.h>

#include <functional>
#include <memory>

using namespace ado;

namespace {

// A connection to a server that stops and starts between two statements:
// an instance of the test's own, so the run's shared one is left alone.
class PostgresRestartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!PostgresTestServer::available())
            GTEST_SKIP() << "no PostgreSQL test server (KESTROVA_PG_SOCKET is not set)";
        server = std::make_unique<PrivatePostgresInstance>();
        connection.Open(server->dataLink());
        connection.Execute(QStringLiteral("CREATE TABLE Note (Code VARCHAR(10) PRIMARY KEY, Body VARCHAR(50))"));
    }
    void TearDown() override
    {
        // TearDown runs after a skipped SetUp too, when the connection was never opened and server
        // is still null.
        if (connection.State() == adStateOpen)
            connection.Close();
        server.reset();
    }

    // The SQL text is the same on each call and only the bound code changes, so a statement
    // prepared before a restart is asked for again after it.
    void insert(const QString& code)
    {
        connection.Execute(QStringLiteral("INSERT INTO Note (Code, Body) VALUES (?, 'x')"), {vb::Variant(code)});
    }
    // The codes stored, as another program reads them.
    QString stored() const
    {
        // Connects anew for each call, since a connection kept across a restart would be dead.
        PostgresTestServer::ConnectionPtr other(PQconnectdb(server->connectionString().toUtf8().constData()));
        // string_agg gives Null for an empty table; coalesce turns that into an empty string.
        return PostgresTestServer::scalar(other.get(),
                                          QStringLiteral("SELECT coalesce(string_agg(code, ',' ORDER BY code), '') FROM note"));
    }
    // The ado connection is not told of the restart; it finds out from its next statement.
    void restart(PrivatePostgresInstance::Stop how)
    {
        server->stop(how);
        server->start();
    }

    std::unique_ptr<PrivatePostgresInstance> server;
    Connection connection;
};

// What a failure means, from the error the provider raises (its
// description is the technical text for the trace).
FailureMeaning meaningOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), AdoErr::ProviderFailure) << e.description().toStdString();
        return MeaningOf(e);
    }
    // Reached when the step succeeds. The test is marked failed here, and Other also fails the
    // caller's comparison.
    ADD_FAILURE() << "nothing was raised";
    return FailureMeaning::Other;
}

// A fast shutdown ends the sessions and rolls back their open transactions; an immediate one quits
// without a clean stop, and the server recovers from its log at the next start.
const struct {
    const char* name;
    PrivatePostgresInstance::Stop how;
} kStops[] = {
    {"fast shutdown", PrivatePostgresInstance::Stop::Fast},
    {"crash", PrivatePostgresInstance::Stop::Immediate},
};

TEST_F(PostgresRestartTest, SavesAfterARestartOnAFreshConnection)
{
    // Runs on across both passes so no key repeats: A1 to A3 in the first, A4 to A6 in the second.
    int n = 0;
    for (const auto& stop : kStops) {
        SCOPED_TRACE(stop.name);
        insert(QStringLiteral("A%1").arg(++n));
        restart(stop.how);
        // The same prepared statement, and a recordset's write-back.
        insert(QStringLiteral("A%1").arg(++n));
        Recordset rs;
        rs.setCursorLocation(adUseClient);
        rs.Open(QStringLiteral("SELECT * FROM Note ORDER BY Code"), connection, adOpenKeyset, adLockOptimistic);
        // The restart falls between reading the rows and writing one back, so Update is the first
        // to meet the broken connection.
        restart(stop.how);
        rs.AddNew();
        rs.setValue(QStringLiteral("Code"), QStringLiteral("A%1").arg(++n));
        rs.Update();
        rs.Close();
    }
    EXPECT_EQ(stored(), QStringLiteral("A1,A2,A3,A4,A5,A6"));
}

TEST_F(PostgresRestartTest, ATransactionAcrossARestartFailsWholeAndALaterSaveSucceeds)
{
    for (const auto& stop : kStops) {
        SCOPED_TRACE(stop.name);
        // Clears T4 and T5 from the pass before, which would otherwise break the empty check and
        // clash with the new T4.
        connection.Execute(QStringLiteral("DELETE FROM Note"));
        connection.BeginTrans();
        insert(QStringLiteral("T1"));
        restart(stop.how);
        EXPECT_EQ(meaningOf([&] { insert(QStringLiteral("T2")); }), FailureMeaning::TransactionLost);
        // Nothing after the loss runs outside the transaction it belonged to.
        EXPECT_EQ(meaningOf([&] { insert(QStringLiteral("T3")); }), FailureMeaning::TransactionLost);
        // Commit must raise too: returning normally would tell the program that T1 was saved.
        EXPECT_EQ(meaningOf([&] { connection.CommitTrans(); }), FailureMeaning::TransactionLost);
        // Rolling back raises nothing and ends the lost transaction, so T4 below can be saved on
        // its own.
        connection.RollbackTrans();
        EXPECT_EQ(stored(), QString());

        insert(QStringLiteral("T4"));
        connection.BeginTrans();
        insert(QStringLiteral("T5"));
        connection.CommitTrans();
        EXPECT_EQ(stored(), QStringLiteral("T4,T5"));
    }
}

TEST_F(PostgresRestartTest, AStoppedServerIsReportedAsUnreachableUntilItIsBack)
{
    insert(QStringLiteral("S1"));
    server->stop();
    EXPECT_EQ(meaningOf([&] { insert(QStringLiteral("S2")); }), FailureMeaning::ServerUnreachable);
    // Its first Open fails; the same object is opened again below, so a failed Open must leave it
    // usable.
    Recordset rs;
    EXPECT_EQ(meaningOf([&] { rs.Open(QStringLiteral("SELECT * FROM Note"), connection, adOpenKeyset, adLockOptimistic); }),
              FailureMeaning::ServerUnreachable);
    // Each statement tries again: the server is found once it is back.
    server->start();
    insert(QStringLiteral("S3"));
    rs.Open(QStringLiteral("SELECT * FROM Note ORDER BY Code"), connection, adOpenKeyset, adLockOptimistic);
    // S1 and S3 only: the S2 refused while the server was down was not kept and sent later.
    EXPECT_EQ(rs.RecordCount(), 2);
}

}  // namespace
