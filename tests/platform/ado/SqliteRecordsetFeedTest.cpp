#include "AdoTestDatabase.h"
#include "RecordsetFeedSupport.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace ado;

namespace {

using feedtest::codeOf;
using feedtest::kCustomers;

QString feedSchema()
{
    return QStringLiteral(
               "CREATE TABLE Customer (CustomerID INTEGER PRIMARY KEY AUTOINCREMENT,"
               " CustomerCode VARCHAR(10) COLLATE NOCASE NOT NULL, CustomerName VARCHAR(50) COLLATE NOCASE,"
               " Credit CURRENCY DEFAULT 0, Note LONGTEXT COLLATE NOCASE);\n"
               "CREATE UNIQUE INDEX CustomerCode ON Customer (CustomerCode);\n"
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
               " INSERT INTO Customer (CustomerCode, CustomerName, Credit)"
               " SELECT printf('K%05d', i), 'Name ' || i, i FROM n;\n")
        .arg(kCustomers);
}

// A window's record source on a database file comes in apart: the first
// rows and the count at the open, the rest on a second handle in the
// open's own snapshot as moves, counts, searches and edits need them, or
// while the program is idle. Each of those sees every row as it stood at
// the open, as if all had been read then.
class SqliteRecordsetFeedTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<AdoTestDatabase>(feedSchema());
        connection.setCursorLocation(adUseClient);
        connection.Open(db->connectionString());
    }
    void TearDown() override { connection.Close(); }

    static constexpr const char* kAll = "SELECT * FROM Customer ORDER BY CustomerCode";
    void openApart(Recordset& rs, const QString& sql = QString::fromLatin1(kAll),
                   const std::vector<vb::Variant>& values = {})
    {
        rs.Open(sql, connection, adOpenKeyset, adLockOptimistic, int(adCmdText) | adAsyncFetch, values);
    }
    static bool rowsComing(Recordset& rs) { return rs.RowsRead() < rs.RecordCount(); }
    static QString code(const Recordset& rs) { return vb::CStr(rs.value(QStringLiteral("CustomerCode"))); }
    QString stored(const QString& column, const QString& code) const
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM Customer WHERE CustomerCode = '%2'").arg(column, code));
    }

    std::unique_ptr<AdoTestDatabase> db;
    Connection connection;
};

TEST_F(SqliteRecordsetFeedTest, TheCountAndTheFirstRowsComeAtTheOpenAndEveryRowInOrderAfter)
{
    Recordset rs;
    openApart(rs);
    EXPECT_EQ(rs.RecordCountKnown(), std::optional<int>(kCustomers));
    EXPECT_LT(rs.RowsRead(), kCustomers);
    EXPECT_EQ(code(rs), codeOf(1));
    int n = 0;
    while (!rs.IsEOF()) {
        ++n;
        ASSERT_EQ(code(rs), codeOf(n));
        ASSERT_EQ(rs.AbsolutePosition(), n);
        rs.MoveNext();
    }
    EXPECT_EQ(n, kCustomers);
    EXPECT_EQ(rs.RowsRead(), kCustomers);

    // Counted with the values bound as the read binds them, whether its
    // order is left out of the count or, holding a value, kept in it.
    struct Counted {
        const char* sql;
        std::vector<vb::Variant> values;
        int count;
        int first;
    };
    const Counted counted[] = {
        {"SELECT * FROM Customer WHERE Credit > ? ORDER BY CustomerCode DESC", {vb::Variant(qint32(1000))}, 2000,
         kCustomers},
        {"SELECT * FROM Customer WHERE Credit <= ? ORDER BY Credit * ? DESC",
         {vb::Variant(qint32(2000)), vb::Variant(qint32(-1))}, 2000, 1},
        {"SELECT * FROM Customer WHERE CustomerCode = 'none' ORDER BY CustomerCode", {}, 0, 0},
        {"SELECT TOP 5 * FROM Customer ORDER BY CustomerCode DESC", {}, 5, kCustomers},
    };
    for (const Counted& c : counted) {
        SCOPED_TRACE(c.sql);
        Recordset some;
        openApart(some, QString::fromLatin1(c.sql), c.values);
        EXPECT_EQ(some.RecordCountKnown(), std::optional<int>(c.count));
        if (c.count == 0) {
            EXPECT_TRUE(some.IsBOF() && some.IsEOF());
            continue;
        }
        EXPECT_EQ(code(some), codeOf(c.first));
        int rows = 0;
        for (; !some.IsEOF(); some.MoveNext())
            ++rows;
        EXPECT_EQ(rows, c.count);
    }
}

// Each step, taken first after the open, sees every row.
TEST_F(SqliteRecordsetFeedTest, EveryStepThatNeedsAllRowsSeesThem)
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
        {"Requery", [](Recordset& rs) { rs.Requery(); }, kCustomers, 1},
        {"a bookmark of a late row",
         [](Recordset& rs) {
             rs.MoveLast();
             rs.MovePrevious();
             const vb::Variant late = rs.Bookmark();
             rs.MoveFirst();
             rs.setBookmark(late);
         },
         kCustomers, kCustomers - 1},
        {"Delete",
         [](Recordset& rs) {
             rs.Delete();
             rs.MoveNext();
         },
         kCustomers - 1, 2},
        {"AddNew",
         [](Recordset& rs) {
             rs.AddNew();
             rs.setValue(QStringLiteral("CustomerCode"), vb::Variant(QStringLiteral("Z1")));
             rs.Update();
             rs.MovePrevious();
         },
         kCustomers + 1, kCustomers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        Recordset rs;
        openApart(rs);
        c.take(rs);
        EXPECT_EQ(code(rs), codeOf(c.code));
        EXPECT_EQ(rs.RecordCount(), c.count);
        rs.Close();
        db->run(QStringLiteral("DELETE FROM Customer WHERE CustomerCode = 'Z1';"
                               "INSERT OR IGNORE INTO Customer (CustomerCode, CustomerName, Credit) "
                               "VALUES ('K00001', 'Name 1', 1)"));
    }
}

// The rows still coming stand as they did at the open: writes of another
// program and of the program's own connection since, committed at once,
// change neither the count nor the rows; a late row is edited and checked
// as it was read at the open.
TEST_F(SqliteRecordsetFeedTest, LateRowsStandAsAtTheOpenWhileTheConnectionWritesOn)
{
    Recordset rs;
    openApart(rs);
    ASSERT_TRUE(rowsComing(rs));
    db->run(QStringLiteral("UPDATE Customer SET CustomerName = 'Changed' WHERE CustomerCode IN ('K01500', 'K02950');"
                           "INSERT INTO Customer (CustomerCode, CustomerName) VALUES ('K00000', 'First');"
                           "DELETE FROM Customer WHERE CustomerCode = 'K02000'"));
    EXPECT_EQ(connection.Execute(QStringLiteral("UPDATE Customer SET Note = 'seen' WHERE CustomerCode = ?"),
                                 {vb::Variant(codeOf(2900))}),
              1);
    // Written for every other program at once, the read still coming.
    EXPECT_EQ(stored(QStringLiteral("Note"), codeOf(2900)), QStringLiteral("seen"));
    EXPECT_TRUE(rowsComing(rs));
    EXPECT_EQ(rs.RecordCount(), kCustomers);

    rs.setAbsolutePosition(1500);
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("CustomerName"))), QStringLiteral("Name 1500"));
    rs.setValue(QStringLiteral("CustomerName"), vb::Variant(QStringLiteral("Mine")));
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }), AdoErr::ProviderFailure);
    EXPECT_EQ(stored(QStringLiteral("CustomerName"), codeOf(1500)), QStringLiteral("Changed"));
    rs.CancelUpdate();
    rs.setAbsolutePosition(1550);
    rs.setValue(QStringLiteral("CustomerName"), vb::Variant(QStringLiteral("ร้านใหม่")));
    rs.Update();
    EXPECT_EQ(stored(QStringLiteral("CustomerName"), codeOf(1550)), QStringLiteral("ร้านใหม่"));

    rs.setAbsolutePosition(2900);
    EXPECT_TRUE(rs.value(QStringLiteral("Note")).isNull());
    int n = 0;
    bool sawDeleted = false;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
        ++n;
        sawDeleted = sawDeleted || code(rs) == codeOf(2000);
    }
    EXPECT_EQ(n, kCustomers);
    EXPECT_TRUE(sawDeleted);
}

// One read at a time comes in apart: a second one takes the second handle
// over once the first one's rows are read; one given up half-way, or
// requeried, leaves it free. Statements that change the structure of the
// table being read do not wait for the read.
TEST_F(SqliteRecordsetFeedTest, ReadsTakeTheSecondHandleInTurn)
{
    Recordset first;
    openApart(first);
    first.setAbsolutePosition(1550);
    ASSERT_TRUE(rowsComing(first));
    Recordset second;
    openApart(second);
    EXPECT_FALSE(rowsComing(first));
    EXPECT_TRUE(rowsComing(second));
    EXPECT_EQ(first.AbsolutePosition(), 1550);
    EXPECT_EQ(code(first), codeOf(1550));

    second.Close();
    openApart(second);
    second.Requery();
    EXPECT_TRUE(rowsComing(second));
    connection.Execute(QStringLiteral("ALTER TABLE Customer ADD COLUMN Extra VARCHAR(10)"));
    connection.Execute(QStringLiteral("DROP INDEX CustomerCode ON Customer"));
    Recordset third;
    openApart(third, QString::fromLatin1(kAll) + QStringLiteral(" DESC"));
    EXPECT_EQ(third.fieldCount(), 6);
    EXPECT_FALSE(rowsComing(second));
    int n = 0;
    for (; !second.IsEOF(); second.MoveNext())
        ++n;
    EXPECT_EQ(n, kCustomers);
    EXPECT_EQ(second.fieldCount(), 5);
    EXPECT_EQ(third.RecordCount(), kCustomers);
}

// Rows left coming are read while the program waits for the user, and the
// record shown stays.
TEST_F(SqliteRecordsetFeedTest, RowsLeftComingAreReadWhileTheProgramIsIdle)
{
    const auto app = feedtest::eventLoop();
    Recordset rs;
    openApart(rs);
    rs.MoveNext();
    ASSERT_TRUE(rowsComing(rs));
    const QDeadlineTimer deadline(20000);
    while (rowsComing(rs) && !deadline.hasExpired())
        QCoreApplication::processEvents();
    EXPECT_EQ(rs.RowsRead(), kCustomers);
    EXPECT_EQ(rs.AbsolutePosition(), 2);
    EXPECT_EQ(code(rs), codeOf(2));
}

// Inside a transaction, whose writes only the program's connection sees,
// every row is read at the open, as is a read not asked to come apart.
TEST_F(SqliteRecordsetFeedTest, AReadInsideATransactionOrNotApartIsReadWhole)
{
    connection.BeginTrans();
    connection.Execute(QStringLiteral("DELETE FROM Customer WHERE CustomerCode = 'K00002'"));
    Recordset rs;
    openApart(rs);
    EXPECT_EQ(rs.RowsRead(), kCustomers - 1);
    EXPECT_EQ(rs.RecordCount(), kCustomers - 1);
    rs.Close();
    connection.RollbackTrans();

    Recordset plain;
    plain.Open(QString::fromLatin1(kAll), connection, adOpenKeyset, adLockOptimistic);
    EXPECT_EQ(plain.RowsRead(), kCustomers);
}

}  // namespace
