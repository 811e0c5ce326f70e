#include "AdoTestDatabase.h"

#include "platform/ado/Recordset.h"

#include <gtest/gtest.h>

using namespace ado;

// Rows read into a recordset are written back to the very rows they were
// read from, wherever the statement puts the table's key: the locator is
// read from the key's own column when the statement reads that table
// alone, and from a column of its own otherwise.
namespace {

class RecordsetLocator : public InvoiceSchemaTest {
protected:
    QString nameOf(const QString& invoiceNo) const
    {
        return db->scalar(QStringLiteral("SELECT CustName FROM Invoice WHERE InvoiceNo = '") + invoiceNo
                          + QLatin1Char('\''));
    }

    // Sets CustName of the record whose InvoiceNo is `invoiceNo`, through
    // a recordset open on `sql`.
    void renameThrough(const char* sql, const QString& invoiceNo, const QString& name)
    {
        Recordset rs;
        rs.Open(QString::fromUtf8(sql), connection, adOpenKeyset, adLockOptimistic);
        rename(rs, invoiceNo, name);
    }

    static void rename(Recordset& rs, const QString& invoiceNo, const QString& name)
    {
        rs.MoveFirst();
        while (rs.value(QStringLiteral("InvoiceNo")).string() != invoiceNo)
            rs.MoveNext();
        rs.setValue(QStringLiteral("CustName"), name);
        rs.Update();
    }
};

}  // namespace

TEST_P(RecordsetLocator, RowsReadWithTheirKeyAreWrittenToTheirOwnRows)
{
    const char* statements[] = {
        "SELECT InvoiceNo, CustName, InvoiceId FROM Invoice i ORDER BY InvoiceNo DESC",
        "SELECT InvoiceId, InvoiceNo, CustName FROM Invoice WHERE InvoiceNo <> 'zzz'",
        "SELECT * FROM Invoice ORDER BY Amount",
    };
    for (const char* sql : statements) {
        SCOPED_TRACE(sql);
        Recordset rs;
        rs.Open(QString::fromUtf8(sql), connection, adOpenKeyset, adLockOptimistic);
        rename(rs, QStringLiteral("a-002"), QStringLiteral("Second"));
        rename(rs, QStringLiteral("B-003"), QStringLiteral("Third"));
        EXPECT_EQ(nameOf(QStringLiteral("A-001")), QStringLiteral("Somchai Co."));
        EXPECT_EQ(nameOf(QStringLiteral("a-002")), QStringLiteral("Second"));
        EXPECT_EQ(nameOf(QStringLiteral("B-003")), QStringLiteral("Third"));
        db->run(QStringLiteral("UPDATE Invoice SET CustName = NULL WHERE InvoiceNo = 'a-002'"));
        db->run(QStringLiteral("UPDATE Invoice SET CustName = 'O''Neil Ltd' WHERE InvoiceNo = 'B-003'"));
    }
    Recordset rs;
    rs.Open(QStringLiteral("SELECT InvoiceNo, InvoiceId FROM Invoice ORDER BY InvoiceNo DESC"), connection,
            adOpenKeyset, adLockOptimistic);
    rs.MoveFirst();  // B-003
    rs.Delete();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo = 'B-003'")),
              QStringLiteral("0"));
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Invoice")), QStringLiteral("2"));
}

// A column of the key's origin that comes from another row of the table
// (the other side of a self join, a subquery) does not locate the row.
TEST_P(RecordsetLocator, AKeyReadFromAnotherRowOfTheTableDoesNotLocateTheRow)
{
    if (GetParam() == TestEngine::Postgres)
        GTEST_SKIP() << "a server locates rows by their key's values, not by a locator";
    const char* statements[] = {
        "SELECT b.InvoiceId, a.InvoiceNo, a.CustName FROM Invoice a JOIN Invoice b "
        "ON b.InvoiceId = a.InvoiceId + 1 ORDER BY a.InvoiceId",
        "SELECT (SELECT max(InvoiceId) FROM Invoice) AS LastId, InvoiceNo, CustName FROM Invoice "
        "ORDER BY InvoiceId",
    };
    for (const char* sql : statements) {
        SCOPED_TRACE(sql);
        renameThrough(sql, QStringLiteral("A-001"), QStringLiteral("First"));
        EXPECT_EQ(nameOf(QStringLiteral("A-001")), QStringLiteral("First"));
        EXPECT_EQ(nameOf(QStringLiteral("a-002")), QString());
        EXPECT_EQ(nameOf(QStringLiteral("B-003")), QStringLiteral("O'Neil Ltd"));
        db->run(QStringLiteral("UPDATE Invoice SET CustName = 'Somchai Co.' WHERE InvoiceNo = 'A-001'"));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordsetLocator, bothEngines(), engineCaseName);
