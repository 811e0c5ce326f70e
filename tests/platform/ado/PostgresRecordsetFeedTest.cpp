#include "AdoTestDatabase.h"
#include "RecordsetFeedSupport.h"
#include "PostgresCustomerSchema.h"
#include "PostgresTestSuite.h"
#include "platform/ado/Connection.h"
#include "platform/ado/PostgresDatabase.h"
#include "platform/ado/PostgresReader.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <libpq-fe.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <functional>
#include <memory>
#include <optional>

using namespace ado;

namespace {

using feedtest::codeOf;
using feedtest::kCustomers;

// A large read on a server shows its first rows at once and reads the rest
// as moves, counts, searches and edits need them: each of those sees every
// row, as if all had been read at the open.
class PostgresRecordsetFeedTest : public PostgresCustomerSuite {
protected:
    void SetUp() override
    {
        PostgresTestSuite::SetUp();
        if (IsSkipped())
            return;
        other = database().connect();
        PostgresTestServer::run(other.get(), QStringLiteral(
            "DELETE FROM customer;"
            "INSERT INTO customer (customercode, customername, credit) "
            "SELECT 'K' || lpad(g::text, 5, '0'), 'Name ' || g, g FROM generate_series(1, %1) g").arg(kCustomers));
        connection.setCursorLocation(adUseClient);
        connection.Open(database().dataLink());
    }
    void TearDown() override { connection.Close(); }

    static constexpr const char* kAll = "SELECT * FROM Customer ORDER BY CustomerCode";
    void open(Recordset& rs, const QString& sql = QString::fromLatin1(kAll))
    {
        rs.Open(sql, connection, adOpenKeyset, adLockOptimistic);
    }
    // As a window's record source opens: the rest of the rows apart.
    void openApart(Recordset& rs, const QString& sql = QString::fromLatin1(kAll))
    {
        rs.Open(sql, connection, adOpenKeyset, adLockOptimistic, int(adCmdText) | adAsyncFetch);
    }
    PostgresDatabase& server() const { return *static_cast<PostgresDatabase*>(connection.database().get()); }
    // True while the rows of a read still come in.
    bool rowsComing() const { return server().rowsComing(); }
    // A write and a read on the program's connection.
    void useConnection(const QString& assignment, int customer)
    {
        EXPECT_EQ(connection.Execute(QStringLiteral("UPDATE Customer SET %1 WHERE CustomerCode = ?").arg(assignment),
                                     {vb::Variant(codeOf(customer))}),
                  1);
        Recordset second;
        open(second, QStringLiteral("SELECT CustomerCode FROM Customer WHERE Credit > 2990 ORDER BY CustomerCode"));
        EXPECT_EQ(second.RecordCount(), 10);
    }
    QString stored(const QString& column, const QString& code) const
    {
        return PostgresTestServer::scalar(other.get(), QStringLiteral("SELECT %1 FROM customer WHERE customercode = '%2'")
                                                           .arg(column, code));
    }

    PostgresTestServer::ConnectionPtr other;
    Connection connection;
};

TEST_F(PostgresRecordsetFeedTest, AScanReadsEveryRowInOrderPastTheFirstOnesRead)
{
    Recordset rs;
    open(rs);
    EXPECT_TRUE(rowsComing());
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("CustomerCode"))), codeOf(1));
    int n = 0;
    while (!rs.IsEOF()) {
        ++n;
        ASSERT_EQ(vb::CStr(rs.value(QStringLiteral("CustomerCode"))), codeOf(n));
        ASSERT_EQ(rs.AbsolutePosition(), n);
        rs.MoveNext();
    }
    EXPECT_EQ(n, kCustomers);
    EXPECT_FALSE(rowsComing());
    // MoveNext alone, without asking IsEOF, finds the next row too.
    Recordset again;
    open(again);
    for (int i = 1; i < 200; ++i)
        again.MoveNext();
    EXPECT_EQ(vb::CStr(again.value(QStringLiteral("CustomerCode"))), codeOf(200));
}

// Each step, taken first after the open, sees every row.
TEST_F(PostgresRecordsetFeedTest, EveryStepThatNeedsAllRowsSeesThem)
{
    struct Case {
        const char* step;
        std::function<void(Recordset&)> take;
        int count;
        int code;  // of the current record after the step
    };
    const Case cases[] = {
        {"RecordCount", [](Recordset&) {}, kCustomers, 1},
        {"MoveLast", [](Recordset& rs) { rs.MoveLast(); }, kCustomers, kCustomers},
        {"Move from the first", [](Recordset& rs) { rs.Move(2500, vb::Variant(qint32(adBookmarkFirst))); },
         kCustomers, 2501},
        {"Move from the current", [](Recordset& rs) { rs.Move(1999); }, kCustomers, 2000},
        {"AbsolutePosition", [](Recordset& rs) { rs.setAbsolutePosition(2999); }, kCustomers, 2999},
        {"Filter", [](Recordset& rs) { rs.setFilter(QStringLiteral("CustomerCode = 'K02950'")); }, 1, 2950},
        {"Filter by a pattern",
         [](Recordset& rs) { rs.setFilter(QStringLiteral("CustomerName LIKE 'Name 29*'")); }, 111, 29},
        {"Sort", [](Recordset& rs) { rs.setSort(QStringLiteral("Credit DESC")); }, kCustomers, kCustomers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Recordset rs;
        open(rs);
        c.take(rs);
        EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("CustomerCode"))), codeOf(c.code));
        EXPECT_EQ(rs.RecordCount(), c.count);
    }
}

TEST_F(PostgresRecordsetFeedTest, ABookmarkOfALateRowFindsItAgain)
{
    Recordset rs;
    open(rs);
    rs.MoveLast();
    rs.MovePrevious();
    const vb::Variant late = rs.Bookmark();
    rs.MoveFirst();
    rs.setBookmark(late);
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("CustomerCode"))), codeOf(kCustomers - 1));
    rs.Move(-1, late);
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("CustomerCode"))), codeOf(kCustomers - 2));
}

// Another statement on the connection reads the rest of the rows first;
// the recordset then shows them all.
TEST_F(PostgresRecordsetFeedTest, TheConnectionUsedMeanwhileLosesNoRow)
{
    Recordset rs;
    open(rs);
    ASSERT_TRUE(rowsComing());
    useConnection(QStringLiteral("Note = 'seen'"), 5);
    int n = 0;
    for (; !rs.IsEOF(); rs.MoveNext())
        ++n;
    EXPECT_EQ(n, kCustomers);
    EXPECT_EQ(rs.RecordCount(), kCustomers);
    // Given up half-read, a read leaves the connection free.
    Recordset third;
    open(third);
    third.Close();
    EXPECT_FALSE(rowsComing());
    EXPECT_EQ(stored(QStringLiteral("note"), codeOf(5)), QStringLiteral("seen"));
}

// A late row is read as it stood at the open: an edit of it is written,
// and one another program changed since the open is a conflict.
TEST_F(PostgresRecordsetFeedTest, ALateRowIsEditedAndCheckedAsReadAtTheOpen)
{
    Recordset rs;
    open(rs);
    PostgresTestServer::run(other.get(),
                            QStringLiteral("UPDATE customer SET customername = 'Changed' WHERE customercode = 'K02950'"));
    rs.setAbsolutePosition(2900);
    rs.setValue(QStringLiteral("CustomerName"), vb::Variant(QStringLiteral("ร้านใหม่")));
    rs.Update();
    EXPECT_EQ(stored(QStringLiteral("customername"), codeOf(2900)), QStringLiteral("ร้านใหม่"));

    rs.setAbsolutePosition(2950);
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("CustomerName"))), QStringLiteral("Name 2950"));
    rs.setValue(QStringLiteral("CustomerName"), vb::Variant(QStringLiteral("Mine")));
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }), AdoErr::ProviderFailure);
    EXPECT_EQ(stored(QStringLiteral("customername"), codeOf(2950)), QStringLiteral("Changed"));
    rs.CancelUpdate();

    rs.AddNew();
    rs.setValue(QStringLiteral("CustomerCode"), vb::Variant(QStringLiteral("Z1")));
    rs.Update();
    EXPECT_EQ(rs.RecordCount(), kCustomers + 1);
}

// Whether there are any records is answered from the first rows: the rest
// stays unread until a step needs it.
TEST_F(PostgresRecordsetFeedTest, AnyRecordsIsAnsweredFromTheFirstRows)
{
    Recordset rs;
    open(rs);
    EXPECT_TRUE(rs.HasRecords());
    EXPECT_TRUE(rowsComing());
    EXPECT_EQ(rs.RecordCount(), kCustomers);
    EXPECT_TRUE(rs.HasRecords());

    Recordset none;
    open(none, QStringLiteral("SELECT * FROM Customer WHERE CustomerCode = 'none' ORDER BY CustomerCode"));
    EXPECT_FALSE(none.HasRecords());
    EXPECT_FALSE(rowsComing());
    EXPECT_TRUE(none.IsBOF() && none.IsEOF());
}

// Read apart, the rows come in on a second connection: statements and
// reads on the program's connection meanwhile leave them coming, and the
// recordset still shows them all, edits of late rows checked as read at
// the open. A second read apart takes the second connection over once the
// first one's rows are read.
TEST_F(PostgresRecordsetFeedTest, RowsReadApartLeaveTheConnectionFree)
{
    Recordset rs;
    openApart(rs);
    ASSERT_TRUE(rowsComing());
    useConnection(QStringLiteral("CustomerName = 'Changed'"), 1500);
    EXPECT_TRUE(rowsComing());
    rs.setAbsolutePosition(1500);
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("CustomerName"))), QStringLiteral("Name 1500"));
    rs.setValue(QStringLiteral("CustomerName"), vb::Variant(QStringLiteral("Mine")));
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }), AdoErr::ProviderFailure);
    rs.CancelUpdate();
    rs.setAbsolutePosition(1550);
    rs.setValue(QStringLiteral("CustomerName"), vb::Variant(QStringLiteral("ร้านใหม่")));
    rs.Update();
    EXPECT_EQ(stored(QStringLiteral("customername"), codeOf(1550)), QStringLiteral("ร้านใหม่"));
    EXPECT_TRUE(rowsComing());

    Recordset later;
    openApart(later);
    EXPECT_EQ(rs.RowsRead(), kCustomers);
    EXPECT_TRUE(rowsComing());
    EXPECT_EQ(later.RecordCount(), kCustomers);
    int n = 0;
    for (; !rs.IsEOF(); rs.MoveNext())
        ++n;
    EXPECT_EQ(n, kCustomers - 1549);
    EXPECT_EQ(rs.RecordCount(), kCustomers);
}

// The count of a read still coming is taken as it starts, in the read's
// own snapshot: it is every row the read brings, with none read for it,
// and a row another program adds or deletes after the open changes
// neither the count nor the rows.
TEST_F(PostgresRecordsetFeedTest, TheCountIsTheReadsOwnWithoutReadingOn)
{
    Recordset plain;
    open(plain);
    EXPECT_EQ(plain.RecordCountKnown(), std::nullopt);
    plain.Close();
    Recordset rs;
    openApart(rs);
    EXPECT_EQ(rs.RecordCountKnown(), std::optional<int>(kCustomers));
    EXPECT_EQ(rs.RecordCount(), kCustomers);
    EXPECT_TRUE(rowsComing());
    EXPECT_LT(rs.RowsRead(), kCustomers);
    PostgresTestServer::run(other.get(), QStringLiteral("INSERT INTO customer (customercode, customername) "
                                                        "VALUES ('K00000', 'First'), ('K99999', 'Last');"
                                                        "DELETE FROM customer WHERE customercode = 'K02000'"));
    EXPECT_EQ(rs.RecordCount(), kCustomers);
    rs.MoveNext();
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    EXPECT_EQ(rs.RecordCount(), kCustomers);
    int n = 0;
    bool sawDeleted = false;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        ++n;
        sawDeleted = sawDeleted || vb::CStr(rs.value(QStringLiteral("CustomerCode"))) == codeOf(2000);
    }
    EXPECT_EQ(n, kCustomers);
    EXPECT_TRUE(sawDeleted);
    EXPECT_EQ(rs.RowsRead(), kCustomers);
    EXPECT_FALSE(rowsComing());

    // A read of no rows, and one of a few: counted as well.
    Recordset none;
    openApart(none, QStringLiteral("SELECT * FROM Customer WHERE CustomerCode = 'none' ORDER BY CustomerCode"));
    EXPECT_EQ(none.RecordCount(), 0);
    Recordset some;
    openApart(some, QStringLiteral("SELECT TOP 5 * FROM Customer ORDER BY CustomerCode DESC"));
    EXPECT_EQ(some.RecordCount(), 5);
    EXPECT_EQ(vb::CStr(some.value(QStringLiteral("CustomerCode"))), QStringLiteral("K99999"));
}

// A read apart given up half-way leaves the second connection free at once, and
// a change of a table's structure does not wait for a read of it.
TEST_F(PostgresRecordsetFeedTest, AReadGivenUpOrAStructureChangeLeavesNothingWaiting)
{
    Recordset rs;
    openApart(rs);
    ASSERT_TRUE(rowsComing());
    rs.Close();
    EXPECT_FALSE(rowsComing());
    // The second connection sorts a whole record source in memory.
    PGresult* memory = PQexec(server().reader()->handle(), "SHOW work_mem");
    EXPECT_STREQ(PQgetvalue(memory, 0, 0), "64MB");
    PQclear(memory);
    openApart(rs);
    ASSERT_TRUE(rowsComing());
    connection.Execute(QStringLiteral("ALTER TABLE Customer ADD COLUMN Extra VARCHAR(10)"));
    EXPECT_FALSE(rowsComing());
    EXPECT_EQ(rs.RecordCount(), kCustomers);
    int n = 0;
    for (; !rs.IsEOF(); rs.MoveNext())
        ++n;
    EXPECT_EQ(n, kCustomers);
}

// Rows left coming are read while the program waits for the user: the
// second connection is soon free, and the record shown stays.
TEST_F(PostgresRecordsetFeedTest, RowsLeftComingAreReadWhileTheProgramIsIdle)
{
    const auto app = feedtest::eventLoop();
    Recordset rs;
    openApart(rs);
    rs.MoveNext();
    ASSERT_TRUE(rowsComing());
    const QDeadlineTimer deadline(20000);
    while (rowsComing() && !deadline.hasExpired())
        QCoreApplication::processEvents();
    EXPECT_FALSE(rowsComing());
    EXPECT_EQ(rs.RowsRead(), kCustomers);
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("CustomerCode"))), codeOf(2));
}

// Inside a transaction every row is read at the open, as before.
TEST_F(PostgresRecordsetFeedTest, AReadInsideATransactionIsReadWhole)
{
    connection.BeginTrans();
    Recordset rs;
    open(rs);
    EXPECT_FALSE(rowsComing());
    EXPECT_EQ(rs.RecordCount(), kCustomers);
    rs.Close();
    connection.CommitTrans();
}

// Statements that take a table whole, the dialect's index drop among them
// (a DO block on the server), do not wait for a read of it still coming.
TEST_F(PostgresRecordsetFeedTest, AnIndexDropDoesNotWaitForAReadOfItsTable)
{
    connection.Execute(QStringLiteral("CREATE INDEX CustomerNameOrder ON Customer (CustomerName)"));
    Recordset rs;
    openApart(rs);
    ASSERT_TRUE(rowsComing());
    connection.Execute(QStringLiteral("DROP INDEX CustomerNameOrder ON Customer"));
    EXPECT_FALSE(rowsComing());
    EXPECT_EQ(rs.RecordCount(), kCustomers);
}

// A read apart runs its text afresh on the second connection: a table
// another program changed since the read was described here fills no old
// field by position. The open is refused once, as a changed table is on
// the program's own connection, or reads the table as it now is.
TEST_F(PostgresRecordsetFeedTest, ATableChangedElsewhereFillsNoOldFieldByPosition)
{
    PostgresTestServer::run(other.get(), QStringLiteral(
        "DROP TABLE IF EXISTS shape; CREATE TABLE shape (a varchar(10), b varchar(10), c varchar(10));"
        "INSERT INTO shape VALUES ('a1', 'b1', 'c1')"));
    const QString sql = QStringLiteral("SELECT * FROM Shape");
    Recordset rs;
    openApart(rs, sql);
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("b"))), QStringLiteral("b1"));
    rs.Close();
    PostgresTestServer::run(other.get(), QStringLiteral("ALTER TABLE shape DROP COLUMN a"));
    Recordset again;
    if (errorNumberOf([&] { openApart(again, sql); }) != 0)
        openApart(again, sql);
    EXPECT_EQ(vb::CStr(again.value(QStringLiteral("b"))), QStringLiteral("b1"));
    EXPECT_EQ(vb::CStr(again.value(QStringLiteral("c"))), QStringLiteral("c1"));
    again.Close();
    PostgresTestServer::run(other.get(), QStringLiteral("DROP TABLE shape"));
}

// The second connection is closed once no read has wanted it for a while,
// and made again by the next read.
TEST_F(PostgresRecordsetFeedTest, TheSecondConnectionClosesWhenNoReadWantsIt)
{
    const auto app = feedtest::eventLoop();
    server().reader()->setDelays(std::chrono::milliseconds(50), std::chrono::minutes(1));
    Recordset rs;
    openApart(rs);
    ASSERT_TRUE(rowsComing());
    rs.MoveLast();
    EXPECT_FALSE(rowsComing());
    ASSERT_NE(server().reader()->handle(), nullptr);
    const QDeadlineTimer deadline(10000);
    while (server().reader()->handle() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(server().reader()->handle(), nullptr);
    EXPECT_EQ(rs.AbsolutePosition(), kCustomers);
    Recordset next;
    openApart(next);
    EXPECT_TRUE(rowsComing());
    EXPECT_EQ(next.RecordCount(), kCustomers);
}

}  // namespace

// A statement read whole once, so that its next reads on the program's own
// connection, worth it, come from a cursor.
void readWholeOnce(Connection& connection, const QString& sql)
{
    Recordset rs;
    rs.Open(sql, connection, adOpenKeyset, adLockOptimistic);
    rs.MoveLast();
    ASSERT_GE(rs.RecordCount(), 2048);
}

// The rows of a large read on the program's own connection come from a cursor in
// a transaction of the read's own, a batch at a time. Whatever ends the
// read (its last row, a give-up half-way, a failure half-way) ends that
// transaction: the connection is left outside any, its table free for
// another program's change, and the program's next transaction is its own.
TEST_F(PostgresRecordsetFeedTest, EveryEndOfAReadLeavesNoTransactionOpen)
{
    struct Case {
        const char* end;
        QString sql;
        std::function<void(Recordset&)> take;
        int failure;  // the error number the read ends with, or 0
    };
    const QString all = QString::fromLatin1(kAll);
    // Credit 2000 of row 2000 divides by zero, long after the rows read at
    // the open: the view divides each row as it is read, after the sort.
    // It fails once its statement is known to read many rows.
    const QString view = QStringLiteral(
        "CREATE OR REPLACE VIEW failing AS SELECT customercode, 1 / (credit - %1) AS part "
        "FROM (SELECT * FROM customer ORDER BY customercode OFFSET 0) AS sorted");
    PostgresTestServer::run(other.get(), view.arg(5000));
    const QString failing = QStringLiteral("SELECT * FROM Failing");
    readWholeOnce(connection, all);
    readWholeOnce(connection, failing);
    PostgresTestServer::run(other.get(), view.arg(2000));
    const auto readOn = [](Recordset& rs) {
        while (!rs.IsEOF())
            rs.MoveNext();
    };
    const Case cases[] = {
        {"read to its end", all, readOn, 0},
        {"given up half-way", all, [](Recordset& rs) { rs.MoveNext(); rs.Close(); }, 0},
        {"given up in its first rows", all, [](Recordset& rs) { rs.Close(); }, 0},
        {"failed half-way", failing, readOn, -2147467259},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        Recordset rs;
        open(rs, c.sql);
        ASSERT_TRUE(rowsComing());
        QString description;
        const int number = errorNumberOf([&] { c.take(rs); }, &description);
        EXPECT_EQ(number, c.failure) << description.toStdString();
        if (c.failure) {
            EXPECT_TRUE(description.contains(QStringLiteral("division by zero"))) << description.toStdString();
            // Every row before the failing one is there to move to, and the
            // move past the last of them fails again.
            QString last;
            for (int moves = 0; moves < kCustomers && errorNumberOf([&] { rs.MoveNext(); }) == 0; ++moves)
                last = vb::CStr(rs.value(QStringLiteral("CustomerCode")));
            EXPECT_EQ(last, codeOf(1999));
        }
        EXPECT_FALSE(rowsComing());
        EXPECT_EQ(PQtransactionStatus(server().streamHandle()), PQTRANS_IDLE);
        EXPECT_FALSE(connection.database()->inEngineTransaction());
        PostgresTestServer::run(other.get(), QStringLiteral("SET lock_timeout = 2000; "
                                                            "ALTER TABLE customer ADD COLUMN seen integer; "
                                                            "ALTER TABLE customer DROP COLUMN seen"));
        // A transaction of the program's own is rolled back as a whole.
        connection.BeginTrans();
        connection.Execute(QStringLiteral("UPDATE Customer SET Note = 'undone' WHERE CustomerCode = ?"),
                           {vb::Variant(codeOf(7))});
        connection.RollbackTrans();
        EXPECT_EQ(stored(QStringLiteral("coalesce(note, '-')"), codeOf(7)), QStringLiteral("-"));
    }
    PostgresTestServer::run(other.get(), QStringLiteral("DROP VIEW failing"));
}

// A read left half done while the user looks at its first rows is no idle
// transaction a server's timeout ends, whatever the server's setting.
TEST_F(PostgresRecordsetFeedTest, AReadLeftHalfDoneOutlastsTheServersIdleTransactionTimeout)
{
    readWholeOnce(connection, QString::fromLatin1(kAll));
    PostgresTestServer::run(server().streamHandle(), QStringLiteral("SET idle_in_transaction_session_timeout = 100"));
    Recordset rs;
    open(rs);
    ASSERT_TRUE(rowsComing());
    for (int i = 0; i < 100; ++i)  // into the second batch
        rs.MoveNext();
    QThread::msleep(400);
    int n = 101;
    for (; !rs.IsEOF(); rs.MoveNext())
        ASSERT_EQ(vb::CStr(rs.value(QStringLiteral("CustomerCode"))), codeOf(n++));
    EXPECT_EQ(n, kCustomers + 1);
    EXPECT_EQ(connection.Execute(QStringLiteral("UPDATE Customer SET Note = 'after' WHERE CustomerCode = ?"),
                                 {vb::Variant(codeOf(3))}),
              1);
}

// A table another program changed since the read was described fills no
// old field by position on the program's own connection either: the
// cursor is declared from the statement's text afresh.
TEST_F(PostgresRecordsetFeedTest, ATableChangedElsewhereFillsNoOldFieldOnTheProgramsConnection)
{
    PostgresTestServer::run(other.get(), QStringLiteral(
        "DROP TABLE IF EXISTS shape; CREATE TABLE shape (a varchar(10), b varchar(10), c varchar(10));"
        "INSERT INTO shape VALUES ('a1', 'b1', 'c1')"));
    PostgresTestServer::run(other.get(), QStringLiteral(
        "INSERT INTO shape SELECT 'a', 'b', 'c' || g FROM generate_series(2, 3000) g"));
    const QString sql = QStringLiteral("SELECT * FROM Shape");
    readWholeOnce(connection, sql);
    Recordset rs;
    open(rs, sql);
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("b"))), QStringLiteral("b1"));
    rs.Close();
    PostgresTestServer::run(other.get(), QStringLiteral("ALTER TABLE shape DROP COLUMN a"));
    Recordset again;
    if (errorNumberOf([&] { open(again, sql); }) != 0)
        open(again, sql);
    EXPECT_EQ(vb::CStr(again.value(QStringLiteral("b"))), QStringLiteral("b1"));
    EXPECT_EQ(vb::CStr(again.value(QStringLiteral("c"))), QStringLiteral("c1"));
    again.Close();
    PostgresTestServer::run(other.get(), QStringLiteral("DROP TABLE shape"));
}
