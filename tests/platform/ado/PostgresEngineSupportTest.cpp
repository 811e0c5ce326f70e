// The test database on either engine: the same schema and rows, a data
// link the program opens, and run()/scalar() as another program's.
#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

// Runs each test body once per engine that bothEngines() supplies, with GetParam() naming the
// engine for the test database. A body builds its own AdoTestDatabase, then crosses two routes to
// the same rows: what db.run() writes is read through a Recordset, and what the Recordset writes
// is read back with db.scalar().
class EngineSupport : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override { KESTROVA_SKIP_WITHOUT_ENGINE(GetParam()); }
};

}  // namespace

TEST_P(EngineSupport, SameRowsReadThroughTheDataLinkAndSeenAfterAnotherProgramsWrite)
{
    AdoTestDatabase db(AdoTestDatabase::invoiceSchema(), GetParam());
    EXPECT_EQ(db.engine(), GetParam());
    // The name must be empty for Sqlite and filled for the other engine; comparing the two
    // conditions checks both with one line.
    EXPECT_EQ(db.serverDatabase().isEmpty(), GetParam() == TestEngine::Sqlite);
    Connection connection;
    connection.setCursorLocation(adUseClient);
    connection.Open(db.connectionString());
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Invoice")), QStringLiteral("3"));
    // Written after the connection was opened, so the count of 4 below (3 rows of the script and
    // this one) shows that the open link sees it.
    db.run(QStringLiteral("INSERT INTO Invoice (InvoiceNo, CustName) VALUES ('C-004', 'Four')"));

    Recordset rs;
    rs.Open(QStringLiteral("SELECT InvoiceNo, CustName FROM Invoice ORDER BY InvoiceId"), connection,
            adOpenKeyset, adLockOptimistic);
    EXPECT_EQ(rs.RecordCount(), 4);
    rs.MoveLast();
    EXPECT_EQ(rs.value(QStringLiteral("CustName")), vb::Variant(QStringLiteral("Four")));
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("Vier"));
    rs.Update();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT CustName FROM Invoice WHERE InvoiceNo = 'C-004'")),
              QStringLiteral("Vier"));
    EXPECT_FALSE(db.schemaText().isEmpty());
}

TEST_P(EngineSupport, EachTestDatabaseStartsFromTheScriptAlone)
{
    // The first pass empties the table, so finding 3 rows again in the second shows that nothing
    // is carried over.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        AdoTestDatabase db(AdoTestDatabase::invoiceSchema(), GetParam());
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Invoice")), QStringLiteral("3"));
        db.run(QStringLiteral("DELETE FROM Invoice"));
        // The auto-number goes on from the script's rows in every copy.
        db.run(QStringLiteral("INSERT INTO Invoice (InvoiceNo) VALUES ('N')"));
        // Ids 1 to 3 went to the deleted rows, so the new one gets 4; a counter shared between the
        // passes would give 5 in the second.
        EXPECT_EQ(db.scalar(QStringLiteral("SELECT InvoiceId FROM Invoice")), QStringLiteral("4"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, EngineSupport, bothEngines(), engineCaseName);
