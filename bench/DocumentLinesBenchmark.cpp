// The lines of a document through the line store against raw SQLite on the
// same table: saving a 20-line document, and loading the 10 lines of one
// document among a million stored lines.
#include "AdoBenchSupport.h"

#include "core/globals/sysGlobal.h"
#include "documents/documentdata/LineStore.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

#include <sqlite3.h>

namespace {

constexpr int kDocuments = 100'000;
constexpr int kLinesPerDocument = 10;
constexpr int kSavedDocumentLines = 20;
const QString kSavedNumber = QStringLiteral("IV67999999");
const QString kLoadedNumber = QStringLiteral("IV67050000");

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// The shipped schema with a million invoice lines.
struct LinesDatabase {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Kestrova.db"));
    std::shared_ptr<ado::Connection> connection = std::make_shared<ado::Connection>();

    LinesDatabase()
    {
        QFile schema(QStringLiteral(KESTROVA_SOURCE_DIR "/db/schema.sql"));
        schema.open(QIODevice::ReadOnly);
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr);
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO ItemInvoice (InvoiceNo, ItemNo, ItemName, ItemDescription, ItemQuantity, "
                           "ItemUOM, ItemUnitPrice, ItemAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &insert, nullptr);
        for (int d = 0; d < kDocuments; ++d) {
            const QByteArray number = utf8(QStringLiteral("IV67%1").arg(d, 6, 10, QLatin1Char('0')));
            for (int i = 1; i <= kLinesPerDocument; ++i) {
                const QByteArray itemNo = QByteArray::number(i);
                const QByteArray name = utf8(QStringLiteral("สินค้า %1").arg(d % 700 + i));
                sqlite3_bind_text(insert, 1, number.constData(), int(number.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 2, itemNo.constData(), int(itemNo.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 3, name.constData(), int(name.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 4, "", 0, SQLITE_STATIC);
                sqlite3_bind_text(insert, 5, "2.00", -1, SQLITE_STATIC);
                sqlite3_bind_text(insert, 6, "ชิ้น", -1, SQLITE_STATIC);
                sqlite3_bind_text(insert, 7, "1,500.00", -1, SQLITE_STATIC);
                sqlite3_bind_text(insert, 8, "3,000.00", -1, SQLITE_STATIC);
                sqlite3_step(insert);
                sqlite3_reset(insert);
            }
        }
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);

        bench::openThroughDataLink(*connection, path);
    }
    ~LinesDatabase() { connection->Close(); }
};

// The lines database as gConnection while a benchmark runs; the benchmarks
// of other windows keep theirs.
class UsingLinesDatabase {
public:
    UsingLinesDatabase() : m_saved(std::exchange(gConnection, database().connection)) {}
    ~UsingLinesDatabase() { gConnection = std::move(m_saved); }
    UsingLinesDatabase(const UsingLinesDatabase&) = delete;
    UsingLinesDatabase& operator=(const UsingLinesDatabase&) = delete;

private:
    static LinesDatabase& database()
    {
        static LinesDatabase db;
        return db;
    }

    std::shared_ptr<ado::Connection> m_saved;
};

const std::vector<DocumentLine>& savedLines()
{
    static const std::vector<DocumentLine> lines = [] {
        std::vector<DocumentLine> v;
        for (int i = 1; i <= kSavedDocumentLines; ++i)
            v.push_back({QString::number(i), QStringLiteral("สินค้าบริการ รายการที่ %1").arg(i),
                         i % 4 == 0 ? QStringLiteral("รายละเอียดของรายการ") : QString(), QStringLiteral("2.00"),
                         QStringLiteral("ชิ้น"), QStringLiteral("1,500.00"), QStringLiteral("3,000.00")});
        return v;
    }();
    return lines;
}

// ---- saving a 20-line document in one transaction -------------------------

void SaveDocumentLinesThroughLineStore(benchmark::State& state)
{
    const UsingLinesDatabase use;
    const LineStore store(QStringLiteral("ItemInvoice"), QStringLiteral("InvoiceNo"));
    for (auto _ : state) {
        gConnection->BeginTrans();
        store.save(kSavedNumber, savedLines());
        gConnection->CommitTrans();
    }
    state.SetItemsProcessed(state.iterations() * kSavedDocumentLines);
}
BENCHMARK(SaveDocumentLinesThroughLineStore)->Unit(benchmark::kMicrosecond);

void bindUtf16Text(sqlite3_stmt* statement, int index, const QString& text)
{
    sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

// The same rows by statements prepared once: delete the old lines, insert the new.
void SaveDocumentLinesWithRawSqlite(benchmark::State& state)
{
    const UsingLinesDatabase use;
    sqlite3* handle = gConnection->handle();
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(handle, "DELETE FROM ItemInvoice WHERE InvoiceNo = ?", -1, &remove, nullptr);
    sqlite3_prepare_v2(handle,
                       "INSERT INTO ItemInvoice (InvoiceNo, ItemNo, ItemName, ItemDescription, ItemQuantity, "
                       "ItemUOM, ItemUnitPrice, ItemAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    for (auto _ : state) {
        sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        bindUtf16Text(remove, 1, kSavedNumber);
        sqlite3_step(remove);
        sqlite3_reset(remove);
        for (const DocumentLine& line : savedLines()) {
            bindUtf16Text(insert, 1, kSavedNumber);
            bindUtf16Text(insert, 2, line.itemNo);
            bindUtf16Text(insert, 3, line.name);
            bindUtf16Text(insert, 4, line.description);
            bindUtf16Text(insert, 5, line.quantity);
            bindUtf16Text(insert, 6, line.uom);
            bindUtf16Text(insert, 7, line.unitPrice);
            bindUtf16Text(insert, 8, line.amount);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(remove);
    sqlite3_finalize(insert);
    state.SetItemsProcessed(state.iterations() * kSavedDocumentLines);
}
BENCHMARK(SaveDocumentLinesWithRawSqlite)->Unit(benchmark::kMicrosecond);

// ---- loading the 10 lines of one document among a million -----------------

void LoadDocumentLinesThroughLineStore(benchmark::State& state)
{
    const UsingLinesDatabase use;
    const LineStore store(QStringLiteral("ItemInvoice"), QStringLiteral("InvoiceNo"));
    for (auto _ : state)
        benchmark::DoNotOptimize(store.load(kLoadedNumber));
    state.SetItemsProcessed(state.iterations() * kLinesPerDocument);
}
BENCHMARK(LoadDocumentLinesThroughLineStore)->Unit(benchmark::kMicrosecond);

const char* const kRawSelect =
    "SELECT ItemNo, ItemName, ItemDescription, ItemQuantity, ItemUOM, ItemUnitPrice, ItemAmount "
    "FROM ItemInvoice WHERE InvoiceNo = ? ORDER BY ItemId";

// The indexed SELECT prepared once, every column read into QString.
void LoadDocumentLinesWithRawSqlite(benchmark::State& state)
{
    const UsingLinesDatabase use;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(gConnection->handle(), kRawSelect, -1, &select, nullptr);
    for (auto _ : state) {
        bindUtf16Text(select, 1, kLoadedNumber);
        benchmark::DoNotOptimize(bench::readAllColumns(select));
        sqlite3_reset(select);
    }
    sqlite3_finalize(select);
    state.SetItemsProcessed(state.iterations() * kLinesPerDocument);
}
BENCHMARK(LoadDocumentLinesWithRawSqlite)->Unit(benchmark::kMicrosecond);

// The same, prepared at each load as the other raw reads here are.
void LoadDocumentLinesWithRawSqlitePreparedEachTime(benchmark::State& state)
{
    const UsingLinesDatabase use;
    for (auto _ : state) {
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(gConnection->handle(), kRawSelect, -1, &select, nullptr);
        bindUtf16Text(select, 1, kLoadedNumber);
        benchmark::DoNotOptimize(bench::readAllColumns(select));
        sqlite3_finalize(select);
    }
    state.SetItemsProcessed(state.iterations() * kLinesPerDocument);
}
BENCHMARK(LoadDocumentLinesWithRawSqlitePreparedEachTime)->Unit(benchmark::kMicrosecond);

}  // namespace
