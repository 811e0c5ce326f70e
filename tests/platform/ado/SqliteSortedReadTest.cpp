#include "AdoTestDatabase.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SqliteSortedRead.h"
#include "platform/vb/Convert.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace ado;

namespace {

constexpr int kCertificates = 3000;

// Certificates numbered as people type them: books and numbers that are
// numbers, numbers with letters, blanks and Nulls, many tied in an order;
// Thai names in a few letter cases. The index on book and number is one
// SQLite could read the locators through in another order.
QString certificateSchema()
{
    return QStringLiteral(
               "CREATE TABLE Cert (Book VARCHAR(10) COLLATE NOCASE, Num VARCHAR(10) COLLATE NOCASE,"
               " Name VARCHAR(50) COLLATE NOCASE, Amount DOUBLE, Note LONGTEXT COLLATE NOCASE);\n"
               "CREATE INDEX CertByNumber ON Cert (Book, Num);\n"

               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
               " INSERT INTO Cert (Book, Num, Name, Amount, Note)"
               " SELECT CASE i % 7 WHEN 0 THEN NULL WHEN 1 THEN '' WHEN 2 THEN 'x' || (i % 3) WHEN 3 THEN '10'"
               "   ELSE CAST(i % 4 AS TEXT) END,"
               " CASE WHEN i % 11 = 0 THEN 'A' || i WHEN i % 13 = 0 THEN ' ' || (i % 50) ELSE CAST((i * 7919) % 1000 AS TEXT) END,"
               " CASE i % 5 WHEN 0 THEN 'ร้านกาแฟ' WHEN 1 THEN 'ก่อสร้าง ' || (i % 9) WHEN 2 THEN 'Shop' WHEN 3 THEN 'shop'"
               "   ELSE NULL END,"
               " (i % 97) * 10.5, 'note ' || i FROM n;\n")
        .arg(kCertificates);
}

// Every row of a recordset from where it stands, each as its values' texts
// (Null marked) in one line.
std::vector<std::string> rowsOf(Recordset& rs)
{
    std::vector<std::string> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList row;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const vb::Variant v = rs.value(i);
            row << (v.isNull() ? QStringLiteral("<Null>") : vb::CStr(v));
        }
        rows.push_back(row.join(QLatin1Char('|')).toStdString());
    }
    return rows;
}

void expectSameRows(const std::vector<std::string>& apart, const std::vector<std::string>& whole)
{
    ASSERT_EQ(apart.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i)
        ASSERT_EQ(apart[i], whole[i]) << "row " << i + 1;
}

// A window's record source that SQLite sorts comes apart as its locators in
// order and each row by its locator; it must give what the whole read gives.
class SqliteSortedReadTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<AdoTestDatabase>(certificateSchema());
        connection.setCursorLocation(adUseClient);
        connection.Open(db->connectionString());
    }
    void TearDown() override { connection.Close(); }

    void openApart(Recordset& rs, const QString& sql, const std::vector<vb::Variant>& values = {})
    {
        rs.Open(sql, connection, adOpenKeyset, adLockOptimistic, int(adCmdText) | adAsyncFetch, values);
    }
    std::vector<std::string> readWhole(const QString& sql, const std::vector<vb::Variant>& values = {})
    {
        Recordset rs;
        rs.Open(sql, connection, adOpenKeyset, adLockOptimistic, int(adCmdText), values);
        return rowsOf(rs);
    }
    QString stored(const QString& column, const QString& note) const
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM Cert WHERE Note = '%2'").arg(column, note));
    }

    static constexpr const char* kByNumber = "SELECT * FROM Cert ORDER BY val(Book & ''), val(Num & '')";
    std::unique_ptr<AdoTestDatabase> db;
    Connection connection;
};

TEST_F(SqliteSortedReadTest, GivesTheRowsOfTheWholeReadInItsOrder)
{
    const struct {
        const char* sql;
        std::vector<vb::Variant> values;
        bool byLocator;  // read as locators and rows, or whole
    } cases[] = {
        {kByNumber, {}, true},
        {"SELECT Book, Num, Name FROM Cert ORDER BY Name, val(Num & '')", {}, true},
        {"SELECT * FROM Cert ORDER BY Name DESC", {}, true},
        {"SELECT * FROM Cert ORDER BY Book DESC, Amount", {}, true},
        {"SELECT * FROM Cert WHERE Amount > ? ORDER BY Name, Amount DESC", {vb::Variant(qint32(500))}, true},
        {"SELECT c.Name, c.Amount FROM Cert AS c WHERE c.Book = ? ORDER BY c.Amount * ?",
         {vb::Variant(QStringLiteral("2")), vb::Variant(qint32(-1))}, true},
        {"SELECT * FROM Cert WHERE Name = ? ORDER BY val(Num & '')", {vb::Variant(QStringLiteral("ร้านกาแฟ"))}, true},
        {"SELECT * FROM Cert WHERE Book = 'none' ORDER BY Name", {}, true},
        // read whole: the order a TOP picks by, a column's
        // alias or place, an aggregate, a group
        {"SELECT TOP 50 * FROM Cert ORDER BY val(Num & '') DESC", {}, false},
        {"SELECT Num AS Book, Book AS Num, Name FROM Cert ORDER BY Book, Name", {}, false},
        {"SELECT Name, Num FROM Cert ORDER BY 2, 1", {}, false},
        {"SELECT Book, count(*) AS Certificates FROM Cert GROUP BY Book ORDER BY count(*)", {}, false},
        {"SELECT DISTINCT Name FROM Cert ORDER BY Name", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        const QString sql = QString::fromUtf8(c.sql);
        const std::vector<std::string> whole = readWhole(sql, c.values);
        const int before = SqliteSortedRead::readsStarted();
        Recordset rs;
        openApart(rs, sql, c.values);
        EXPECT_EQ(SqliteSortedRead::readsStarted() - before, c.byLocator ? 1 : 0);
        EXPECT_EQ(rs.RecordCount(), int(whole.size()));
        expectSameRows(rowsOf(rs), whole);
    }
}

// The rows still coming stand as at the open whatever this connection and
// another program write meanwhile; a late row is edited as it was read, and
// a row is deleted through the recordset.
TEST_F(SqliteSortedReadTest, LateRowsStandAsAtTheOpenAndTakeEditsAndDeletes)
{
    const QString sql = QString::fromLatin1(kByNumber);
    const std::vector<std::string> whole = readWhole(sql);
    const int before = SqliteSortedRead::readsStarted();
    Recordset rs;
    openApart(rs, sql);
    ASSERT_EQ(SqliteSortedRead::readsStarted() - before, 1);
    ASSERT_LT(rs.RowsRead(), kCertificates);

    db->run(QStringLiteral("UPDATE Cert SET Name = 'Changed' WHERE Note IN ('note 1500', 'note 2950');"
                           "INSERT INTO Cert (Book, Num, Note) VALUES ('0', '0', 'first');"
                           "DELETE FROM Cert WHERE Note = 'note 2000'"));
    EXPECT_EQ(connection.Execute(QStringLiteral("UPDATE Cert SET Amount = -1 WHERE Note = ?"),
                                 {vb::Variant(QStringLiteral("note 2900"))}),
              1);
    EXPECT_EQ(rs.RecordCount(), kCertificates);
    expectSameRows(rowsOf(rs), whole);

    // A row another program changed since the open is not overwritten; one
    // it did not change takes the edit.
    Recordset edited;
    openApart(edited, sql);
    ASSERT_LT(edited.RowsRead(), kCertificates);
    db->run(QStringLiteral("UPDATE Cert SET Name = 'Theirs' WHERE Note = 'note 1501'"));
    auto moveIn = [](Recordset& r, const QString& note) {
        for (r.MoveFirst(); !r.IsEOF(); r.MoveNext()) {
            if (vb::CStr(r.value(QStringLiteral("Note"))) == note)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(moveIn(edited, QStringLiteral("note 1501")));
    edited.setValue(QStringLiteral("Name"), vb::Variant(QStringLiteral("Mine")));
    EXPECT_EQ(errorNumberOf([&] { edited.Update(); }), AdoErr::ProviderFailure);
    EXPECT_EQ(stored(QStringLiteral("Name"), QStringLiteral("note 1501")), QStringLiteral("Theirs"));
    edited.CancelUpdate();
    ASSERT_TRUE(moveIn(edited, QStringLiteral("note 1502")));
    edited.setValue(QStringLiteral("Name"), vb::Variant(QStringLiteral("ร้านใหม่")));
    edited.Update();
    EXPECT_EQ(stored(QStringLiteral("Name"), QStringLiteral("note 1502")), QStringLiteral("ร้านใหม่"));
    ASSERT_TRUE(moveIn(edited, QStringLiteral("note 1503")));
    edited.Delete();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Cert WHERE Note = 'note 1503'")), QStringLiteral("0"));
    EXPECT_EQ(edited.RecordCount(), kCertificates - 1);
}

// Taken apart only where SQLite sorts the read, of one table with a rowid,
// with no column's alias or place in its order; else none is made and the
// read stays as it was.
TEST(SqliteSortedRead, IsMadeOnlyForASortedReadOfOneTableItCanGiveWhole)
{
    sqlite3* handle = nullptr;
    ASSERT_EQ(sqlite3_open(":memory:", &handle), SQLITE_OK);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(handle, sqlite3_close_v2);
    ASSERT_EQ(sqlite3_exec(handle,
                           "CREATE TABLE Sale (Name TEXT, Amount REAL, rest TEXT);"
                           "CREATE INDEX SaleByAmount ON Sale (Amount);"
                           "CREATE TABLE Keyed (Code TEXT PRIMARY KEY, Name TEXT) WITHOUT ROWID;"
                           "CREATE TABLE Named (rowid TEXT, Name TEXT);"
                           "INSERT INTO Sale VALUES ('b', 2, 'x'), ('a', 1, 'y'), ('a', 3, 'z');"
                           "INSERT INTO Keyed VALUES ('k1', 'b'), ('k2', 'a');"
                           "INSERT INTO Named VALUES ('r1', 'b'), ('r2', 'a');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    const struct {
        const char* sql;
        int rows;  // -1: read whole
    } cases[] = {
        {"SELECT Name, Amount, rowid FROM Sale ORDER BY Name", 3},
        {"SELECT Name, rowid FROM Sale WHERE Amount > ?1 ORDER BY Name DESC", 2},
        {"SELECT Name, Amount, rowid FROM Sale ORDER BY Amount", -1},
        {"SELECT Amount AS Name, Name AS Amount, rowid FROM Sale ORDER BY Name", -1},
        {"SELECT Name, Amount, rowid FROM Sale WHERE Name < 'b' AND rest <> '' ORDER BY 2", -1},
        {"SELECT Code, Name FROM Keyed ORDER BY Name", -1},
        {"SELECT rowid, Name FROM Named ORDER BY Name", -1},
        {"SELECT a.Name, a.rowid FROM Sale a JOIN Sale b ON b.rowid = a.rowid ORDER BY a.Name", -1},
        {"SELECT Name || rest, rowid FROM Sale ORDER BY Name", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(handle, c.sql, -1, &statement, nullptr), SQLITE_OK);
        sqlite3_bind_int(statement, 1, 1);
        auto sorted = SqliteSortedRead::start(statement, QString::fromUtf8(c.sql), handle);
        EXPECT_EQ(sorted ? sorted->rowCount() : -1, c.rows);
        if (sorted) {
            // The read's own value stays bound to it.
            EXPECT_EQ(sqlite3_bind_parameter_count(statement) == 0 || sqlite3_step(statement) == SQLITE_ROW, true);
            sqlite3_reset(statement);
            EXPECT_EQ(sorted->step(), SQLITE_ROW);
            EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(sorted->rows(), 0)),
                         c.rows == 3 ? "a" : "b");
            sorted.reset();
            sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        }
        // Outside a transaction either way once the read is done with.
        EXPECT_TRUE(sqlite3_get_autocommit(handle));
        sqlite3_finalize(statement);
    }
}

}  // namespace
