// The invoice window over 100,000 invoices of ten lines each, against what
// it cannot do without: opening it against its record source opened alone
// plus the window over an empty table; moving to the next invoice and
// saving an invoice of 20 lines against the raw SQLite statements that
// read or write the same rows on the same connection. Each runs a second
// untimed first, so the file and the connection's page cache are warm; the
// opens over 100,000 invoices run for two seconds, as one open alone is
// subject to the first use of the memory it takes.
#include "AdoBenchSupport.h"
#include "BenchApplication.h"
#include "BenchDatabases.h"
#include "InvoiceBenchDatabase.h"

#include "core/recordmode/RecordMode.h"
#include "core/globals/sysGlobal.h"
#include "documents/frmInvoice.h"
#include "platform/ado/Connection.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/MsgBox.h"

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace {

using bench::bindText;
using bench::failed;
using bench::InvoiceBenchDatabase;
using bench::stepToEnd;

// 100,000 invoices; KESTROVA_BENCH_INVOICES sets fewer for a quick look
// under a profiler (the figures are taken with the full number).
const int kInvoices = [] {
    const int n = qEnvironmentVariableIntValue("KESTROVA_BENCH_INVOICES");
    return n >= 100 ? n : 100000;
}();
// The moves start from this position (0-based, from the first invoice).
const int kMiddle = kInvoices / 2;
// The invoices the saves rewrite: one for the window, one for the raw statements.
const int kWindowSaved = kInvoices / 4;
const int kRawSaved = kWindowSaved + 1;
constexpr int kSavedLines = 20;

const QString kHeaderColumns = QStringLiteral(
    "InvoiceNo, InvoicePaymentTerm, InvoicePONO, InvoiceDate, InvoiceTaxID, InvoiceName, InvoiceAddress, "
    "InvoicePhone, InvoiceFAX, InvoiceGrandTotal, InvoiceVAT, InvoiceNetTotal, InvoiceComment, Type, USE_VAT, "
    "VAT_RATE, InvoiceSale, SalePercen, InvoiceCustTaxID, InvoiceCustBranch");
const QString kLineColumns =
    QStringLiteral("ItemNo, ItemName, ItemDescription, ItemQuantity, ItemUOM, ItemUnitPrice, ItemAmount");

void useInvoices(bool full)
{
    bench::useDatabase(full ? "full" : "empty",
                       [full] { return std::make_unique<InvoiceBenchDatabase>(full ? kInvoices : 0); });
}

void clickInvoice(frmInvoice& w, const char* key)
{
    w.Toolbar.ButtonClick(w.Toolbar.Buttons(QString::fromLatin1(key)));
}

void fail(benchmark::State& state, const QString& what)
{
    state.SkipWithError(what.toStdString().c_str());
}

sqlite3_stmt* prepared(const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(gConnection->handle(), sql.toUtf8().constData(), -1, &statement, nullptr);
    return statement;
}

int storedInvoiceLineCount(const QString& number)
{
    sqlite3_stmt* count = prepared(QStringLiteral("SELECT count(*) FROM ItemInvoice WHERE InvoiceNo = ?"));
    bindText(count, 1, number);
    const int n = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    return n;
}

// The invoice window loaded, and its record source as the window opens it.
frmInvoice& loadedInvoiceWindow()
{
    auto& w = forms::New<frmInvoice>();
    forms::Load(w);
    return w;
}

QString invoiceSource()
{
    auto& w = forms::New<frmInvoice>();
    const DocumentMembers& m = w.members();
    const QString sql = m.selectList() + m.fromText + m.orderText;
    forms::FormRegistry::instance().clear();
    return sql;
}

// --- opening the window ------------------------------------------------------

void openInvoiceWindow(benchmark::State& state)
{
    vb::ScriptedMsgBox msgs;
    for (auto _ : state) {
        auto& w = loadedInvoiceWindow();
        benchmark::DoNotOptimize(w.txtRecords.Text());
        forms::Unload(w);
        forms::FormRegistry::instance().clear();
    }
    failed(state, msgs);
}

void BM_DocumentOpen_InvoiceWindow(benchmark::State& state)
{
    useInvoices(true);
    openInvoiceWindow(state);
}
BENCHMARK(BM_DocumentOpen_InvoiceWindow)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->MinTime(2);

// What the window's load cannot avoid: its records opened as its
// controller opens them (keyset, optimistic, on gConnection).
void BM_DocumentOpen_RecordsetAlone(benchmark::State& state)
{
    useInvoices(true);
    const QString sql = invoiceSource();
    for (auto _ : state) {
        ado::Recordset rs;
        rs.Open(sql, *gConnection, ado::adOpenKeyset, ado::adLockOptimistic);
        benchmark::DoNotOptimize(rs.RecordCount());
    }
}
BENCHMARK(BM_DocumentOpen_RecordsetAlone)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->MinTime(2);

// The same rows by hand: the record source's SELECT translated once,
// prepared once and stepped raw, every column of every invoice into QString.
void BM_DocumentOpen_RawSqlite(benchmark::State& state)
{
    useInvoices(true);
    sqlite3_stmt* rows = prepared(ado::jet::translate(invoiceSource()));
    int count = 0;
    for (auto _ : state) {
        sqlite3_reset(rows);
        count = bench::readAllColumns(rows);
    }
    sqlite3_finalize(rows);
    if (count != kInvoices)
        state.SkipWithError("the raw read missed invoices");
}
BENCHMARK(BM_DocumentOpen_RawSqlite)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->MinTime(2);

// Its floor: the same SELECT as the engine runs it, prepared and stepped by
// hand on the same connection, every column of every row read (text left as
// SQLite's bytes, as the records keep it until a field is read).
void BM_DocumentOpen_RawSelect(benchmark::State& state)
{
    useInvoices(true);
    const QString sql = ado::jet::translate(invoiceSource());
    for (auto _ : state) {
        sqlite3_stmt* statement = prepared(sql);
        benchmark::DoNotOptimize(bench::readAllColumns(statement, true));
        sqlite3_finalize(statement);
    }
}
BENCHMARK(BM_DocumentOpen_RawSelect)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1)->MinTime(2);

// --- the next invoice ----------------------------------------------------------

void BM_DocumentNext_InvoiceWindow(benchmark::State& state)
{
    useInvoices(true);
    vb::ScriptedMsgBox msgs;
    auto& w = loadedInvoiceWindow();
    for (auto _ : state) {
        state.PauseTiming();
        w.PrimaryCLS->MoveToRecord(kMiddle);
        // What the move left for the event loop runs before the timing;
        // what the click leaves for it is timed with the click.
        QApplication::processEvents();
        state.ResumeTiming();
        clickInvoice(w, "NextRecord");
        QApplication::processEvents();
    }
    if (failed(state, msgs))
        return;
    if (w.txtFieldData(0).Text() != InvoiceBenchDatabase::number(kMiddle + 2)
        || w.lineGrid().CountItems() != InvoiceBenchDatabase::kLinesPerInvoice)
        fail(state, QStringLiteral("the next invoice is not shown: ") + w.txtFieldData(0).Text());
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_DocumentNext_InvoiceWindow)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(1);

// The same rows read raw: the header by its number, its lines by their
// invoice number through the index, every column into QString.
void BM_DocumentNext_RawSqlite(benchmark::State& state)
{
    useInvoices(true);
    sqlite3_stmt* header =
        prepared(QStringLiteral("SELECT ") + kHeaderColumns + QStringLiteral(" FROM Invoice WHERE InvoiceNo = ?"));
    sqlite3_stmt* lines = prepared(QStringLiteral("SELECT ") + kLineColumns
                                   + QStringLiteral(" FROM ItemInvoice WHERE InvoiceNo = ? ORDER BY ItemId"));
    const QString number = InvoiceBenchDatabase::number(kMiddle + 2);
    int rows = 0;
    for (auto _ : state) {
        sqlite3_reset(header);
        bindText(header, 1, number);
        rows = bench::readAllColumns(header);
        sqlite3_reset(lines);
        bindText(lines, 1, number);
        rows += bench::readAllColumns(lines);
    }
    sqlite3_finalize(header);
    sqlite3_finalize(lines);
    if (rows != 1 + InvoiceBenchDatabase::kLinesPerInvoice)
        fail(state, QStringLiteral("read %1 rows").arg(rows));
}
BENCHMARK(BM_DocumentNext_RawSqlite)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(1);

// The raw reads of BM_DocumentNext_RawSqlite plus what a move cannot skip
// on screen: each header text read put into the window's box bound to its
// column with setText, by hand. Between the timed steps the boxes are put
// back to the previous invoice's texts, so every timed setText changes a
// text, as the move's do.
std::vector<QString> rawHeaderTexts(sqlite3_stmt* header, const QString& number)
{
    sqlite3_reset(header);
    bindText(header, 1, number);
    std::vector<QString> texts;
    if (sqlite3_step(header) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(header); ++i)
            texts.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(header, i)),
                                              sqlite3_column_bytes(header, i)));
    }
    sqlite3_reset(header);
    return texts;
}

void BM_DocumentNext_RawSqliteAndSetText(benchmark::State& state)
{
    useInvoices(true);
    vb::ScriptedMsgBox msgs;
    auto& w = loadedInvoiceWindow();
    sqlite3_stmt* header =
        prepared(QStringLiteral("SELECT ") + kHeaderColumns + QStringLiteral(" FROM Invoice WHERE InvoiceNo = ?"));
    sqlite3_stmt* lines = prepared(QStringLiteral("SELECT ") + kLineColumns
                                   + QStringLiteral(" FROM ItemInvoice WHERE InvoiceNo = ? ORDER BY ItemId"));
    // The box bound to each header column, found once.
    std::vector<forms::TextBox*> boxes;
    for (const QString& column : kHeaderColumns.split(QStringLiteral(", "))) {
        forms::TextBox* bound = nullptr;
        w.txtFieldData.forEach([&](forms::TextBox& box) {
            if (box.DataField().compare(column, Qt::CaseInsensitive) == 0)
                bound = &box;
        });
        boxes.push_back(bound);
    }
    const QString number = InvoiceBenchDatabase::number(kMiddle + 2);
    const std::vector<QString> previous = rawHeaderTexts(header, InvoiceBenchDatabase::number(kMiddle + 1));
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t c = 0; c < boxes.size() && c < previous.size(); ++c) {
            if (boxes[c])
                boxes[c]->setText(previous[c]);
        }
        QApplication::processEvents();
        state.ResumeTiming();
        sqlite3_reset(header);
        bindText(header, 1, number);
        rows = 0;
        if (sqlite3_step(header) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < int(boxes.size()); ++c) {
                const QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(header, c)),
                                                       sqlite3_column_bytes(header, c));
                if (boxes[size_t(c)])
                    boxes[size_t(c)]->setText(text);
            }
        }
        sqlite3_reset(header);
        sqlite3_reset(lines);
        bindText(lines, 1, number);
        rows += bench::readAllColumns(lines);
        QApplication::processEvents();
    }
    sqlite3_finalize(header);
    sqlite3_finalize(lines);
    if (failed(state, msgs))
        return;
    if (rows != 1 + InvoiceBenchDatabase::kLinesPerInvoice)
        fail(state, QStringLiteral("read %1 rows").arg(rows));
    else if (w.txtFieldData(0).Text() != number)
        fail(state, QStringLiteral("the boxes do not show the invoice: ") + w.txtFieldData(0).Text());
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_DocumentNext_RawSqliteAndSetText)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(1);

// --- saving an invoice of 20 lines -----------------------------------------------

// Edit, then Save, of a stored invoice whose grid holds 20 lines; only the
// Save is timed, with what it leaves for the event loop. The lines change between the saves (quantities and
// prices), so every save writes changed texts.
void BM_DocumentSave_InvoiceWindow(benchmark::State& state)
{
    useInvoices(true);
    vb::ScriptedMsgBox msgs;
    auto& w = loadedInvoiceWindow();
    // Shown by a move, as the user gets there.
    w.PrimaryCLS->MoveToRecord(kWindowSaved - 2);
    clickInvoice(w, "NextRecord");
    const QString number = InvoiceBenchDatabase::number(kWindowSaved);
    if (w.txtFieldData(0).Text() != number) {
        fail(state, QStringLiteral("the invoice to save is not shown: ") + w.txtFieldData(0).Text());
        return;
    }
    int variant = 0;
    auto edit = [&] {
        clickInvoice(w, "Edit");
        w.lineGrid().clearGrid();
        w.lineGrid().fill(InvoiceBenchDatabase::lines(kWindowSaved, kSavedLines, ++variant % 7));
        w.ComputeTotals();
    };
    // Once untimed: the stored invoice has its 20 lines from here on.
    edit();
    clickInvoice(w, "Save");
    for (auto _ : state) {
        state.PauseTiming();
        edit();
        QApplication::processEvents();
        state.ResumeTiming();
        clickInvoice(w, "Save");
        QApplication::processEvents();
    }
    if (failed(state, msgs))
        return;
    if (w.PrimaryCLS->mode() != RecordMode::Browse || storedInvoiceLineCount(number) != kSavedLines)
        fail(state, QStringLiteral("the save did not store the invoice's %1 lines").arg(kSavedLines));
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_DocumentSave_InvoiceWindow)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(1);

// The 19 header texts besides the number that the raw saves write.
std::array<QString, 19> headerTexts(int invoice, const TotalsTexts& t)
{
    return {QStringLiteral("30 วัน"), QStringLiteral("PO-%1").arg(invoice), QStringLiteral("01/02/2569"),
            QStringLiteral("0105551234567"), QStringLiteral("บริษัท ลูกค้าที่ %1 จำกัด").arg(invoice),
            QStringLiteral("99 ถนนสุขุมวิท แขวงคลองเตย เขตคลองเตย กรุงเทพฯ 10110"), QStringLiteral("02-111-2222"),
            QStringLiteral("02-111-3333"), t.grandTotal, t.vat, t.netTotal, QString(), QStringLiteral("สินค้า"),
            QStringLiteral("1"), InvoiceBenchDatabase::kVatRate, QStringLiteral("0.00"), QString(),
            QStringLiteral("0105559876543"), QStringLiteral("สำนักงานใหญ่")};
}

// The same rows written raw, in one transaction: the header row updated by
// its key (the 19 columns besides the number), its lines deleted, the 20
// lines inserted, each a prepared statement; texts bound from QString.
void BM_DocumentSave_RawSqlite(benchmark::State& state)
{
    useInvoices(true);
    sqlite3_stmt* begin = prepared(QStringLiteral("BEGIN"));
    sqlite3_stmt* commit = prepared(QStringLiteral("COMMIT"));
    sqlite3_stmt* update = prepared(QStringLiteral(
        "UPDATE Invoice SET InvoicePaymentTerm = ?, InvoicePONO = ?, InvoiceDate = ?, InvoiceTaxID = ?, "
        "InvoiceName = ?, InvoiceAddress = ?, InvoicePhone = ?, InvoiceFAX = ?, InvoiceGrandTotal = ?, "
        "InvoiceVAT = ?, InvoiceNetTotal = ?, InvoiceComment = ?, Type = ?, USE_VAT = ?, VAT_RATE = ?, "
        "InvoiceSale = ?, SalePercen = ?, InvoiceCustTaxID = ?, InvoiceCustBranch = ? WHERE InvoiceId = ?"));
    sqlite3_stmt* remove = prepared(QStringLiteral("DELETE FROM ItemInvoice WHERE InvoiceNo = ?"));
    sqlite3_stmt* insert = prepared(QStringLiteral("INSERT INTO ItemInvoice (InvoiceNo, ") + kLineColumns
                                    + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    const QString number = InvoiceBenchDatabase::number(kRawSaved);
    std::vector<std::vector<DocumentLine>> variants;
    std::vector<TotalsTexts> totals;
    for (int v = 0; v < 7; ++v) {
        variants.push_back(InvoiceBenchDatabase::lines(kRawSaved, kSavedLines, v));
        totals.push_back(InvoiceBenchDatabase::totals(variants.back()));
    }
    int variant = 0;
    bool ok = true;
    auto save = [&] {
        const int v = ++variant % 7;
        const TotalsTexts& t = totals[size_t(v)];
        ok = stepToEnd(begin) == SQLITE_DONE && ok;
        const std::array<QString, 19> header = headerTexts(kRawSaved, t);
        for (int i = 0; i < 19; ++i)
            bindText(update, i + 1, header[size_t(i)]);
        sqlite3_bind_int64(update, 20, kRawSaved);
        ok = stepToEnd(update) == SQLITE_DONE && ok;
        bindText(remove, 1, number);
        ok = stepToEnd(remove) == SQLITE_DONE && ok;
        for (const DocumentLine& l : variants[size_t(v)]) {
            bindText(insert, 1, number);
            bindText(insert, 2, l.itemNo);
            bindText(insert, 3, l.name);
            bindText(insert, 4, l.description);
            bindText(insert, 5, l.quantity);
            bindText(insert, 6, l.uom);
            bindText(insert, 7, l.unitPrice);
            bindText(insert, 8, l.amount);
            ok = stepToEnd(insert) == SQLITE_DONE && ok;
        }
        ok = stepToEnd(commit) == SQLITE_DONE && ok;
    };
    save();
    for (auto _ : state)
        save();
    for (sqlite3_stmt* s : {begin, commit, update, remove, insert})
        sqlite3_finalize(s);
    if (!ok || storedInvoiceLineCount(number) != kSavedLines)
        fail(state, QStringLiteral("a raw write failed"));
}
BENCHMARK(BM_DocumentSave_RawSqlite)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(1);

// A row's texts as read, Null kept apart from empty.
using ReadTexts = std::vector<std::optional<QByteArray>>;

ReadTexts readTexts(sqlite3_stmt* statement, int from, int count)
{
    ReadTexts texts;
    texts.reserve(size_t(count));
    for (int c = from; c < from + count; ++c) {
        if (sqlite3_column_type(statement, c) == SQLITE_NULL)
            texts.emplace_back();
        else
            texts.emplace_back(QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                          sqlite3_column_bytes(statement, c)));
    }
    return texts;
}

void bindRead(sqlite3_stmt* statement, int first, const ReadTexts& texts)
{
    for (size_t i = 0; i < texts.size(); ++i) {
        if (texts[i])
            sqlite3_bind_text(statement, first + int(i), texts[i]->constData(), int(texts[i]->size()),
                              SQLITE_TRANSIENT);
        else
            sqlite3_bind_null(statement, first + int(i));
    }
}

// "a = ?, b = ?" or "a IS ? AND b IS ?" over a column list.
QString eachColumn(const QString& columns, const QString& form, const QString& separator)
{
    QStringList parts;
    for (const QString& c : columns.split(QStringLiteral(", ")))
        parts << form.arg(c);
    return parts.join(separator);
}

// The fair floor of the window's save: the same rows written raw with the
// work a save must do besides: the header updated in a savepoint only
// while it holds what was read, and read back; the stored lines read for
// their ItemIds; each line updated by its ItemId only while it holds what
// was read (lines keep their ItemIds from save to save).
void BM_DocumentSave_RawSqliteSameChecks(benchmark::State& state)
{
    useInvoices(true);
    const int invoice = kRawSaved + 1;
    const QString number = InvoiceBenchDatabase::number(invoice);
    const QString headerSet = kHeaderColumns.mid(kHeaderColumns.indexOf(QLatin1Char(',')) + 2);
    sqlite3_stmt* begin = prepared(QStringLiteral("BEGIN IMMEDIATE"));
    sqlite3_stmt* commit = prepared(QStringLiteral("COMMIT"));
    sqlite3_stmt* savepoint = prepared(QStringLiteral("SAVEPOINT header"));
    sqlite3_stmt* release = prepared(QStringLiteral("RELEASE header"));
    sqlite3_stmt* update = prepared(QStringLiteral("UPDATE Invoice SET ")
                                    + eachColumn(headerSet, QStringLiteral("%1 = ?"), QStringLiteral(", "))
                                    + QStringLiteral(" WHERE InvoiceId = ? AND ")
                                    + eachColumn(headerSet, QStringLiteral("%1 IS ?"), QStringLiteral(" AND ")));
    sqlite3_stmt* readBack = prepared(QStringLiteral("SELECT ") + headerSet
                                      + QStringLiteral(" FROM Invoice WHERE InvoiceId = ?"));
    sqlite3_stmt* stored = prepared(QStringLiteral("SELECT ItemId, ") + kLineColumns
                                    + QStringLiteral(" FROM ItemInvoice WHERE InvoiceNo = ? ORDER BY ItemId"));
    sqlite3_stmt* line = prepared(QStringLiteral("UPDATE ItemInvoice SET ")
                                  + eachColumn(kLineColumns, QStringLiteral("%1 = ?"), QStringLiteral(", "))
                                  + QStringLiteral(" WHERE ItemId = ? AND ")
                                  + eachColumn(kLineColumns, QStringLiteral("%1 IS ?"), QStringLiteral(" AND ")));
    sqlite3_stmt* remove = prepared(QStringLiteral("DELETE FROM ItemInvoice WHERE InvoiceNo = ?"));
    sqlite3_stmt* insert = prepared(QStringLiteral("INSERT INTO ItemInvoice (InvoiceNo, ") + kLineColumns
                                    + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    std::vector<std::vector<DocumentLine>> variants;
    std::vector<TotalsTexts> totals;
    for (int v = 0; v < 7; ++v) {
        variants.push_back(InvoiceBenchDatabase::lines(invoice, kSavedLines, v));
        totals.push_back(InvoiceBenchDatabase::totals(variants.back()));
    }
    bool ok = true;
    // Once untimed: the invoice has its 20 lines, and its header as read.
    ok = stepToEnd(begin) == SQLITE_DONE && ok;
    bindText(remove, 1, number);
    ok = stepToEnd(remove) == SQLITE_DONE && ok;
    for (const DocumentLine& l : variants[0]) {
        const QString texts[] = {number, l.itemNo, l.name, l.description, l.quantity, l.uom, l.unitPrice, l.amount};
        for (int i = 0; i < 8; ++i)
            bindText(insert, i + 1, texts[i]);
        ok = stepToEnd(insert) == SQLITE_DONE && ok;
    }
    ok = stepToEnd(commit) == SQLITE_DONE && ok;
    sqlite3_bind_int64(readBack, 1, invoice);
    ReadTexts header = sqlite3_step(readBack) == SQLITE_ROW ? readTexts(readBack, 0, 19) : ReadTexts();
    sqlite3_reset(readBack);
    ok = header.size() == 19 && ok;
    int variant = 0;
    auto save = [&] {
        const int v = ++variant % 7;
        ok = stepToEnd(begin) == SQLITE_DONE && ok;
        ok = stepToEnd(savepoint) == SQLITE_DONE && ok;
        const std::array<QString, 19> texts = headerTexts(invoice, totals[size_t(v)]);
        for (int i = 0; i < 19; ++i)
            bindText(update, i + 1, texts[size_t(i)]);
        sqlite3_bind_int64(update, 20, invoice);
        bindRead(update, 21, header);
        ok = stepToEnd(update) == SQLITE_DONE && sqlite3_changes(gConnection->handle()) == 1 && ok;
        ok = stepToEnd(release) == SQLITE_DONE && ok;
        ok = sqlite3_step(readBack) == SQLITE_ROW && ok;
        header = readTexts(readBack, 0, 19);
        sqlite3_reset(readBack);
        bindText(stored, 1, number);
        std::vector<std::pair<qint64, ReadTexts>> rows;
        rows.reserve(kSavedLines);
        while (sqlite3_step(stored) == SQLITE_ROW)
            rows.emplace_back(sqlite3_column_int64(stored, 0), readTexts(stored, 1, 7));
        sqlite3_reset(stored);
        ok = rows.size() == size_t(kSavedLines) && ok;
        const std::vector<DocumentLine>& lines = variants[size_t(v)];
        for (size_t k = 0; k < lines.size() && k < rows.size(); ++k) {
            const DocumentLine& l = lines[k];
            const QString texts[] = {l.itemNo, l.name, l.description, l.quantity, l.uom, l.unitPrice, l.amount};
            for (int i = 0; i < 7; ++i)
                bindText(line, i + 1, texts[i]);
            sqlite3_bind_int64(line, 8, rows[k].first);
            bindRead(line, 9, rows[k].second);
            ok = stepToEnd(line) == SQLITE_DONE && sqlite3_changes(gConnection->handle()) == 1 && ok;
        }
        ok = stepToEnd(commit) == SQLITE_DONE && ok;
    };
    save();
    for (auto _ : state)
        save();
    for (sqlite3_stmt* s : {begin, commit, savepoint, release, update, readBack, stored, line, remove, insert})
        sqlite3_finalize(s);
    if (!ok || storedInvoiceLineCount(number) != kSavedLines)
        fail(state, QStringLiteral("a raw write failed"));
}
BENCHMARK(BM_DocumentSave_RawSqliteSameChecks)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(1);

// --- the window over an empty table (last: it opens the other database) ---------

void BM_DocumentOpen_InvoiceWindowEmptyTable(benchmark::State& state)
{
    useInvoices(false);
    openInvoiceWindow(state);
}
BENCHMARK(BM_DocumentOpen_InvoiceWindowEmptyTable)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

}  // namespace
