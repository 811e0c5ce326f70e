#include "AdoTestDatabase.h"

#include "platform/ado/ColumnTexts.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/ado/SqlValue.h"
#include "platform/ado/ValueConversion.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <map>
#include <memory>
#include <vector>

using namespace ado;

// SQLite keeps whatever kind of value it is given in any column of any row.
// However a recordset reads its cells (kept in its cache, texts met again
// shared between cells, a field's value taken by a shortcut for its type),
// each must read as the general conversion of the stored value for its
// field's type gives it: the same value of the same kind.

namespace {

// Three rounds of look-ups and some.
const int kMixedRows = 3 * ColumnTexts::RoundLookups + 100;

// The columns whose kind changes from row to row, each of a type that
// value() reads its own way: text, long text, amount, whole number, small
// whole number, double, date, Boolean.
const char* const kMixedColumns[] = {"Name", "Note", "Amount", "Qty", "Copies", "Rate", "IssuedOn", "Paid"};

// Row i, column c (from 1 among the mixed ones) holds, by (i + c) % 7:
// a whole number (one beyond a Long every fiftieth row), a real, one of a
// few texts (ASCII of every length around a word's eight bytes, Thai, empty,
// a date), a text of its own, a blob (valid UTF-8 or not), Null, and a text
// longer than a block of the cache's text (the same one in several rows).
QString mixedColumnSql(const char* column, int c)
{
    const QString i = QStringLiteral("i");
    const QString kind = QStringLiteral("(i + %1) % 7").arg(c);
    return QStringLiteral(
               "CASE %1 "
               "WHEN 0 THEN CASE WHEN i % 50 = 0 THEN 5000000000 + i ELSE (i * 37) % 1000 - 500 END "
               "WHEN 1 THEN CASE WHEN i % 40 = 1 THEN 0.00005 ELSE i * 0.37 - 100.125 END "
               "WHEN 2 THEN CASE i % 9 WHEN 0 THEN 'Somchai Co.' WHEN 1 THEN 'บริษัท ก จำกัด' WHEN 2 THEN '' "
               "  WHEN 3 THEN '2023-03-05' WHEN 4 THEN '12345678' WHEN 5 THEN '1234567' "
               "  WHEN 6 THEN 'abcdefghijklmnopq' WHEN 7 THEN '0.5' ELSE '1' END "
               "WHEN 3 THEN CASE WHEN i % 2 = 0 THEN 'u' || %2 ELSE 'ลูกค้า ' || %2 END "
               "WHEN 4 THEN CASE WHEN i % 3 = 0 THEN CAST('Aé' || %2 AS BLOB) ELSE X'41FF42' END "
               "WHEN 5 THEN NULL "
               "ELSE CASE WHEN i % 101 = 0 THEN replace(hex(zeroblob(11000)), '0', 'ก') ELSE 'n' END END AS %3")
        .arg(kind, i, QLatin1String(column));
}

// The cell as the engine stores it, read straight from SQLite: a blob as
// the text its bytes hold, as the recordset reads it.
SqlValue rawStoredValue(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: return SqlValue::integer(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT: return SqlValue::real(sqlite3_column_double(statement, column));
    case SQLITE_NULL: return SqlValue();
    default: break;
    }
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return SqlValue::text(QString::fromUtf8(bytes, sqlite3_column_bytes(statement, column)));
}

class RecordsetStoredKinds : public ::testing::Test {
protected:
    void SetUp() override
    {
        db = std::make_unique<AdoTestDatabase>(QStringLiteral(R"(
CREATE TABLE Mixed (
    Id       INTEGER PRIMARY KEY,
    Code     VARCHAR(13) COLLATE NOCASE,
    Name     VARCHAR(50) COLLATE NOCASE,
    Note     LONGTEXT,
    Amount   CURRENCY,
    Qty      LONG,
    Copies   SMALLINT,
    Rate     DOUBLE,
    IssuedOn DATE,
    Paid     BOOLEAN
);
)"));
        // Code repeats a few texts for the first round of look-ups, then
        // holds texts of its own but for one in five rows, which hold one of
        // the few again: the column stops being looked up part-way through.
        QString select = QStringLiteral(
            "SELECT i, CASE WHEN i < %1 OR i % 5 = 0 THEN 'k' || (i % 7) ELSE 'k' || i END")
                             .arg(ColumnTexts::RoundLookups);
        int c = 1;
        for (const char* column : kMixedColumns)
            select += QStringLiteral(", ") + mixedColumnSql(column, c++);
        db->run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                               "INSERT INTO Mixed %2 FROM n")
                    .arg(kMixedRows)
                    .arg(select));
        connection.setCursorLocation(adUseClient);
        connection.Open(db->connectionString());
        readStored();
    }

    // Every row's stored values, by Id, read raw.
    void readStored()
    {
        sqlite3_stmt* statement = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(connection.handle(), "SELECT * FROM Mixed", -1, &statement, nullptr),
                  SQLITE_OK);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<SqlValue>& row = stored[sqlite3_column_int64(statement, 0)];
            for (int column = 0; column < sqlite3_column_count(statement); ++column)
                row.push_back(rawStoredValue(statement, column));
        }
        sqlite3_finalize(statement);
        ASSERT_EQ(int(stored.size()), kMixedRows);
    }

    // Checks every field of the current record against its stored value.
    void expectCurrentRecordAsStored(Recordset& rs)
    {
        const vb::Variant id = rs.value(0);
        ASSERT_TRUE(std::holds_alternative<qint32>(id.storage()));
        const std::vector<SqlValue>& row = stored.at(std::get<qint32>(id.storage()));
        for (int field = 0; field < rs.fieldCount(); ++field) {
            const vb::Variant expected = toVariant(row[size_t(field)], rs.fieldInfo(field).type);
            const vb::Variant read = rs.value(field);
            ASSERT_EQ(read.type(), expected.type()) << "Id " << row[0].integer() << ", field " << field;
            ASSERT_EQ(read, expected) << "Id " << row[0].integer() << ", field " << field;
        }
    }

    std::unique_ptr<AdoTestDatabase> db;
    Connection connection;
    std::map<qint64, std::vector<SqlValue>> stored;
};

}  // namespace

TEST_F(RecordsetStoredKinds, EveryCellReadsAsItsStoredValueForItsFieldsType)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Mixed ORDER BY Id"), connection, adOpenKeyset, adLockOptimistic);
    ASSERT_EQ(rs.RecordCount(), kMixedRows);
    int read = 0;
    for (; !rs.IsEOF(); rs.MoveNext(), ++read)
        expectCurrentRecordAsStored(rs);
    EXPECT_EQ(read, kMixedRows);
    // Backwards, each shared text read again.
    for (rs.MoveLast(); !rs.IsBOF(); rs.MovePrevious())
        expectCurrentRecordAsStored(rs);
}

TEST_F(RecordsetStoredKinds, FilterSortAndBookmarksSeeTheStoredTexts)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Mixed ORDER BY Id"), connection, adOpenKeyset, adLockOptimistic);
    // "k3" is held by rows read while Code was looked up and by rows read
    // after it stopped.
    int withK3 = 0;
    for (const auto& [id, row] : stored)
        withK3 += row[1].text() == QStringLiteral("k3");
    ASSERT_GT(withK3, 0);
    rs.setFilter(QStringLiteral("Code = 'K3'"));
    EXPECT_EQ(rs.RecordCount(), withK3);
    for (; !rs.IsEOF(); rs.MoveNext()) {
        expectCurrentRecordAsStored(rs);
        ASSERT_EQ(rs.value(1), vb::Variant(QStringLiteral("k3")));
    }
    rs.setFilter(QString());

    rs.setSort(QStringLiteral("Name DESC, Id"));
    ASSERT_EQ(rs.RecordCount(), kMixedRows);
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
        expectCurrentRecordAsStored(rs);
    rs.setSort(QString());

    // A bookmark taken on the last row returns to it from the first.
    rs.MoveLast();
    const vb::Variant mark = rs.Bookmark();
    const vb::Variant lastCode = rs.value(1);
    rs.MoveFirst();
    rs.setBookmark(mark);
    expectCurrentRecordAsStored(rs);
    EXPECT_EQ(rs.value(0), vb::Variant(qint32(stored.rbegin()->first)));
    EXPECT_EQ(rs.value(1), lastCode);
}
