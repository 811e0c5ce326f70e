// A recordset keeps its prepared writes from one batch to the next: a write
// that failed leaves nothing in the way of the next one, and a recordset
// opened again (on another database too) writes where it was opened.

#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ado;

namespace {

class RecordsetKeptWrite : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        db = std::make_unique<AdoTestDatabase>(AdoTestDatabase::invoiceSchema(), GetParam());
        connection.setCursorLocation(adUseClient);
        connection.Open(db->connectionString());
    }

    static QString stored(const AdoTestDatabase& in, const QString& invoiceNo)
    {
        return in.scalar(QStringLiteral("SELECT CustName FROM Invoice WHERE InvoiceNo = '") + invoiceNo
                         + QLatin1Char('\''));
    }

    std::unique_ptr<AdoTestDatabase> db;
    Connection connection;
};

}  // namespace

TEST_P(RecordsetKeptWrite, AWriteAfterAFailedOneGoesThroughTheSameStatement)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Invoice ORDER BY InvoiceId"), connection, adOpenKeyset, adLockOptimistic);
    // An UPDATE the database refuses (a duplicate key), then the same
    // UPDATE of another row.
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("B-003"));
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }), AdoErr::ProviderFailure);
    rs.CancelUpdate();
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("A-101"));
    rs.Update();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo = 'A-101'")),
              QStringLiteral("1"));

    // An INSERT refused, then the same INSERT of another number.
    rs.AddNew();
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("B-003"));
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("first"));
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }), AdoErr::ProviderFailure);
    rs.CancelUpdate();
    rs.AddNew();
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("C-004"));
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("second"));
    rs.Update();
    EXPECT_EQ(stored(*db, QStringLiteral("C-004")), QStringLiteral("second"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Invoice")), QStringLiteral("4"));

    // The conflict check still holds on the kept statement.
    db->run(QStringLiteral("UPDATE Invoice SET CustName = 'Theirs' WHERE InvoiceNo = 'C-004'"));
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("Ours"));
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }), AdoErr::ProviderFailure);
    EXPECT_EQ(stored(*db, QStringLiteral("C-004")), QStringLiteral("Theirs"));
    rs.CancelUpdate();
}

TEST_P(RecordsetKeptWrite, ARecordsetOpenedAgainWritesToTheDatabaseItWasOpenedOn)
{
    AdoTestDatabase other(AdoTestDatabase::invoiceSchema(), GetParam());
    Connection second;
    second.setCursorLocation(adUseClient);
    second.Open(other.connectionString());

    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Invoice ORDER BY InvoiceId"), connection, adOpenKeyset, adLockOptimistic);
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("on the first"));
    rs.Update();
    rs.Close();
    rs.Open(QStringLiteral("SELECT InvoiceNo, CustName FROM Invoice ORDER BY InvoiceId"), second, adOpenKeyset,
            adLockOptimistic);
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("on the second"));
    rs.Update();
    EXPECT_EQ(stored(*db, QStringLiteral("A-001")), QStringLiteral("on the first"));
    EXPECT_EQ(stored(other, QStringLiteral("A-001")), QStringLiteral("on the second"));

    // The first connection closed and opened again: its statements are new.
    connection.Close();
    connection.Open(db->connectionString());
    rs.Close();
    rs.Open(QStringLiteral("SELECT * FROM Invoice ORDER BY InvoiceId"), connection, adOpenKeyset, adLockOptimistic);
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("again"));
    rs.Update();
    EXPECT_EQ(stored(*db, QStringLiteral("A-001")), QStringLiteral("again"));
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordsetKeptWrite, bothEngines(), engineCaseName);
