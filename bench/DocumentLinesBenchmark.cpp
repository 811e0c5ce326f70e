// The lines of a document through the line store against raw SQLite on the
// same table: saving a 20-line document, and loading the 10 lines of one
// document among a million stored lines.
#include "SmokeRun.h"
#include "AdoBenchSupport.h"

#include "core/globals/sysGlobal.h"
#include "documents/documentdata/LineStore.h"

#include <QAnyStringView>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <sqlite3.h>

namespace {

// 100,000 documents; 2,000 in a smoke run.
const int kDocuments = bench::sized(100'000, 2'000);
// The fill writes this many rows for each document, so 100,000 documents give 1,000,000 rows and
// 2,000 give 20,000. The load that builds lines also fails its benchmark when its last pass reads
// another count.
constexpr int kLinesPerDocument = 10;
constexpr int kSavedDocumentLines = 20;
// Lies outside the filled range, whose highest number is IV67099999 for 100,000 documents, so the
// saves leave the loaded document's rows alone.
const QString kSavedNumber = QStringLiteral("IV67999999");
// The document in the middle.
const QString kLoadedNumber = QStringLiteral("IV67%1").arg(kDocuments / 2, 6, 10, QLatin1Char('0'));

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// The shipped schema with a million invoice lines.
struct LinesDatabase {
    // Declared first because path is built from it. Members are destroyed in reverse order, so the
    // directory is removed after the connection member is gone.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Kestrova.db"));
    std::shared_ptr<ado::Connection> connection = std::make_shared<ado::Connection>();

    LinesDatabase()
    {
        QFile schema(QStringLiteral(KESTROVA_SOURCE_DIR "/db/schema.sql"));
        schema.open(QIODevice::ReadOnly);
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        // The temporary from readAll lives until the end of this statement, so the pointer stays
        // valid while sqlite3_exec runs the statements of the script one after another.
        sqlite3_exec(db, schema.readAll().constData(), nullptr, nullptr, nullptr);
        // One transaction spans the whole fill. Without it each INSERT would commit on its own,
        // and a million commits would dominate the set-up.
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO ItemInvoice (InvoiceNo, ItemNo, ItemName, ItemDescription, ItemQuantity, "
                           "ItemUOM, ItemUnitPrice, ItemAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                           -1, &insert, nullptr);
        for (int d = 0; d < kDocuments; ++d) {
            // Padded with zeros to six digits: d = 42 gives IV67000042. kLoadedNumber is formatted
            // the same way and therefore matches a filled document.
            const QByteArray number = utf8(QStringLiteral("IV67%1").arg(d, 6, 10, QLatin1Char('0')));
            for (int i = 1; i <= kLinesPerDocument; ++i) {
                const QByteArray itemNo = QByteArray::number(i);
                // Names repeat across documents: document 0 uses 1 to 10, document 699 uses 700 to
                // 709, and document 700 starts again at 1.
                const QByteArray name = utf8(QStringLiteral("สินค้า %1").arg(d % 700 + i));
                // SQLITE_TRANSIENT makes SQLite copy the bytes, since these arrays are locals of
                // the loops. The literals below live as long as the program and can be bound as
                // SQLITE_STATIC without a copy.
                sqlite3_bind_text(insert, 1, number.constData(), int(number.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 2, itemNo.constData(), int(itemNo.size()), SQLITE_TRANSIENT);
                sqlite3_bind_text(insert, 3, name.constData(), int(name.size()), SQLITE_TRANSIENT);
                // The description is stored as an empty text, not as Null.
                sqlite3_bind_text(insert, 4, "", 0, SQLITE_STATIC);
                // Quantity, price and amount are stored as formatted text, with thousands
                // separators, and agree with each other: 2.00 times 1,500.00 is 3,000.00.
                sqlite3_bind_text(insert, 5, "2.00", -1, SQLITE_STATIC);
                sqlite3_bind_text(insert, 6, "ชิ้น", -1, SQLITE_STATIC);
                sqlite3_bind_text(insert, 7, "1,500.00", -1, SQLITE_STATIC);
                sqlite3_bind_text(insert, 8, "3,000.00", -1, SQLITE_STATIC);
                sqlite3_step(insert);
                // A stepped statement must be reset before it can be bound again for the next row.
                sqlite3_reset(insert);
            }
        }
        // The statement has to go before the close below: sqlite3_close refuses with SQLITE_BUSY
        // while a prepared statement remains.
        sqlite3_finalize(insert);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);

        // Opened only after the fill is committed and its own handle closed, so the measured
        // connection starts on the complete table.
        bench::openThroughDataLink(*connection, path);
    }
    // Closes the connection explicitly, before the members are destroyed and the directory with
    // the database file is removed.
    ~LinesDatabase() { connection->Close(); }
};

// The lines database as gConnection while a benchmark runs; the benchmarks
// of other windows keep theirs.
class UsingLinesDatabase {
public:
    // The first construction also builds the database, which takes long. The benchmarks therefore
    // create this object ahead of their timing loop.
    UsingLinesDatabase() : m_saved(std::exchange(gConnection, database().connection)) {}
    ~UsingLinesDatabase() { gConnection = std::move(m_saved); }
    // A copy would put a saved connection back a second time, so exactly one object answers for
    // each swap.
    UsingLinesDatabase(const UsingLinesDatabase&) = delete;
    UsingLinesDatabase& operator=(const UsingLinesDatabase&) = delete;

private:
    static LinesDatabase& database()
    {
        // Built on first use and shared by the benchmarks here, so a run that selects none of them
        // skips the fill. Rows saved by one benchmark are still there for the next.
        static LinesDatabase db;
        return db;
    }

    std::shared_ptr<ado::Connection> m_saved;
};

const std::vector<DocumentLine>& savedLines()
{
    // Built once and handed out by reference, so later saves do not pay for making the strings.
    // The raw save with checks also keeps pointers into this vector, which must not change after
    // it is built.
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
        // Beginning and committing are timed too, as in the raw saves. Each pass saves the same
        // lines under the same number.
        gConnection->BeginTrans();
        store.save(kSavedNumber, savedLines());
        gConnection->CommitTrans();
    }
    // Counts lines rather than documents, so the reported rate is lines per second: 20 for each
    // pass.
    state.SetItemsProcessed(state.iterations() * kSavedDocumentLines);
}
BENCHMARK(SaveDocumentLinesThroughLineStore)->Unit(benchmark::kMicrosecond);

void bindUtf16Text(sqlite3_stmt* statement, int index, const QString& text)
{
    // The length is in bytes, two for each UTF-16 unit: the ten characters of IV67999999 make 20.
    // A null QString still gives a valid pointer here, so it is stored as empty text and not as
    // Null.
    sqlite3_bind_text16(statement, index, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
}

// The same rows by statements prepared once: delete the old lines, insert the new.
void SaveDocumentLinesWithRawSqlite(benchmark::State& state)
{
    const UsingLinesDatabase use;
    // The same connection the line store works on, so both sides run under the same connection
    // settings.
    sqlite3* handle = gConnection->handle();
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(handle, "DELETE FROM ItemInvoice WHERE InvoiceNo = ?", -1, &remove, nullptr);
    sqlite3_prepare_v2(handle,
                       "INSERT INTO ItemInvoice (InvoiceNo, ItemNo, ItemName, ItemDescription, ItemQuantity, "
                       "ItemUOM, ItemUnitPrice, ItemAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    for (auto _ : state) {
        // IMMEDIATE takes the write lock at the start instead of at the first write.
        sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // Removes what an earlier pass or benchmark stored under this number, so the 20 inserts
        // below do not pile up from pass to pass.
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

// The line store's save by statements prepared once, with its checks: in
// one transaction the stored rows of the number read (the line columns and
// ItemId, in stored order), each line compared text by text with the row of
// its place, a row that differs updated by its ItemId only while it holds
// what was read, rows no line takes deleted the same way, lines without a
// row inserted. The saved lines are stored already after the first save,
// untimed: as with the line store, no row is written.
void SaveDocumentLinesWithRawSqliteSameChecks(benchmark::State& state)
{
    const UsingLinesDatabase use;
    sqlite3* handle = gConnection->handle();
    const auto prepare = [handle](const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr);
        return statement;
    };
    sqlite3_stmt* begin = prepare("BEGIN IMMEDIATE");
    sqlite3_stmt* commit = prepare("COMMIT");
    // ItemId comes last, as column 7, so that columns 0 to 6 line up with the seven texts of a
    // line.
    sqlite3_stmt* stored = prepare("SELECT ItemNo, ItemName, ItemDescription, ItemQuantity, ItemUOM, ItemUnitPrice, "
                                   "ItemAmount, ItemId FROM ItemInvoice WHERE InvoiceNo = ? ORDER BY ItemId");
    // Parameters 1 to 7 are the new texts, 8 the ItemId and 9 to 15 the texts as read. The old
    // texts are compared with IS because = is not true for two Nulls, and a row holding a Null
    // would then not be found.
    sqlite3_stmt* update = prepare(
        "UPDATE ItemInvoice SET ItemNo = ?, ItemName = ?, ItemDescription = ?, ItemQuantity = ?, ItemUOM = ?, "
        "ItemUnitPrice = ?, ItemAmount = ? WHERE ItemId = ? AND ItemNo IS ? AND ItemName IS ? AND ItemDescription IS "
        "? AND ItemQuantity IS ? AND ItemUOM IS ? AND ItemUnitPrice IS ? AND ItemAmount IS ?");
    // There are no new texts here, so the ItemId is parameter 1 and the texts as read are 2 to 8.
    sqlite3_stmt* remove = prepare("DELETE FROM ItemInvoice WHERE ItemId = ? AND ItemNo IS ? AND ItemName IS ? AND "
                                   "ItemDescription IS ? AND ItemQuantity IS ? AND ItemUOM IS ? AND ItemUnitPrice IS "
                                   "? AND ItemAmount IS ?");
    sqlite3_stmt* insert = prepare("INSERT INTO ItemInvoice (InvoiceNo, ItemNo, ItemName, ItemDescription, "
                                   "ItemQuantity, ItemUOM, ItemUnitPrice, ItemAmount) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    // A stored row as read that differs from the line of its place (none
    // past the lines): its ItemId and its seven texts (nothing for a Null).
    struct Row {
        const DocumentLine* line;
        sqlite3_int64 itemId;
        // Owned copies, because the pointers SQLite returns for a column are valid only until the
        // statement is stepped or reset.
        std::array<std::optional<QByteArray>, 7> texts;
    };
    // Binds the ItemId at first and the seven texts after it, the order in which both the UPDATE
    // and the DELETE end. The UPDATE passes 8, the DELETE 1.
    const auto bindRead = [](sqlite3_stmt* s, int first, const Row& row) {
        sqlite3_bind_int64(s, first, row.itemId);
        for (int i = 0; i < 7; ++i) {
            // Must be a reference: the text is bound as SQLITE_STATIC, so its bytes have to stay
            // in the row until the statement has been stepped.
            const std::optional<QByteArray>& text = row.texts[size_t(i)];
            if (text)
                sqlite3_bind_text(s, first + 1 + i, text->constData(), int(text->size()), SQLITE_STATIC);
            else
                sqlite3_bind_null(s, first + 1 + i);
        }
    };
    bool ok = true;
    const auto save = [&] {
        // The step stands left of && so that it runs even when an earlier one failed. Once false,
        // ok stays false until it is checked after the loop.
        ok = sqlite3_step(begin) == SQLITE_DONE && ok;
        sqlite3_reset(begin);
        const std::vector<DocumentLine>& lines = savedLines();
        std::vector<Row> changed;
        size_t place = 0;
        bindUtf16Text(stored, 1, kSavedNumber);
        // Differing rows are only collected here and written after the SELECT is reset, so the
        // table does not change under the open read.
        while (sqlite3_step(stored) == SQLITE_ROW) {
            const DocumentLine* line = place < lines.size() ? &lines[place] : nullptr;
            // In the order of the SELECT's columns, since the comparison below pairs them by
            // index.
            const QString* texts[] = {line ? &line->itemNo : nullptr, line ? &line->name : nullptr,
                                      line ? &line->description : nullptr, line ? &line->quantity : nullptr,
                                      line ? &line->uom : nullptr, line ? &line->unitPrice : nullptr,
                                      line ? &line->amount : nullptr};
            bool same = line != nullptr;
            for (int i = 0; i < 7 && same; ++i) {
                const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stored, i));
                // A Null column gives no bytes and counts as different, even from an empty text.
                // The stored UTF-8 is compared directly with the UTF-16 text, without building a
                // QString.
                same = bytes && QAnyStringView::equal(*texts[i], QUtf8StringView(bytes, sqlite3_column_bytes(stored, i)));
            }
            if (!same) {
                Row row{line, sqlite3_column_int64(stored, 7), {}};
                for (int i = 0; i < 7; ++i) {
                    if (sqlite3_column_type(stored, i) != SQLITE_NULL)
                        row.texts[size_t(i)] = QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(stored, i)),
                                                          sqlite3_column_bytes(stored, i));
                }
                changed.push_back(std::move(row));
            }
            ++place;
        }
        sqlite3_reset(stored);
        // A row with a line of its place takes the line's texts; one without is deleted.
        for (const Row& row : changed) {
            sqlite3_stmt* write = row.line ? update : remove;
            // After the new texts of an UPDATE are bound this has moved on to 8; for a DELETE it
            // stays 1.
            int first = 1;
            if (row.line) {
                const DocumentLine& l = *row.line;
                for (const QString* text : {&l.itemNo, &l.name, &l.description, &l.quantity, &l.uom, &l.unitPrice,
                                            &l.amount})
                    bindUtf16Text(update, first++, *text);
            }
            bindRead(write, first, row);
            // If the row no longer holds what was read, the WHERE finds nothing and the change
            // count is 0, which marks the save as failed.
            ok = sqlite3_step(write) == SQLITE_DONE && sqlite3_changes(handle) == 1 && ok;
            sqlite3_reset(write);
        }
        // place now equals the number of stored rows. With none stored all 20 lines are inserted,
        // with 15 stored the last five, and with 20 or more none.
        for (; place < lines.size(); ++place) {
            const DocumentLine& l = lines[place];
            bindUtf16Text(insert, 1, kSavedNumber);
            bindUtf16Text(insert, 2, l.itemNo);
            bindUtf16Text(insert, 3, l.name);
            bindUtf16Text(insert, 4, l.description);
            bindUtf16Text(insert, 5, l.quantity);
            bindUtf16Text(insert, 6, l.uom);
            bindUtf16Text(insert, 7, l.unitPrice);
            bindUtf16Text(insert, 8, l.amount);
            ok = sqlite3_step(insert) == SQLITE_DONE && ok;
            sqlite3_reset(insert);
        }
        ok = sqlite3_step(commit) == SQLITE_DONE && ok;
        sqlite3_reset(commit);
    };
    save();
    for (auto _ : state)
        save();
    for (sqlite3_stmt* s : {begin, commit, stored, update, remove, insert})
        sqlite3_finalize(s);
    if (!ok)
        state.SkipWithError("a raw write failed");
    state.SetItemsProcessed(state.iterations() * kSavedDocumentLines);
}
BENCHMARK(SaveDocumentLinesWithRawSqliteSameChecks)->Unit(benchmark::kMicrosecond);

// ---- loading the 10 lines of one document among a million -----------------

void LoadDocumentLinesThroughLineStore(benchmark::State& state)
{
    const UsingLinesDatabase use;
    // The store is made once outside the loop, so the time is that of load alone.
    const LineStore store(QStringLiteral("ItemInvoice"), QStringLiteral("InvoiceNo"));
    for (auto _ : state)
        benchmark::DoNotOptimize(store.load(kLoadedNumber));
    state.SetItemsProcessed(state.iterations() * kLinesPerDocument);
}
BENCHMARK(LoadDocumentLinesThroughLineStore)->Unit(benchmark::kMicrosecond);

// Rows come in stored order, by ItemId, and not by the line number in ItemNo. A caller that needs
// line-number order has to check it itself.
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
        // Ends the read so that the next pass can bind and step the same prepared statement.
        sqlite3_reset(select);
    }
    sqlite3_finalize(select);
    state.SetItemsProcessed(state.iterations() * kLinesPerDocument);
}
BENCHMARK(LoadDocumentLinesWithRawSqlite)->Unit(benchmark::kMicrosecond);

// The same read kept as the line store gives it back: each row's texts in
// a line of the returned lines, which are checked to be in line-number
// order (and put in it when not). The read above drops each text at once.
void LoadDocumentLinesWithRawSqliteIntoLines(benchmark::State& state)
{
    const UsingLinesDatabase use;
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(gConnection->handle(), kRawSelect, -1, &select, nullptr);
    const auto text = [select](int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(select, column)),
                                 sqlite3_column_bytes(select, column));
    };
    size_t loaded = 0;
    for (auto _ : state) {
        bindUtf16Text(select, 1, kLoadedNumber);
        // A fresh vector for each pass, so allocating the lines and their strings is part of the
        // measured time.
        std::vector<DocumentLine> lines;
        bool ordered = true;
        // The lowest int lets the first row pass the order check whatever its number.
        int previous = std::numeric_limits<int>::min();
        while (sqlite3_step(select) == SQLITE_ROW) {
            DocumentLine& line = lines.emplace_back();
            line.itemNo = text(0);
            line.name = text(1);
            line.description = text(2);
            line.quantity = text(3);
            line.uom = text(4);
            line.unitPrice = text(5);
            line.amount = text(6);
            // Compared as numbers because as text "10" would come before "2". Text that is not a
            // number counts as 0.
            const int number = line.itemNo.toInt();
            // One step back is enough to clear the flag for the pass: 1, 3, 2 fails at 2, because
            // 2 is less than 3.
            ordered = ordered && number >= previous;
            previous = number;
        }
        sqlite3_reset(select);
        if (!ordered)
            std::stable_sort(lines.begin(), lines.end(), [](const DocumentLine& a, const DocumentLine& b) {
                // Parses the numbers again at each comparison, a cost met only when the rows were
                // out of order. The stable sort keeps lines with equal numbers in stored order.
                return a.itemNo.toInt() < b.itemNo.toInt();
            });
        // Overwritten by each pass, so the check after the loop sees the count of the last one.
        loaded = lines.size();
        benchmark::DoNotOptimize(lines);
    }
    sqlite3_finalize(select);
    if (loaded != size_t(kLinesPerDocument))
        state.SkipWithError("the raw read missed lines");
    state.SetItemsProcessed(state.iterations() * kLinesPerDocument);
}
BENCHMARK(LoadDocumentLinesWithRawSqliteIntoLines)->Unit(benchmark::kMicrosecond);

// The same, prepared at each load as the other raw reads here are.
void LoadDocumentLinesWithRawSqlitePreparedEachTime(benchmark::State& state)
{
    const UsingLinesDatabase use;
    for (auto _ : state) {
        // Preparing and finalizing inside the loop adds the parsing and planning of the SELECT to
        // each load, which the loads with one prepared statement pay once, untimed.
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
