// The records side of data access against raw SQLite, side by side in one
// run: reading a large table, writing a batch of new rows, and the moves
// that must not depend on the number of records.
#include "AdoBenchSupport.h"
#include "SaleBenchTables.h"

#include "core/values/Money.h"
#include "platform/ado/Recordset.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include <sqlite3.h>

namespace {

using bench::kBatchRows;
using bench::kReadRows;

const QString kSelect = QStringLiteral("SELECT * FROM Sale");

// One database for the whole run, in a temporary folder, with its data-link file.
struct SaleBenchDatabase {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Kestrova.db"));
    ado::Connection connection;

    SaleBenchDatabase()
    {
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_exec(db, bench::kSaleTables, nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO Sale (SaleNo, CustName, SaleDate, Amount, Vat, Qty, Note) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?)",
                           -1, &insert, nullptr);
        for (int i = 0; i < kReadRows; ++i) {
            const bench::SaleRow row = bench::SaleRow::of(i);
            const QByteArray no = row.saleNo.toUtf8();
            const QByteArray name = row.custName.toUtf8();
            const QByteArray date = row.saleDate.toUtf8();
            sqlite3_bind_text(insert, 1, no.constData(), int(no.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(insert, 3, date.constData(), int(date.size()), SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 4, row.amount);
            sqlite3_bind_double(insert, 5, row.vat);
            sqlite3_bind_int(insert, 6, row.qty);
            if (!row.hasNote)
                sqlite3_bind_null(insert, 7);
            else
                sqlite3_bind_text(insert, 7, bench::SaleRow::kNote, -1, SQLITE_STATIC);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);

        bench::openThroughDataLink(connection, path);
    }
};

SaleBenchDatabase& saleDatabase()
{
    static SaleBenchDatabase db;
    return db;
}

// ---- reading every field of every row ------------------------------------

void ReadTableThroughRecordset(benchmark::State& state)
{
    SaleBenchDatabase& db = saleDatabase();
    for (auto _ : state) {
        ado::Recordset rs;
        rs.Open(kSelect, db.connection, ado::adOpenKeyset, ado::adLockOptimistic);
        const int fields = rs.fieldCount();
        while (!rs.IsEOF()) {
            for (int i = 0; i < fields; ++i)
                benchmark::DoNotOptimize(rs.value(i));
            rs.MoveNext();
        }
    }
    state.SetItemsProcessed(state.iterations() * kReadRows);
}
BENCHMARK(ReadTableThroughRecordset)->Unit(benchmark::kMillisecond);

// The same query stepped by hand, each column read into the program's kinds
// of value (text into QString, as anything the program shows must be); and,
// for reference, with text left as SQLite's own bytes.
void readRaw(benchmark::State& state, bool textAsBytes)
{
    sqlite3* handle = saleDatabase().connection.handle();
    for (auto _ : state) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(handle, "SELECT * FROM Sale", -1, &s, nullptr);
        bench::readAllColumns(s, textAsBytes);
        sqlite3_finalize(s);
    }
    state.SetItemsProcessed(state.iterations() * kReadRows);
}

void ReadTableWithRawSqlite(benchmark::State& state)
{
    readRaw(state, false);
}
BENCHMARK(ReadTableWithRawSqlite)->Unit(benchmark::kMillisecond);

void ReadTableWithRawSqliteBytesOnly(benchmark::State& state)
{
    readRaw(state, true);
}
BENCHMARK(ReadTableWithRawSqliteBytesOnly)->Unit(benchmark::kMillisecond);

// The same query stepped by hand, each cell read into the value a reader
// of the recordset is given: text into QString, whole numbers as numbers,
// the reals of the columns declared CURRENCY into Money (rounded to four
// decimals as the recordset rounds them), Null left as nothing. The
// floors above stop short of that: text left as bytes, amounts as doubles.
void ReadTableWithRawSqliteIntoValues(benchmark::State& state)
{
    sqlite3* handle = saleDatabase().connection.handle();
    int rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(handle, "SELECT * FROM Sale", -1, &s, nullptr);
        const int columns = sqlite3_column_count(s);
        std::vector<bool> amount(size_t(columns), false);
        for (int i = 0; i < columns; ++i) {
            const char* declared = sqlite3_column_decltype(s, i);
            amount[size_t(i)] = declared && std::strcmp(declared, "CURRENCY") == 0;
        }
        rows = 0;
        while (sqlite3_step(s) == SQLITE_ROW) {
            ++rows;
            for (int i = 0; i < columns; ++i) {
                switch (sqlite3_column_type(s, i)) {
                case SQLITE_INTEGER: benchmark::DoNotOptimize(sqlite3_column_int64(s, i)); break;
                case SQLITE_FLOAT: {
                    const double real = sqlite3_column_double(s, i);
                    if (amount[size_t(i)])
                        benchmark::DoNotOptimize(Money::fromScaled(qint64(std::nearbyint(real * Money::Scale))));
                    else
                        benchmark::DoNotOptimize(real);
                    break;
                }
                case SQLITE_TEXT: benchmark::DoNotOptimize(bench::columnText(s, i)); break;
                default: break;
                }
            }
        }
        sqlite3_finalize(s);
    }
    if (rows != kReadRows)
        state.SkipWithError("the raw read missed rows");
    state.SetItemsProcessed(state.iterations() * kReadRows);
}
BENCHMARK(ReadTableWithRawSqliteIntoValues)->Unit(benchmark::kMillisecond);

// ---- a batch of new rows in one transaction ------------------------------

using Line = bench::SaleLineRow;

const std::vector<Line>& saleLines()
{
    return bench::batchLines();
}

void emptyLines(benchmark::State& state, ado::Connection& connection)
{
    state.PauseTiming();
    connection.Execute(QStringLiteral("DELETE FROM SaleLine"));
    state.ResumeTiming();
}

void AddNewUpdateBatchThroughRecordset(benchmark::State& state)
{
    SaleBenchDatabase& db = saleDatabase();
    for (auto _ : state) {
        emptyLines(state, db.connection);
        db.connection.BeginTrans();
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM SaleLine WHERE 1 = 0"), db.connection,
                ado::adOpenStatic, ado::adLockBatchOptimistic);
        for (const Line& line : saleLines()) {
            rs.AddNew();
            rs.setValue(1, line.saleNo);
            rs.setValue(2, line.itemName);
            rs.setValue(3, line.amount);
            rs.setValue(4, line.qty);
        }
        rs.UpdateBatch();
        db.connection.CommitTrans();
    }
    state.SetItemsProcessed(state.iterations() * kBatchRows);
}
BENCHMARK(AddNewUpdateBatchThroughRecordset)->Unit(benchmark::kMillisecond);

void PreparedInsertsWithRawSqlite(benchmark::State& state)
{
    SaleBenchDatabase& db = saleDatabase();
    sqlite3* handle = db.connection.handle();
    for (auto _ : state) {
        emptyLines(state, db.connection);
        sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(handle,
                           "INSERT INTO SaleLine (SaleNo, ItemName, Amount, Qty) VALUES (?, ?, ?, ?)",
                           -1, &insert, nullptr);
        for (const Line& line : saleLines()) {
            sqlite3_bind_text16(insert, 1, line.saleNo.utf16(), int(line.saleNo.size() * 2),
                                SQLITE_TRANSIENT);
            sqlite3_bind_text16(insert, 2, line.itemName.utf16(), int(line.itemName.size() * 2),
                                SQLITE_TRANSIENT);
            sqlite3_bind_double(insert, 3, line.amount);
            sqlite3_bind_int(insert, 4, line.qty);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kBatchRows);
}
BENCHMARK(PreparedInsertsWithRawSqlite)->Unit(benchmark::kMillisecond);

// ---- moves that take the same time whatever the number of records -------

ado::Recordset& openedWith(int rows)
{
    static std::map<int, std::unique_ptr<ado::Recordset>> opened;
    auto& rs = opened[rows];
    if (!rs) {
        rs = std::make_unique<ado::Recordset>();
        rs->Open(QStringLiteral("SELECT * FROM Sale WHERE SaleId <= ?"), saleDatabase().connection,
                 ado::adOpenKeyset, ado::adLockOptimistic, ado::adCmdText, {rows});
    }
    return *rs;
}

void RecordCountMoveLastAndBookmark(benchmark::State& state)
{
    ado::Recordset& rs = openedWith(int(state.range(0)));
    rs.Move(int(state.range(0)) / 2, vb::Variant(qint32(ado::adBookmarkFirst)));
    const vb::Variant middle = rs.Bookmark();
    for (auto _ : state) {
        rs.MoveLast();
        benchmark::DoNotOptimize(rs.RecordCount());
        rs.setBookmark(middle);
        benchmark::DoNotOptimize(rs.AbsolutePosition());
    }
}
// On 1,000 records and on the whole table.
BENCHMARK(RecordCountMoveLastAndBookmark)->Arg(1'000)->Arg(kReadRows);

// An in-memory recordset of many fields, as the attachment pages' print
// data builds one (six slots of some thirty columns): appending a field
// must not cost more as the recordset grows.
void AppendFieldsToAnInMemoryRecordset(benchmark::State& state)
{
    const int fields = int(state.range(0));
    for (auto _ : state) {
        ado::Recordset rs;
        rs.setCursorLocation(ado::adUseClient);
        for (int i = 0; i < fields; ++i)
            rs.Fields().Append(QStringLiteral("Column%1").arg(i), ado::adVarWChar, 50);
        benchmark::DoNotOptimize(rs.Fields().Count());
    }
    state.SetComplexityN(fields);
}
BENCHMARK(AppendFieldsToAnInMemoryRecordset)->Arg(30)->Arg(180)->Arg(1'000)->Complexity();

}  // namespace
