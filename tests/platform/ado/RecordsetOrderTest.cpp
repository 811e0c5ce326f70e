// The order of a statement's rows where the server is told which sort
// keys never hold Null: the same rows in the same order on both engines,
// Null lowest wherever a key can read it, and what the translator was told
// read again when the table changes.

#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/PostgresSchemaFacts.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/vb/Convert.h"

#include <QThread>

#include <gtest/gtest.h>

#include <memory>

using namespace ado;

namespace {

class RecordsetOrder : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        db = std::make_unique<AdoTestDatabase>(AdoTestDatabase::invoiceSchema(), GetParam());
        connection.setCursorLocation(adUseClient);
        connection.Open(db->connectionString());
    }
    void TearDown() override { connection.Close(); }

    // The first column of every row, "(Null)" for Null.
    QStringList column(const QString& sql)
    {
        Recordset rs;
        rs.Open(sql, connection, adOpenStatic, adLockReadOnly);
        QStringList values;
        while (!rs.IsEOF()) {
            values << (rs.value(0).isNull() ? QStringLiteral("(Null)") : vb::CStr(rs.value(0)));
            rs.MoveNext();
        }
        return values;
    }

    std::unique_ptr<AdoTestDatabase> db;
    Connection connection;
};

}  // namespace

TEST_P(RecordsetOrder, KeysThatNeverHoldNullOrderAsEverAndNullStaysLowest)
{
    struct Case {
        const char* sql;
        QStringList order;
    };
    // A-001 (Paid -1, customer C1), a-002 (all Null, Paid 0), B-003 (Paid 0, no customer).
    const Case cases[] = {
        {"SELECT InvoiceNo FROM Invoice ORDER BY InvoiceId, CustName", {"A-001", "a-002", "B-003"}},
        {"SELECT InvoiceNo FROM Invoice ORDER BY InvoiceId DESC, InvoiceNo", {"B-003", "a-002", "A-001"}},
        // Ties of a NOT NULL key are decided by the keys after it.
        {"SELECT InvoiceNo FROM Invoice ORDER BY Paid, InvoiceNo", {"A-001", "a-002", "B-003"}},
        {"SELECT InvoiceNo FROM Invoice ORDER BY Paid DESC, CustName DESC", {"B-003", "a-002", "A-001"}},
        {"SELECT i.InvoiceNo FROM Invoice AS i ORDER BY i.InvoiceNo DESC", {"B-003", "a-002", "A-001"}},
        // The customer's key holds no Null, but reads Null where an
        // invoice has no customer.
        {"SELECT Invoice.InvoiceNo FROM Invoice LEFT JOIN Customer ON Invoice.Code = Customer.Code "
         "ORDER BY Customer.Code, Invoice.InvoiceId",
         {"a-002", "B-003", "A-001"}},
        {"SELECT Invoice.InvoiceNo FROM Customer RIGHT JOIN Invoice ON Invoice.Code = Customer.Code "
         "ORDER BY Customer.Code DESC, Invoice.InvoiceNo",
         {"A-001", "a-002", "B-003"}},
        // An output column named as a NOT NULL column sorts as itself.
        {"SELECT CustName AS InvoiceNo FROM Invoice ORDER BY InvoiceNo", {"(Null)", "O'Neil Ltd", "Somchai Co."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        EXPECT_EQ(column(QString::fromUtf8(c.sql)), c.order);
    }
}

TEST_P(RecordsetOrder, ATableMadeAgainWithNullsInItsKeyOrdersThemFirst)
{
    const QString sql = QStringLiteral("SELECT Name FROM Tally ORDER BY K, Name");
    connection.Execute(QStringLiteral("CREATE TABLE Tally (K LONG NOT NULL, Name TEXT(10))"));
    connection.Execute(QStringLiteral("INSERT INTO Tally (K, Name) VALUES (2, 'two')"));
    connection.Execute(QStringLiteral("INSERT INTO Tally (K, Name) VALUES (1, 'one')"));
    EXPECT_EQ(column(sql), (QStringList{QStringLiteral("one"), QStringLiteral("two")}));

    // The program's own DDL: the same statement is written anew.
    connection.Execute(QStringLiteral("DROP TABLE Tally"));
    connection.Execute(QStringLiteral("CREATE TABLE Tally (K LONG, Name TEXT(10))"));
    connection.Execute(QStringLiteral("INSERT INTO Tally (K, Name) VALUES (1, 'one')"));
    connection.Execute(QStringLiteral("INSERT INTO Tally (Name) VALUES ('none')"));
    EXPECT_EQ(column(sql), (QStringList{QStringLiteral("none"), QStringLiteral("one")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordsetOrder, bothEngines(), engineCaseName);

namespace {

class PostgresSchemaFactsTest : public RecordsetOrder {};

}  // namespace

TEST_P(PostgresSchemaFactsTest, AColumnAnotherProgramLetsHoldNullIsSeenSoAfter)
{
    connection.Execute(QStringLiteral("CREATE TABLE Tally (K LONG NOT NULL, Name TEXT(10))"));
    PostgresSchemaFacts facts(*connection.database(), std::chrono::milliseconds(200));
    const quint64 first = facts.stamp();
    EXPECT_TRUE(facts.notNull(QStringLiteral("Tally"), QStringLiteral("K")));
    EXPECT_TRUE(facts.notNull(QStringLiteral("invoice"), QStringLiteral("invoiceid")));
    EXPECT_TRUE(facts.soleKey(QStringLiteral("Invoice"), QStringLiteral("InvoiceId")));
    EXPECT_FALSE(facts.soleKey(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo")));
    EXPECT_FALSE(facts.notNull(QStringLiteral("Invoice"), QStringLiteral("CustName")));

    db->run(QStringLiteral("ALTER TABLE tally ALTER COLUMN k DROP NOT NULL"));
    EXPECT_EQ(facts.stamp(), first);  // kept for a while
    QThread::msleep(300);
    EXPECT_NE(facts.stamp(), first);
    EXPECT_FALSE(facts.notNull(QStringLiteral("Tally"), QStringLiteral("K")));
}

INSTANTIATE_TEST_SUITE_P(Server, PostgresSchemaFactsTest, ::testing::Values(TestEngine::Postgres), engineCaseName);
