#include "AdoTestDatabase.h"

#include "platform/ado/DataControl.h"
#include "platform/ado/ProviderError.h"

#include <gtest/gtest.h>

using namespace ado;

namespace {

class DataControlTest : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override { KESTROVA_SKIP_WITHOUT_ENGINE(GetParam()); }
};

}  // namespace

TEST_P(DataControlTest, RefreshOpensTheRecordSourceOnAConnectionOfItsOwn)
{
    AdoTestDatabase db(AdoTestDatabase::invoiceSchema(), GetParam());
    Connection global;
    global.Open(db.connectionString());

    DataControl adodc;
    EXPECT_EQ(errorNumberOf([&] { adodc.Refresh(); }), AdoErr::IllegalOperation);
    adodc.setConnectionString(global.ConnectionString());
    adodc.setRecordSource(QStringLiteral("SELECT * FROM Invoice ORDER BY InvoiceId"));
    int refreshes = 0;
    int moves = 0;
    adodc.onRefresh([&] { ++refreshes; });
    adodc.Recordset().onMoveComplete([&](EventReasonEnum) { ++moves; });
    adodc.Refresh();
    EXPECT_EQ(adodc.Recordset().RecordCount(), 3);
    EXPECT_EQ(adodc.Recordset().CursorType(), adOpenStatic);
    EXPECT_EQ(adodc.Recordset().LockType(), adLockOptimistic);
    EXPECT_EQ(adodc.connection().database(), global.database());

    // Lines written by the control inside the header's transaction on the
    // global connection: one transaction, no lock between them.
    global.BeginTrans();
    global.Execute(QStringLiteral("INSERT INTO Invoice (InvoiceNo) VALUES ('H-1')"));
    adodc.Recordset().AddNew();
    adodc.Recordset().setValue(QStringLiteral("InvoiceNo"), QStringLiteral("L-1"));
    adodc.Recordset().UpdateBatch();
    global.CommitTrans();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM Invoice")), QStringLiteral("5"));

    // A record being edited is written before the records are read again.
    adodc.Recordset().MoveFirst();
    adodc.Recordset().setValue(QStringLiteral("Qty"), 77);
    adodc.setRecordSource(QStringLiteral("Invoice"));
    adodc.Refresh();
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT Qty FROM Invoice WHERE InvoiceId = 1")), QStringLiteral("77"));
    EXPECT_EQ(adodc.Recordset().RecordCount(), 5);
    EXPECT_EQ(refreshes, 2);
    EXPECT_GE(moves, 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, DataControlTest, bothEngines(), engineCaseName);
