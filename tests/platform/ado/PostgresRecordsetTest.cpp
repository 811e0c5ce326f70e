/*
 * Runs ado Connection and Recordset against a live PostgreSQL server, along with the schema facts
 * that decide how a query's ORDER BY is translated. Each test starts from three known customer
 * rows, written over a plain libpq connection before the ado one opens. Most tests write through
 * ado and read back over libpq, so the assertions see what the server stored and not what a
 * recordset holds in memory. The last two turn this round: the libpq side alters tables, and the
 * ado side has to order its rows by the schema as it now stands.
 */
#include "AdoTestDatabase.h"
#include "PostgresCustomerSchema.h"
#include "PostgresTestSuite.h"
#include "platform/ado/Connection.h"
#include "platform/ado/PostgresSchemaFacts.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QThread>

using namespace ado;

namespace {

// The data-access objects over a server database, where it differs from a
// file (the suites run on both engines cover the rest): a Connection opened
// from an init string that names the server, recordsets read and written
// through it, and a second program's plain libpq connection beside it.
class PostgresRecordsetTest : public PostgresCustomerSuite {
protected:
    void SetUp() override
    {
        PostgresTestSuite::SetUp();
        // A skip raised in the base SetUp returns from that function only, so it is tested here
        // before anything touches the database.
        if (IsSkipped())
            return;
        // This setting is not tied to one connection and outlasts the test, so TearDown puts 3000
        // back.
        SharedDatabase::setBusyTimeout(300);
        other = database().connect();
        // Deleting first gives the same three rows whatever the last test left. Columns not listed
        // here, such as visits and active, take the table's defaults.
        PostgresTestServer::run(other.get(), QStringLiteral(
            "DELETE FROM customer;"
            "INSERT INTO customer (customercode, customername, credit) VALUES "
            "('C1', 'ร้านหนึ่ง', 1234.5), ('C2', 'Two Co.', 100), ('C3', 'Three', 0)"));
        connection.setCursorLocation(adUseClient);
        connection.Open(database().dataLink());
    }
    void TearDown() override
    {
        connection.Close();
        SharedDatabase::setBusyTimeout(3000);
    }

    // The default query sorts by CustomerCode, so the first row is C1; the tests that move to the
    // first row count on that.
    void open(Recordset& rs, LockTypeEnum lock = adLockOptimistic,
              const QString& sql = QStringLiteral("SELECT * FROM Customer ORDER BY CustomerCode"))
    {
        rs.Open(sql, connection, adOpenKeyset, lock);
    }

    // Both arguments go into the SQL text as they stand, so code must hold no quote mark. The
    // result is the server's own text for the value.
    QString stored(const QString& expression, const QString& code) const
    {
        return PostgresTestServer::scalar(other.get(), QStringLiteral("SELECT ") + expression
                                                           + QStringLiteral(" FROM customer WHERE customercode = '")
                                                           + code + QLatin1Char('\''));
    }
    // The whole table as one sorted string, such as C1,C2,C3, so a missing row and an extra one
    // both show in a single comparison.
    QString codes() const
    {
        return PostgresTestServer::scalar(
            other.get(), QStringLiteral("SELECT string_agg(customercode, ',' ORDER BY customercode) FROM customer"));
    }

    // A session of its own: it sees what the ado connection has committed, not what is still
    // inside a transaction.
    PostgresTestServer::ConnectionPtr other;
    Connection connection;
};

// Connections to one server database share one engine; the password
// never comes from the connection string, nor shows in it or a message.
TEST_F(PostgresRecordsetTest, ConnectionsShareTheEngineAndKeepThePasswordOut)
{
    EXPECT_EQ(connection.handle(), nullptr);  // no SQLite file under it
    Connection same;
    same.Open(database().dataLink());
    EXPECT_EQ(same.database(), connection.database());

    Connection missing;
    // The server is real but the catalog is not, so Open fails with a message that has to name the
    // catalog and still leave the password out.
    const QString link = QStringLiteral("Provider=PostgreSQL;Data Source=%1;Initial Catalog=no_such_db;"
                                        "User ID=postgres;Password=Secret-123")
                             .arg(PostgresTestServer::socketFolder());
    QString description;
    EXPECT_EQ(errorNumberOf([&] { missing.Open(link); }, &description), AdoErr::ProviderFailure);
    EXPECT_TRUE(description.contains(QStringLiteral("no_such_db"))) << description.toStdString();
    EXPECT_FALSE(description.contains(QStringLiteral("Secret-123")));
    EXPECT_FALSE(missing.ConnectionString().contains(QStringLiteral("Secret-123")));
    EXPECT_EQ(missing.State(), adStateClosed);
}

TEST_F(PostgresRecordsetTest, AddNewUpdateAndDeleteWriteTheRows)
{
    Recordset rs;
    open(rs);
    rs.AddNew();
    rs.setValue(QStringLiteral("CustomerCode"), QStringLiteral("N1"));
    // Given as text with a thousands comma; the write has to turn it into the number 1234.5, which
    // the server prints as 1234.5000.
    rs.setValue(QStringLiteral("Credit"), QStringLiteral("1,234.50"));
    rs.Update();
    // The auto-number and the defaults come back with the new row.
    EXPECT_FALSE(rs.value(QStringLiteral("CustomerID")).isNull());
    // The id is looked up by code over the other session, which proves the recordset holds the
    // number the server gave to this very row.
    EXPECT_EQ(rs.value(QStringLiteral("CustomerID")),
              vb::Variant(qint32(stored(QStringLiteral("customerid"), QStringLiteral("N1")).toInt())));
    EXPECT_EQ(rs.value(QStringLiteral("Active")), vb::Variant(true));
    EXPECT_EQ(stored(QStringLiteral("credit"), QStringLiteral("N1")), QStringLiteral("1234.5000"));
    // The new row can be changed again at once, located by its auto-number.
    rs.setValue(QStringLiteral("CustomerName"), QStringLiteral("ใหม่"));
    rs.Update();
    EXPECT_EQ(stored(QStringLiteral("customername"), QStringLiteral("N1")), QStringLiteral("ใหม่"));

    // N1 was added after the rows were read, but the first row is still C1, so the edit and the
    // delete below both land on C1.
    rs.MoveFirst();
    rs.setValue(QStringLiteral("Visits"), 3);
    rs.Update();
    EXPECT_EQ(stored(QStringLiteral("visits"), QStringLiteral("C1")), QStringLiteral("3"));
    rs.Delete();
    EXPECT_EQ(codes(), QStringLiteral("C2,C3,N1"));
}

TEST_F(PostgresRecordsetTest, ADuplicateKeyIsAKeyViolation)
{
    Recordset rs;
    open(rs);
    rs.AddNew();
    rs.setValue(QStringLiteral("CustomerCode"), QStringLiteral("c2"));  // keys ignore letter case
    // The error object itself is needed: ProviderFailure alone does not say what went wrong, and
    // IsKeyViolation picks out the duplicate.
    try {
        rs.Update();
        FAIL() << "the duplicate was written";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), AdoErr::ProviderFailure);
        EXPECT_TRUE(IsKeyViolation(e)) << e.description().toStdString();
    }
    // A failed Update keeps the new row pending, so a caller can correct it or drop it with
    // CancelUpdate.
    EXPECT_EQ(rs.EditMode(), adEditAdd);
    rs.CancelUpdate();
    EXPECT_EQ(codes(), QStringLiteral("C1,C2,C3"));
}

TEST_F(PostgresRecordsetTest, ATransactionRolledBackLeavesNothing)
{
    connection.BeginTrans();
    connection.Execute(QStringLiteral("INSERT INTO Customer (CustomerCode) VALUES (?)"), {vb::Variant(QStringLiteral("T1"))});
    Recordset rs;
    open(rs);
    rs.AddNew();
    rs.setValue(QStringLiteral("CustomerCode"), QStringLiteral("T2"));
    rs.Update();
    // PostgreSQL by itself refuses further statements in a transaction once one has failed. The
    // UPDATE after this must still reach T1, so the failure may undo no more than its own
    // statement.
    EXPECT_THROW(connection.Execute(QStringLiteral("INSERT INTO Customer (CustomerCode) VALUES ('C1')")), vb::Error);
    EXPECT_EQ(connection.Execute(QStringLiteral("UPDATE Customer SET Visits = 5 WHERE CustomerCode = 'T1'")), 1);
    connection.RollbackTrans();
    // T1 came through Execute and T2 through a recordset; both must be gone, which shows they
    // shared the one transaction.
    EXPECT_EQ(codes(), QStringLiteral("C1,C2,C3"));
}

}  // namespace

TEST_F(PostgresRecordsetTest, TheTranslatorsFactsSeeAColumnAnotherProgramLetsHoldNullSoonAfter)
{
    PostgresTestServer::run(other.get(), QStringLiteral("CREATE TABLE tally (k integer NOT NULL, name text)"));
    // Facts are held for 200 ms here, short enough for the 300 ms sleep below to outlast them.
    PostgresSchemaFacts facts(*connection.database(), std::chrono::milliseconds(200));
    const quint64 first = facts.stamp();
    EXPECT_TRUE(facts.notNull(QStringLiteral("Tally"), QStringLiteral("K")));
    EXPECT_FALSE(facts.notNull(QStringLiteral("Tally"), QStringLiteral("Name")));
    EXPECT_TRUE(facts.soleKey(QStringLiteral("Customer"), QStringLiteral("CustomerID")));
    EXPECT_TRUE(facts.notNull(QStringLiteral("customer"), QStringLiteral("customercode")));
    // CustomerCode is NOT NULL, as just checked, yet that does not make it the sole primary key.
    EXPECT_FALSE(facts.soleKey(QStringLiteral("Customer"), QStringLiteral("CustomerCode")));

    // Altered from the other session, so nothing tells the facts object; it can find out only by
    // reading the schema again.
    PostgresTestServer::run(other.get(), QStringLiteral("ALTER TABLE tally ALTER COLUMN k DROP NOT NULL"));
    EXPECT_EQ(facts.stamp(), first);  // kept for a while
    QThread::msleep(300);
    // The stamp moves once the facts are read anew, so anything built under the old stamp can be
    // known as out of date.
    EXPECT_NE(facts.stamp(), first);
    EXPECT_FALSE(facts.notNull(QStringLiteral("Tally"), QStringLiteral("K")));
    PostgresTestServer::run(other.get(), QStringLiteral("DROP TABLE tally"));
}

// The translator leaves NULLS FIRST out for keys the schema says never
// hold Null, and the keys after a sole primary key: what the program's own
// DDL changes, a rollback undoes, or a requery finds changed must order
// the rows as the table holds them now.
TEST_F(PostgresRecordsetTest, AnOrderFollowsTheSchemaThroughTheProgramsDdlRollbacksAndRequeries)
{
    // Gives the Name in the first row, or a null string when there are no rows, as with the
    // freshly made tables below.
    const auto firstName = [&](const QString& sql) {
        Recordset rs;
        open(rs, adLockReadOnly, sql);
        return rs.IsEOF() ? QString() : vb::TextOf(rs.value(QStringLiteral("Name")));
    };
    PostgresTestServer::run(other.get(), QStringLiteral(
        "DROP TABLE IF EXISTS tally; DROP TABLE IF EXISTS marks;"
        "CREATE TABLE tally (k integer, name text);"
        "INSERT INTO tally VALUES (1, 'a'), (NULL, 'b'), (2, 'c');"
        "CREATE TABLE marks (k integer, name text, CONSTRAINT marks_key PRIMARY KEY (k))"));
    const QString byK = QStringLiteral("SELECT Name FROM Tally ORDER BY K");

    {
        SCOPED_TRACE("a table made anew with K NOT NULL, then rolled back");
        // PostgreSQL sorts Null last in ascending order unless told NULLS FIRST. K is Null for b,
        // so b shows the clause was written; without it the answer would be a.
        EXPECT_EQ(firstName(byK), QStringLiteral("b"));
        connection.BeginTrans();
        connection.Execute(QStringLiteral("DROP TABLE Tally"));
        connection.Execute(QStringLiteral("CREATE TABLE Tally (K LONG NOT NULL, Name TEXT(10))"));
        // Besides finding the new table empty, this query makes the translator learn that K is NOT
        // NULL. The rollback has to discard that, or the next check would return a.
        EXPECT_EQ(firstName(byK), QString());
        connection.RollbackTrans();
        EXPECT_EQ(firstName(byK), QStringLiteral("b"));
    }
    {
        SCOPED_TRACE("the sole primary key dropped by the program");
        const QString byKeyAndName = QStringLiteral("SELECT Name FROM Marks ORDER BY K, Name");
        // While k is the sole key, Name cannot affect the order and may be left out of the sort.
        EXPECT_EQ(firstName(byKeyAndName), QString());
        connection.Execute(QStringLiteral("ALTER TABLE Marks DROP CONSTRAINT marks_key"));
        // Two rows now share k = 1, with y stored first. Only a sort that includes Name puts x on
        // top.
        PostgresTestServer::run(other.get(), QStringLiteral("INSERT INTO marks VALUES (1, 'y'), (1, 'x')"));
        EXPECT_EQ(firstName(byKeyAndName), QStringLiteral("x"));
    }
    {
        SCOPED_TRACE("a requery after the facts changed");
        PostgresTestServer::run(other.get(), QStringLiteral(
            "DELETE FROM tally WHERE k IS NULL; ALTER TABLE tally ALTER COLUMN k SET NOT NULL"));
        connection.Execute(QStringLiteral("CREATE TABLE Spare (K LONG)"));  // the program's DDL: facts read anew
        Recordset rs;
        open(rs, adLockReadOnly, byK);
        // The Null row is gone and K is NOT NULL, so the order is 1, 2 and NULLS FIRST is not
        // needed.
        EXPECT_EQ(vb::TextOf(rs.value(QStringLiteral("Name"))), QStringLiteral("a"));
        PostgresTestServer::run(other.get(), QStringLiteral(
            "ALTER TABLE tally ALTER COLUMN k DROP NOT NULL; INSERT INTO tally VALUES (NULL, 'n')"));
        connection.Execute(QStringLiteral("DROP TABLE Spare"));
        // The recordset was opened while K could not be Null. Requery has to translate its query
        // again: the old text would sort the Null row n last and return a.
        rs.Requery();
        EXPECT_EQ(vb::TextOf(rs.value(QStringLiteral("Name"))), QStringLiteral("n"));
    }
    PostgresTestServer::run(other.get(), QStringLiteral("DROP TABLE tally; DROP TABLE marks"));
}
