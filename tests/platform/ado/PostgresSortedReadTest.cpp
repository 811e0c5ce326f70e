#include "AdoTestDatabase.h"
#include "PostgresCustomerSchema.h"
#include "PostgresTestSuite.h"
#include "platform/ado/Connection.h"
#include "platform/ado/PostgresDatabase.h"
#include "platform/ado/PostgresReader.h"
#include "platform/ado/PostgresSortedRead.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <libpq-fe.h>

#include <QStringList>

#include <vector>

using namespace ado;

namespace {

constexpr int kCertificates = 3000;

QString numberOf(int n)
{
    return QString::number(n);
}

// A certificate table as wide as the windows' (a long address on every
// row), large enough that the server's sort of whole rows is worth reading
// apart. Num holds each of 1..3000 once in a shuffled order, then a text
// that is no number and a Null, which both read as 0 through Val; Name is
// Thai and unique, but for two names that differ in letter case alone
// (the same under the Thai collation); Book ties everywhere.
class PostgresSortedReadTest : public PostgresTestSuite {
public:
    static void SetUpTestSuite()
    {
        PostgresTestSuite::SetUpTestSuite();
        if (!PostgresTestServer::available())
            return;
        auto connection = database().connect();
        makeCustomerSchema(connection.get());
        PostgresTestServer::run(connection.get(), ado::postgresSchema(QStringLiteral(
            "CREATE TABLE Cert (CertID INTEGER PRIMARY KEY AUTOINCREMENT, Book VARCHAR(10) COLLATE NOCASE,"
            " Num VARCHAR(10) COLLATE NOCASE, Name VARCHAR(100) COLLATE NOCASE,"
            " Address VARCHAR(250) COLLATE NOCASE, Amount CURRENCY);\n")));
        PostgresTestServer::run(connection.get(), QStringLiteral(
            "INSERT INTO cert (book, num, name, address, amount) "
            "SELECT '1', ((g * 7919) % 3001)::text, 'ร้าน ' || lpad(((g * 7919) % 3001)::text, 5, '0'), "
            "repeat('ที่อยู่ ', 30) || g, g * 1.25 FROM generate_series(1, %1) g;"
            "INSERT INTO cert (book, num, name, address) VALUES ('1', 'abc', 'Acme', 'x'), ('2', NULL, 'ACME', 'y');"
            "ANALYZE cert").arg(kCertificates));
    }

protected:
    void SetUp() override
    {
        PostgresTestSuite::SetUp();
        if (IsSkipped())
            return;
        other = database().connect();
        connection.setCursorLocation(adUseClient);
        connection.Open(database().dataLink());
    }
    void TearDown() override { connection.Close(); }

    // As a window's record source opens: the rest of the rows apart.
    void openApart(Recordset& rs, const QString& sql, const std::vector<vb::Variant>& values = {})
    {
        rs.Open(sql, connection, adOpenKeyset, adLockOptimistic, int(adCmdText) | adAsyncFetch, values);
    }
    // Every row of a recordset, each as its values joined.
    static QStringList rowsOf(Recordset& rs)
    {
        QStringList rows;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList values;
            for (int i = 0; i < rs.Fields().Count(); ++i) {
                const vb::Variant value = rs.Fields(i).Value();
                values << (value.isNull() ? QStringLiteral("<Null>") : vb::CStr(value));
            }
            rows << values.join(QLatin1Char('|'));
        }
        return rows;
    }
    // The rows of `sql` read whole, in the statement's one read.
    QStringList wholeRead(const QString& sql, const std::vector<vb::Variant>& values = {})
    {
        Recordset rs;
        rs.Open(sql, connection, adOpenKeyset, adLockOptimistic, adCmdText, values);
        return rowsOf(rs);
    }
    // A column of the row as stored, or an aggregate over it.
    QString stored(const QString& column, int certificate) const
    {
        return PostgresTestServer::scalar(other.get(), QStringLiteral("SELECT %1 FROM cert WHERE certid = %2")
                                                           .arg(column)
                                                           .arg(certificate));
    }

    PostgresTestServer::ConnectionPtr other;
    Connection connection;
};

// Read apart, each record source gives the rows and the order of its whole
// read; by the rows' locators only where no two rows tie in its order.
TEST_F(PostgresSortedReadTest, GivesTheRowsOfTheWholeReadInItsOrder)
{
    const struct {
        const char* sql;
        std::vector<vb::Variant> values;
        bool byLocator;
    } cases[] = {
        // Val of numbers, of a text that is no number and of a Null: the
        // two read as 0 tie, and the certificate's number breaks the tie.
        {"SELECT * FROM Cert ORDER BY val(Num & ''), CertID", {}, true},
        {"SELECT * FROM Cert ORDER BY val(Num & '')", {}, false},
        {"SELECT Book, Num, Name, Address FROM Cert ORDER BY val(Book & ''), val(Num & '') DESC, Name", {}, true},
        // The Null first, as the server puts it.
        {"SELECT * FROM Cert ORDER BY Num", {}, true},
        // Thai names; two alike but for letter case tie under the collation.
        {"SELECT * FROM Cert WHERE Name <> 'ACME' ORDER BY Name DESC", {}, true},
        {"SELECT * FROM Cert ORDER BY Name", {}, false},
        {"SELECT * FROM Cert ORDER BY Book", {}, false},
        {"SELECT c.Name, c.Address FROM Cert AS c WHERE c.Amount >= ? AND c.Book = ? ORDER BY c.Name",
         {vb::Variant(qint32(100)), vb::Variant(QStringLiteral("1"))}, true},
        {"SELECT * FROM Cert WHERE Amount > ? ORDER BY val(Num & ''), CertID", {vb::Variant(qint32(1000000))}, false},
        {"SELECT TOP 700 * FROM Cert ORDER BY Name DESC", {}, false},
        // A name of the read's own in its order means its column.
        {"SELECT Num AS Name, Address FROM Cert ORDER BY Name", {}, false},
        // An index gives the order without a sort.
        {"SELECT * FROM Cert ORDER BY CertID", {}, false},
        {"SELECT * FROM Cert WHERE Book = '2' ORDER BY Name", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const QString sql = QString::fromUtf8(c.sql);
        const QStringList whole = wholeRead(sql, c.values);
        const int before = PostgresSortedRead::readsStarted();
        Recordset rs;
        openApart(rs, sql, c.values);
        EXPECT_EQ(PostgresSortedRead::readsStarted() - before, c.byLocator ? 1 : 0);
        EXPECT_EQ(rs.RecordCountKnown(), std::optional<int>(int(whole.size())));
        EXPECT_EQ(rowsOf(rs), whole);
    }
}

// The rows stand as at the open: rows this program and another add,
// change or delete later are not seen, the count stays; an edit and a
// delete through the recordset are written, and an edit of a row another
// program changed since the open is refused.
TEST_F(PostgresSortedReadTest, LateRowsStandAsAtTheOpenAndTakeEditsAndDeletes)
{
    const QString sql = QStringLiteral("SELECT * FROM Cert WHERE Book = '1' ORDER BY val(Num & ''), CertID");
    const QStringList atOpen = wholeRead(sql);
    const int before = PostgresSortedRead::readsStarted();
    Recordset rs;
    openApart(rs, sql);
    ASSERT_EQ(PostgresSortedRead::readsStarted() - before, 1);
    const PostgresDatabase& server = *static_cast<PostgresDatabase*>(connection.database().get());
    ASSERT_TRUE(server.rowsComing());
    // Num 2000, 2001 and 2002 are read late, in later batches.
    PostgresTestServer::run(other.get(), QStringLiteral(
        "INSERT INTO cert (book, num, name) VALUES ('1', '0', 'first');"
        "UPDATE cert SET name = 'Changed' WHERE num = '2000';"
        "DELETE FROM cert WHERE num = '2001'"));
    EXPECT_EQ(connection.Execute(QStringLiteral("INSERT INTO Cert (Book, Num, Name) VALUES ('1', '2500x', 'mine')")), 1);
    EXPECT_TRUE(server.rowsComing());
    EXPECT_EQ(rs.RecordCount(), atOpen.size());
    EXPECT_EQ(rowsOf(rs), atOpen);

    // Num n stands at n + 1, after the text read as 0.
    rs.setAbsolutePosition(2001);
    ASSERT_EQ(vb::CStr(rs.value(QStringLiteral("Num"))), numberOf(2000));
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("Name"))), QStringLiteral("ร้าน 02000"));
    rs.setValue(QStringLiteral("Name"), vb::Variant(QStringLiteral("Mine")));
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }), AdoErr::ProviderFailure);
    rs.CancelUpdate();

    rs.setAbsolutePosition(2003);
    ASSERT_EQ(vb::CStr(rs.value(QStringLiteral("Num"))), numberOf(2002));
    const int edited = vb::CInt(rs.value(QStringLiteral("CertID")));
    rs.setValue(QStringLiteral("Name"), vb::Variant(QStringLiteral("ร้านใหม่")));
    rs.Update();
    EXPECT_EQ(stored(QStringLiteral("name"), edited), QStringLiteral("ร้านใหม่"));

    rs.MoveNext();
    ASSERT_EQ(vb::CStr(rs.value(QStringLiteral("Num"))), numberOf(2003));
    const int deleted = vb::CInt(rs.value(QStringLiteral("CertID")));
    rs.Delete();
    EXPECT_EQ(stored(QStringLiteral("count(*)"), deleted), QStringLiteral("0"));
    EXPECT_EQ(rs.RecordCount(), atOpen.size() - 1);

    // Put back for the other tests.
    PostgresTestServer::run(other.get(), QStringLiteral(
        "DELETE FROM cert WHERE name IN ('first', 'mine');"
        "UPDATE cert SET name = 'ร้าน ' || lpad(num, 5, '0') WHERE num COLLATE \"C\" ~ '^[0-9]+$';"
        "INSERT INTO cert (book, num, name, address) SELECT '1', n::text, 'ร้าน ' || lpad(n::text, 5, '0'), 'z' "
        "FROM (VALUES (2001), (2003)) AS v(n) WHERE NOT EXISTS (SELECT 1 FROM cert WHERE num = n::text)"));
}

// Only the locators' read scans the table: each batch of rows is fetched
// by its locators, however many, not by a scan of the table per batch.
TEST_F(PostgresSortedReadTest, ABatchIsFetchedByItsLocatorsWithoutAScanOfTheTable)
{
    const int before = PostgresSortedRead::readsStarted();
    Recordset rs;
    openApart(rs, QStringLiteral("SELECT * FROM Cert ORDER BY Name DESC, CertID"));
    ASSERT_EQ(PostgresSortedRead::readsStarted() - before, 1);
    rs.setAbsolutePosition(2000);  // three batches read: 64, 1024, 1024
    PostgresDatabase& server = *static_cast<PostgresDatabase*>(connection.database().get());
    ASSERT_TRUE(server.rowsComing());
    // Asked in the read's own transaction, between its batches.
    EXPECT_EQ(PostgresTestServer::scalar(server.reader()->handle(),
                                         QStringLiteral("SELECT seq_scan FROM pg_stat_xact_user_tables "
                                                        "WHERE relname = 'cert'")),
              QStringLiteral("1"));
    EXPECT_EQ(rs.RecordCount(), kCertificates + 2);
}

// A read given up half-way, or whose batch cannot be read, leaves the
// reader free; a read inside a transaction is read whole.
TEST_F(PostgresSortedReadTest, AReadGivenUpOrInATransactionLeavesNothingWaiting)
{
    const QString sql = QStringLiteral("SELECT * FROM Cert ORDER BY Name DESC, CertID");
    const PostgresDatabase& server = *static_cast<PostgresDatabase*>(connection.database().get());
    const int before = PostgresSortedRead::readsStarted();
    {
        Recordset rs;
        openApart(rs, sql);
        ASSERT_TRUE(server.rowsComing());
        rs.Close();
        EXPECT_FALSE(server.rowsComing());
    }
    // The reader takes the next read at once.
    Recordset next;
    openApart(next, sql);
    EXPECT_EQ(PostgresSortedRead::readsStarted() - before, 2);
    EXPECT_EQ(next.RecordCount(), kCertificates + 2);

    connection.BeginTrans();
    Recordset inside;
    openApart(inside, sql);
    EXPECT_EQ(PostgresSortedRead::readsStarted() - before, 2);
    EXPECT_EQ(inside.RecordCount(), kCertificates + 2);
    connection.RollbackTrans();
}

// The rows by their locators come with the columns the read was described
// with, or the read runs whole: a table another program changed since
// fills no old field by position. The open is refused once, as a changed
// table is on the program's own connection, or reads the table as it now is.
TEST_F(PostgresSortedReadTest, ATableChangedElsewhereFillsNoOldFieldByPosition)
{
    PostgresTestServer::run(other.get(), QStringLiteral(
        "DROP TABLE IF EXISTS shape; CREATE TABLE shape (k varchar(10), a varchar(10), b varchar(250), c varchar(10));"
        "INSERT INTO shape SELECT lpad(g::text, 5, '0'), 'a' || g, repeat('b', 200), 'c' || g "
        "FROM generate_series(1, 3000) g; ANALYZE shape"));
    const QString sql = QStringLiteral("SELECT * FROM Shape ORDER BY k DESC");
    const int before = PostgresSortedRead::readsStarted();
    Recordset rs;
    openApart(rs, sql);
    ASSERT_EQ(PostgresSortedRead::readsStarted() - before, 1);
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("a"))), QStringLiteral("a3000"));
    rs.Close();
    PostgresTestServer::run(other.get(), QStringLiteral("ALTER TABLE shape DROP COLUMN a"));
    Recordset again;
    if (errorNumberOf([&] { openApart(again, sql); }) != 0)
        openApart(again, sql);
    EXPECT_EQ(vb::CStr(again.value(QStringLiteral("k"))), QStringLiteral("03000"));
    EXPECT_EQ(vb::CStr(again.value(QStringLiteral("c"))), QStringLiteral("c3000"));
    EXPECT_EQ(again.Fields().Count(), 3);
    again.Close();
    PostgresTestServer::run(other.get(), QStringLiteral("DROP TABLE shape"));
}

}  // namespace
