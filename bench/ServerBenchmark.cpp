// The data-access objects on a PostgreSQL server over its Unix socket,
// side by side with the same work done with plain libpq (statements
// prepared once, the batch in one transaction): reading a large table,
// writing a batch of new rows, and opening the invoice window's record
// source. The server is the one KESTROVA_PG_SOCKET names, else a private
// instance started for the run.
#include "SmokeRun.h"
#include "InvoiceBenchDatabase.h"
#include "SaleBenchTables.h"
#include "ServerBenchDatabase.h"
#include "ServerBenchSupport.h"

#include "BenchApplication.h"

#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "documents/frmInvoice.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/MsgBox.h"

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <libpq-fe.h>

namespace server {

namespace {

using bench::kBatchRows;
using bench::kReadRows;
using bench::PgResult;
using bench::ServerBenchDatabase;

// Type OIDs the raw reads convert by.
constexpr Oid kInt4 = 23;
constexpr Oid kInt8 = 20;
constexpr Oid kNumeric = 1700;

// 100,000 invoices, as the SQLite form of the invoice benchmarks;
// KESTROVA_BENCH_INVOICES sets fewer for a quick look under a profiler; a
// smoke run has 1,000.
const int kInvoices = [] {
    const int n = qEnvironmentVariableIntValue("KESTROVA_BENCH_INVOICES");
    return n >= 100 ? n : bench::sized(100000, 1000);
}();

void fillSales(ServerBenchDatabase& db)
{
    bench::PgCopy copy(db.raw(), QStringLiteral("sale"),
                       QStringLiteral("saleno, custname, saledate, amount, vat, qty, note"));
    for (int i = 0; i < kReadRows; ++i) {
        const bench::SaleRow row = bench::SaleRow::of(i);
        copy.add(row.saleNo);
        copy.add(row.custName);
        copy.add(row.saleDate);
        copy.add(QString::number(row.amount, 'f', 4));
        copy.add(QString::number(row.vat, 'f', 4));
        copy.add(QString::number(row.qty));
        if (row.hasNote)
            copy.add(QString::fromLatin1(bench::SaleRow::kNote));
        else
            copy.addNull();
        copy.endRow();
    }
    copy.finish();
    db.analyze();
}

// The sales and the empty sale-line table, loaded once for the run.
ServerBenchDatabase& sales()
{
    static ServerBenchDatabase db(QString::fromUtf8(bench::kSaleTables));
    static const bool filled = (fillSales(db), true);
    Q_UNUSED(filled);
    return db;
}

// A numeric's text ("1234.5000") as an exact amount, without a detour
// through QString or double.
Money moneyOf(const char* text)
{
    const bool negative = *text == '-';
    if (negative)
        ++text;
    qint64 scaled = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
        scaled = scaled * 10 + (*text - '0');
    int decimals = 0;
    if (*text == '.') {
        for (++text; *text >= '0' && *text <= '9' && decimals < 4; ++text, ++decimals)
            scaled = scaled * 10 + (*text - '0');
    }
    for (; decimals < 4; ++decimals)
        scaled *= 10;
    return Money::fromScaled(negative ? -scaled : scaled);
}

// Every cell of a text-format result read into the program's kinds of
// value: whole numbers into qint64, amounts into Money, text into QString
// (or, with `textAsBytes`, left as libpq's bytes). Returns the rows.
int readAllCells(const PGresult* result, bool textAsBytes)
{
    const int rows = PQntuples(result);
    const int columns = PQnfields(result);
    std::vector<Oid> types(static_cast<size_t>(columns));
    for (int c = 0; c < columns; ++c)
        types[size_t(c)] = PQftype(result, c);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            if (PQgetisnull(result, r, c))
                continue;
            const char* text = PQgetvalue(result, r, c);
            switch (types[size_t(c)]) {
            case kInt4:
            case kInt8: benchmark::DoNotOptimize(std::strtoll(text, nullptr, 10)); break;
            case kNumeric: benchmark::DoNotOptimize(moneyOf(text)); break;
            default:
                if (textAsBytes)
                    benchmark::DoNotOptimize(text);
                else
                    benchmark::DoNotOptimize(QString::fromUtf8(text, PQgetlength(result, r, c)));
                break;
            }
        }
    }
    return rows;
}

// A statement prepared once on the raw connection under `name`.
void prepareRaw(PGconn* connection, const char* name, const QString& sql)
{
    PQclear(PQexec(connection, (QByteArray("DEALLOCATE ") + name).constData()));
    bench::checked(PQprepare(connection, name, sql.toUtf8().constData(), 0, nullptr), connection, sql);
}

// ---- reading every field of every row ------------------------------------

void ReadTableThroughRecordset(benchmark::State& state)
{
    ado::Connection& connection = sales().connection();
    for (auto _ : state) {
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM Sale"), connection, ado::adOpenKeyset, ado::adLockOptimistic);
        const int fields = rs.fieldCount();
        while (!rs.IsEOF()) {
            for (int i = 0; i < fields; ++i)
                benchmark::DoNotOptimize(rs.value(i));
            rs.MoveNext();
        }
    }
    state.SetItemsProcessed(state.iterations() * kReadRows);
}
BENCHMARK(server::ReadTableThroughRecordset)->Unit(benchmark::kMillisecond);

void readRaw(benchmark::State& state, bool textAsBytes)
{
    PGconn* raw = sales().raw();
    prepareRaw(raw, "read_sales", QStringLiteral("SELECT * FROM sale"));
    int rows = 0;
    for (auto _ : state) {
        const PgResult result = bench::checked(PQexecPrepared(raw, "read_sales", 0, nullptr, nullptr, nullptr, 0),
                                               raw, QStringLiteral("read_sales"));
        rows = readAllCells(result.get(), textAsBytes);
    }
    if (rows != kReadRows)
        state.SkipWithError("the raw read missed rows");
    state.SetItemsProcessed(state.iterations() * kReadRows);
}

void ReadTableWithRawLibpq(benchmark::State& state)
{
    readRaw(state, false);
}
BENCHMARK(server::ReadTableWithRawLibpq)->Unit(benchmark::kMillisecond);

void ReadTableWithRawLibpqBytesOnly(benchmark::State& state)
{
    readRaw(state, true);
}
BENCHMARK(server::ReadTableWithRawLibpqBytesOnly)->Unit(benchmark::kMillisecond);

// ---- a batch of new rows in one transaction ------------------------------

void emptyLines(benchmark::State& state, PGconn* raw)
{
    state.PauseTiming();
    bench::runSql(raw, QStringLiteral("DELETE FROM saleline"));
    state.ResumeTiming();
}

int storedLines(PGconn* raw)
{
    const PgResult count =
        bench::checked(PQexec(raw, "SELECT count(*) FROM saleline"), raw, QStringLiteral("count"));
    return std::atoi(PQgetvalue(count.get(), 0, 0));
}

void AddNewUpdateBatchThroughRecordset(benchmark::State& state)
{
    ServerBenchDatabase& db = sales();
    ado::Connection& connection = db.connection();
    for (auto _ : state) {
        emptyLines(state, db.raw());
        connection.BeginTrans();
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT * FROM SaleLine WHERE 1 = 0"), connection, ado::adOpenStatic,
                ado::adLockBatchOptimistic);
        for (const bench::SaleLineRow& line : bench::batchLines()) {
            rs.AddNew();
            rs.setValue(1, line.saleNo);
            rs.setValue(2, line.itemName);
            rs.setValue(3, line.amount);
            rs.setValue(4, line.qty);
        }
        rs.UpdateBatch();
        connection.CommitTrans();
    }
    if (storedLines(db.raw()) != kBatchRows)
        state.SkipWithError("the batch did not store its rows");
    state.SetItemsProcessed(state.iterations() * kBatchRows);
}
BENCHMARK(server::AddNewUpdateBatchThroughRecordset)->Unit(benchmark::kMillisecond);

// The INSERT prepared once; each line's values bound as texts from the
// program's values (QString, double, int), as libpq takes them.
void PreparedInsertsWithRawLibpq(benchmark::State& state)
{
    ServerBenchDatabase& db = sales();
    PGconn* raw = db.raw();
    prepareRaw(raw, "insert_line", QStringLiteral("INSERT INTO saleline (saleno, itemname, amount, qty) "
                                                  "VALUES ($1, $2, $3, $4)"));
    bool ok = true;
    for (auto _ : state) {
        emptyLines(state, raw);
        bench::runSql(raw, QStringLiteral("BEGIN"));
        for (const bench::SaleLineRow& line : bench::batchLines()) {
            const QByteArray saleNo = line.saleNo.toUtf8();
            const QByteArray itemName = line.itemName.toUtf8();
            const QByteArray amount = QByteArray::number(line.amount, 'g', 17);
            const QByteArray qty = QByteArray::number(line.qty);
            const char* values[] = {saleNo.constData(), itemName.constData(), amount.constData(), qty.constData()};
            PGresult* result = PQexecPrepared(raw, "insert_line", 4, values, nullptr, nullptr, 0);
            ok = PQresultStatus(result) == PGRES_COMMAND_OK && ok;
            PQclear(result);
        }
        bench::runSql(raw, QStringLiteral("COMMIT"));
    }
    if (!ok || storedLines(raw) != kBatchRows)
        state.SkipWithError("a raw insert failed");
    state.SetItemsProcessed(state.iterations() * kBatchRows);
}
BENCHMARK(server::PreparedInsertsWithRawLibpq)->Unit(benchmark::kMillisecond);

// ---- the invoice window's record source -----------------------------------

// The shipped schema and rows, and the invoices' headers as the SQLite
// form of the invoice benchmarks stores them (the record source reads the
// headers alone).
void fillInvoices(ServerBenchDatabase& db)
{
    using bench::InvoiceBenchDatabase;
    bench::PgCopy copy(db.raw(), QStringLiteral("invoice"), InvoiceBenchDatabase::kHeaderColumns.toLower());
    for (int n = 1; n <= kInvoices; ++n) {
        for (const QString& value : InvoiceBenchDatabase::headerValues(n, InvoiceBenchDatabase::lines(n))) {
            if (value.isNull())
                copy.addNull();
            else
                copy.add(value);
        }
        copy.endRow();
    }
    copy.finish();
    db.analyze();
}

ServerBenchDatabase& invoices()
{
    static ServerBenchDatabase db(bench::InvoiceBenchDatabase::sourceText(QStringLiteral("db/schema.sql"))
                                  + bench::InvoiceBenchDatabase::sourceText(QStringLiteral("db/seed.sql")));
    static const bool filled = (fillInvoices(db), true);
    Q_UNUSED(filled);
    return db;
}

// The record source as the invoice window's controller opens it.
QString invoiceSource()
{
    ensureApplication();
    auto& w = forms::New<frmInvoice>();
    const DocumentMembers& m = w.members();
    const QString sql = m.selectList() + m.fromText + m.orderText;
    forms::FormRegistry::instance().clear();
    return sql;
}

void OpenInvoiceSourceThroughRecordset(benchmark::State& state)
{
    ado::Connection& connection = invoices().connection();
    const QString sql = invoiceSource();
    for (auto _ : state) {
        ado::Recordset rs;
        rs.Open(sql, connection, ado::adOpenKeyset, ado::adLockOptimistic);
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}
BENCHMARK(server::OpenInvoiceSourceThroughRecordset)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bench::warmUpSeconds())
    ->MinTime(bench::leastSeconds(2));

// What the user waits for: the open and the first record's values, as
// the window shows them. The rows not read are given up outside the
// timing (a window keeps its record source open).
void OpenInvoiceSourceFirstRecord(benchmark::State& state)
{
    ado::Connection& connection = invoices().connection();
    const QString sql = invoiceSource();
    for (auto _ : state) {
        auto rs = std::make_unique<ado::Recordset>();
        rs->Open(sql, connection, ado::adOpenKeyset, ado::adLockOptimistic);
        const int fields = rs->fieldCount();
        for (int i = 0; i < fields; ++i)
            benchmark::DoNotOptimize(rs->value(i));
        state.PauseTiming();
        rs.reset();
        state.ResumeTiming();
    }
}
// Its time is the wait on the server, not this thread's CPU. The number of
// runs is fixed: the first record comes in a few milliseconds, and runs set
// by a time would repeat the untimed give-up of each run's unread rows
// thousands of times.
constexpr int kFirstRecordRuns = 25;
BENCHMARK(server::OpenInvoiceSourceFirstRecord)->Unit(benchmark::kMillisecond)->Iterations(kFirstRecordRuns)->UseRealTime();

// The invoice window opened on the server, as the user opens it: to its
// first record shown with its counter ("1/N"). Its time is the wait, as
// above; the window is closed outside the timing.
void OpenInvoiceWindowFirstRecord(benchmark::State& state)
{
    ado::Connection& connection = invoices().connection();
    const std::shared_ptr<ado::Connection> before = gConnection;
    gConnection = std::shared_ptr<ado::Connection>(&connection, [](ado::Connection*) {});
    vb::ScriptedMsgBox msgs;
    QString counter;
    for (auto _ : state) {
        auto& w = forms::New<frmInvoice>();
        forms::Load(w);
        counter = w.txtRecords.Text();
        state.PauseTiming();
        forms::Unload(w);
        forms::FormRegistry::instance().clear();
        state.ResumeTiming();
    }
    gConnection = before;
    if (!msgs.shown().empty())
        state.SkipWithError(("a message box: " + msgs.last().prompt.toStdString()).c_str());
    else if (counter != QStringLiteral("1/%1").arg(kInvoices))
        state.SkipWithError(("the counter shows " + counter.toStdString()).c_str());
}
BENCHMARK(server::OpenInvoiceWindowFirstRecord)->Unit(benchmark::kMillisecond)->Iterations(kFirstRecordRuns)->UseRealTime();

// The same SELECT (as the translator writes it for the server, knowing its
// tables) prepared once and run, its rows kept as libpq holds them: what
// the recordset's open must at least do.
void OpenInvoiceSourceWithRawLibpq(benchmark::State& state)
{
    PGconn* raw = invoices().raw();
    prepareRaw(raw, "invoice_source", ado::jet::translate(invoiceSource(), invoices().connection().database().get()));
    int rows = 0;
    for (auto _ : state) {
        const PgResult result =
            bench::checked(PQexecPrepared(raw, "invoice_source", 0, nullptr, nullptr, nullptr, 0), raw,
                           QStringLiteral("invoice_source"));
        rows = PQntuples(result.get());
        benchmark::DoNotOptimize(rows);
    }
    if (rows != kInvoices)
        state.SkipWithError("the raw read missed rows");
}
BENCHMARK(server::OpenInvoiceSourceWithRawLibpq)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bench::warmUpSeconds())
    ->MinTime(bench::leastSeconds(2));

}  // namespace

}  // namespace server
