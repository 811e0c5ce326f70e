#include "AdoTestDatabase.h"
#include "PostgresTestServer.h"
#include "PrivatePostgresInstance.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"

#include <libpq-fe.h>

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
        if (connection.State() == adStateOpen)
            connection.Close();
        server.reset();
    }

    void insert(const QString& code)
    {
        connection.Execute(QStringLiteral("INSERT INTO Note (Code, Body) VALUES (?, 'x')"), {vb::Variant(code)});
    }
    // The codes stored, as another program reads them.
    QString stored() const
    {
        PostgresTestServer::ConnectionPtr other(PQconnectdb(server->connectionString().toUtf8().constData()));
        return PostgresTestServer::scalar(other.get(),
                                          QStringLiteral("SELECT coalesce(string_agg(code, ',' ORDER BY code), '') FROM note"));
    }
    void restart(PrivatePostgresInstance::Stop how)
    {
        server->stop(how);
        server->start();
    }

    std::unique_ptr<PrivatePostgresInstance> server;
    Connection connection;
};

const QString kUnreachable = QStringLiteral("ติดต่อเครื่องแม่ข่ายฐานข้อมูลไม่ได้");
const QString kLostInSave = QStringLiteral("การเชื่อมต่อกับเครื่องแม่ข่ายฐานข้อมูลขาดไประหว่างบันทึก");

const struct {
    const char* name;
    PrivatePostgresInstance::Stop how;
} kStops[] = {
    {"fast shutdown", PrivatePostgresInstance::Stop::Fast},
    {"crash", PrivatePostgresInstance::Stop::Immediate},
};

TEST_F(PostgresRestartTest, SavesAfterARestartOnAFreshConnection)
{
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
        connection.Execute(QStringLiteral("DELETE FROM Note"));
        connection.BeginTrans();
        insert(QStringLiteral("T1"));
        restart(stop.how);
        QString description;
        EXPECT_EQ(errorNumberOf([&] { insert(QStringLiteral("T2")); }, &description), AdoErr::ProviderFailure);
        EXPECT_TRUE(description.startsWith(kLostInSave)) << description.toStdString();
        // Nothing after the loss runs outside the transaction it belonged to.
        EXPECT_EQ(errorNumberOf([&] { insert(QStringLiteral("T3")); }, &description), AdoErr::ProviderFailure);
        EXPECT_TRUE(description.startsWith(kLostInSave)) << description.toStdString();
        EXPECT_EQ(errorNumberOf([&] { connection.CommitTrans(); }, &description), AdoErr::ProviderFailure);
        EXPECT_TRUE(description.startsWith(kLostInSave)) << description.toStdString();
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
    QString description;
    EXPECT_EQ(errorNumberOf([&] { insert(QStringLiteral("S2")); }, &description), AdoErr::ProviderFailure);
    EXPECT_TRUE(description.startsWith(kUnreachable)) << description.toStdString();
    Recordset rs;
    EXPECT_EQ(errorNumberOf([&] {
                  rs.Open(QStringLiteral("SELECT * FROM Note"), connection, adOpenKeyset, adLockOptimistic);
              }, &description),
              AdoErr::ProviderFailure);
    EXPECT_TRUE(description.startsWith(kUnreachable)) << description.toStdString();
    // Each statement tries again: the server is found once it is back.
    server->start();
    insert(QStringLiteral("S3"));
    rs.Open(QStringLiteral("SELECT * FROM Note ORDER BY Code"), connection, adOpenKeyset, adLockOptimistic);
    EXPECT_EQ(rs.RecordCount(), 2);
}

}  // namespace
