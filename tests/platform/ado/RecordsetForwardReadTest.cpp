// The forward read: a query's rows read once off the statement give every
// value as a read-only recordset of the same query gives it, on both engines.

#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ado;

namespace {

class RecordsetForwardRead : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        db = std::make_unique<AdoTestDatabase>(AdoTestDatabase::invoiceSchema(), GetParam());
        connection.Open(db->connectionString());
    }

    std::unique_ptr<AdoTestDatabase> db;
    Connection connection;
};

}  // namespace

TEST_P(RecordsetForwardRead, EveryValueComesAsTheRecordsetGivesIt)
{
    struct Case {
        const char* name;
        const char* sql;
        std::vector<vb::Variant> parameters;
        int rows;
    } cases[] = {
        {"every column of every type, Nulls included", "SELECT * FROM Invoice ORDER BY InvoiceId", {}, 3},
        {"a bound value", "SELECT InvoiceNo, Amount, Qty FROM Invoice WHERE InvoiceNo = ?", {vb::Variant(QStringLiteral("A-001"))}, 1},
        {"expressions", "SELECT count(*) AS n, sum(Rate) AS r, max(Qty) AS q, max(CustName) AS label, Null AS empty FROM Invoice", {}, 1},
        {"no row", "SELECT * FROM Invoice WHERE 1 = 0", {}, 0},
    };
    for (const Case& c : cases)
    for (const bool streamed : {false, true}) {
        SCOPED_TRACE(testing::Message() << c.name << (streamed ? ", streamed" : ""));
        Recordset rs;
        rs.Open(QString::fromUtf8(c.sql), connection, adOpenForwardOnly, adLockReadOnly, adCmdText, c.parameters);
        ForwardRead read(connection, QString::fromUtf8(c.sql), c.parameters);
        if (streamed)
            read.streamRows();
        ASSERT_EQ(read.fieldCount(), rs.fieldCount());
        int rows = 0;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            ASSERT_TRUE(read.next());
            ++rows;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                SCOPED_TRACE(testing::Message() << "row " << rows << " field " << i);
                EXPECT_EQ(read.value(i), rs.value(i));
                const vb::Variant v = rs.value(i);
                EXPECT_EQ(read.text(i), v.isString() ? v.string() : v.isNull() ? QString() : vb::CStr(v));
                // The engine's bytes come for a text, and only for one: they
                // are what text() gives.
                const QByteArrayView bytes = read.textBytes(i);
                EXPECT_EQ(!bytes.isEmpty(), v.isString() && !v.string().isEmpty());
                if (!bytes.isNull()) {
                    EXPECT_EQ(QString::fromUtf8(bytes), read.text(i));
                }
            }
        }
        EXPECT_FALSE(read.next()) << "rows beyond the recordset's";
        EXPECT_EQ(rows, c.rows);
    }
}

TEST_P(RecordsetForwardRead, FailuresAreTheProvidersErrors)
{
    ForwardRead read(connection, QStringLiteral("SELECT InvoiceNo FROM Invoice WHERE InvoiceNo = 'A-001'"));
    EXPECT_EQ(errorNumberOf([&] { read.value(0); }), AdoErr::ItemNotFound) << "before the first row";
    ASSERT_TRUE(read.next());
    EXPECT_EQ(errorNumberOf([&] { read.value(1); }), AdoErr::ItemNotFound);
    EXPECT_TRUE(read.textBytes(1).isNull()) << "no such field";
    EXPECT_TRUE(read.textBytes(-1).isNull());
    ASSERT_FALSE(read.next());
    EXPECT_EQ(errorNumberOf([&] { read.value(0); }), AdoErr::ItemNotFound) << "after the last row";
    EXPECT_TRUE(read.textBytes(0).isNull()) << "after the last row";
    EXPECT_NE(errorNumberOf([&] { ForwardRead(connection, QStringLiteral("SELECT Nothing FROM Nowhere")); }), 0);
    Connection closed;
    EXPECT_EQ(errorNumberOf([&] { ForwardRead(closed, QStringLiteral("SELECT InvoiceNo FROM Invoice")); }),
              AdoErr::ObjectClosed);
}

TEST_P(RecordsetForwardRead, PastTheLastRowItStaysThereAndOutlivesItsConnection)
{
    ForwardRead read(connection, QStringLiteral("SELECT InvoiceNo FROM Invoice ORDER BY InvoiceId"));
    ASSERT_TRUE(read.next());
    // The connection closed under a read still going: the read keeps its
    // database and goes on to its end.
    connection.Close();
    int rows = 1;
    while (read.next())
        ++rows;
    EXPECT_EQ(rows, 3);
    // Asked again past the end, it does not start the query over.
    EXPECT_FALSE(read.next());
    EXPECT_FALSE(read.next());
}

// A read run again from its start with other values, whether it stopped
// midway or ran to its end, gives the rows of those values as they are now.
TEST_P(RecordsetForwardRead, RunAgainItReadsTheRowsOfItsNewValues)
{
    const QString sql = QStringLiteral("SELECT InvoiceNo, Qty FROM Invoice WHERE InvoiceNo <> ? ORDER BY InvoiceId");
    auto numbers = [](ForwardRead& read) {
        QStringList seen;
        while (read.next())
            seen << read.text(0);
        return seen;
    };
    ForwardRead read(connection, sql, {vb::Variant(QStringLiteral("A-001"))});
    ASSERT_TRUE(read.next());
    const QString first = read.text(0);
    read.rerun({vb::Variant(first)});
    const QStringList others = numbers(read);
    EXPECT_EQ(others.size(), 2);
    EXPECT_FALSE(others.contains(first));
    // Past its end the read holds nothing back: a write goes in, and the
    // next run sees it.
    connection.Execute(QStringLiteral("UPDATE Invoice SET InvoiceNo = 'Z-999' WHERE InvoiceNo = ?"), {vb::Variant(first)});
    read.rerun({vb::Variant(QStringLiteral("none"))});
    EXPECT_TRUE(numbers(read).contains(QStringLiteral("Z-999")));
    EXPECT_FALSE(read.next());
    EXPECT_EQ(read.fieldCount(), 2);
}

// A streamed read holds the server's connection until its last row:
// another statement on it ends the read, which then says so rather than
// end as if no rows were left, and the statement runs as any. In a
// transaction, and on SQLite, the rows are not streamed and the read goes
// on beside other statements. Run again, the read reads from the start.
TEST_P(RecordsetForwardRead, AStreamedReadEndedByAnotherStatementSaysSo)
{
    const QString sql = QStringLiteral("SELECT InvoiceNo FROM Invoice ORDER BY InvoiceId");
    const bool streams = GetParam() == TestEngine::Postgres;
    {
        ForwardRead read(connection, sql);
        read.streamRows();
        ASSERT_TRUE(read.next());
        connection.Execute(QStringLiteral("UPDATE Invoice SET Qty = 4321 WHERE InvoiceNo = ?"), {vb::Variant(read.text(0))});
        if (streams) {
            EXPECT_EQ(errorNumberOf([&] { read.next(); }), AdoErr::IllegalOperation);
            EXPECT_FALSE(read.next()) << "past the end once told";
        } else {
            EXPECT_TRUE(read.next());
        }
        read.rerun({});
        int rows = 0;
        while (read.next())
            ++rows;
        EXPECT_EQ(rows, 3);
    }
    Recordset changed;
    changed.Open(QStringLiteral("SELECT count(*) FROM Invoice WHERE Qty = 4321"), connection);
    EXPECT_EQ(vb::CLng(changed.value(0)), 1) << "the statement that ended the read ran";

    connection.BeginTrans();
    ForwardRead read(connection, sql);
    read.streamRows();
    ASSERT_TRUE(read.next());
    connection.Execute(QStringLiteral("UPDATE Invoice SET Qty = 4322 WHERE InvoiceNo = ?"), {vb::Variant(read.text(0))});
    EXPECT_TRUE(read.next()) << "in a transaction the rows are all there";
    EXPECT_TRUE(read.next());
    EXPECT_FALSE(read.next());
    connection.CommitTrans();
}

INSTANTIATE_TEST_SUITE_P(Engines, RecordsetForwardRead, bothEngines(), engineCaseName);
