// The invoice window over 100,000 invoices of ten lines each, against what
// it cannot do without: opening it against its record source opened alone
// plus the window over an empty table; moving to the next invoice and
// saving an invoice of 20 lines against the raw SQLite statements that
// read or write the same rows on the same connection. Each runs a second
// untimed first, so the file and the connection's page cache are warm; the
// opens over 100,000 invoices run for two seconds, as one open alone is
// subject to the first use of the memory it takes.
#include "SmokeRun.h"
#include "AdoBenchSupport.h"
#include "BenchApplication.h"
#include "BenchDatabases.h"
#include "InvoiceBenchDatabase.h"
#include "RawLinesAsRead.h"

#include "core/recordmode/RecordMode.h"
#include "core/values/Money.h"
#include "core/globals/sysGlobal.h"
#include "documents/frmInvoice.h"
#include "platform/ado/Connection.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FlexGrid.h"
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
// under a profiler (the figures are taken with the full number); a smoke
// run has 1,000.
const int kInvoices = [] {
    const int n = qEnvironmentVariableIntValue("KESTROVA_BENCH_INVOICES");
    return n >= 100 ? n : bench::sized(100000, 1000);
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
BENCHMARK(BM_DocumentOpen_InvoiceWindow)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bench::warmUpSeconds())
    ->MinTime(bench::leastSeconds(2));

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
BENCHMARK(BM_DocumentOpen_RecordsetAlone)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bench::warmUpSeconds())
    ->MinTime(bench::leastSeconds(2));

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
BENCHMARK(BM_DocumentOpen_RawSqlite)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bench::warmUpSeconds())
    ->MinTime(bench::leastSeconds(2));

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
BENCHMARK(BM_DocumentOpen_RawSelect)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bench::warmUpSeconds())
    ->MinTime(bench::leastSeconds(2));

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
BENCHMARK(BM_DocumentNext_InvoiceWindow)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(bench::warmUpSeconds());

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
BENCHMARK(BM_DocumentNext_RawSqlite)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(bench::warmUpSeconds());

// The raw reads of BM_DocumentNext_RawSqlite plus what a move cannot skip
// on screen: each header text read put into the window's box bound to its
// column with setText, by hand. Between the timed steps the boxes are put
// back to the previous invoice's texts, so every timed setText changes a
// text, as the move's do.
// The window's box bound to each header column, in kHeaderColumns' order
// (none where no box is bound to it).
std::vector<forms::TextBox*> headerBoxes(frmInvoice& w)
{
    std::vector<forms::TextBox*> boxes;
    for (const QString& column : kHeaderColumns.split(QStringLiteral(", "))) {
        forms::TextBox* bound = nullptr;
        w.txtFieldData.forEach([&](forms::TextBox& box) {
            if (box.DataField().compare(column, Qt::CaseInsensitive) == 0)
                bound = &box;
        });
        boxes.push_back(bound);
    }
    return boxes;
}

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

// Puts the texts of another invoice back into the bound boxes, so that the
// timed move really changes every box.
void setBoxTexts(const std::vector<forms::TextBox*>& boxes, const std::vector<QString>& texts)
{
    for (size_t c = 0; c < boxes.size() && c < texts.size(); ++c) {
        if (boxes[c])
            boxes[c]->setText(texts[c]);
    }
}

// Reads the invoice's header raw and sets each column's text on its box, as
// the move shows it; the rows read (0 or 1).
int showRawHeader(sqlite3_stmt* header, const QString& number, const std::vector<forms::TextBox*>& boxes)
{
    sqlite3_reset(header);
    bindText(header, 1, number);
    int rows = 0;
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
    return rows;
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
    const std::vector<forms::TextBox*> boxes = headerBoxes(w);
    const QString number = InvoiceBenchDatabase::number(kMiddle + 2);
    const std::vector<QString> previous = rawHeaderTexts(header, InvoiceBenchDatabase::number(kMiddle + 1));
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        setBoxTexts(boxes, previous);
        QApplication::processEvents();
        state.ResumeTiming();
        rows = showRawHeader(header, number, boxes);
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
BENCHMARK(BM_DocumentNext_RawSqliteAndSetText)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(bench::warmUpSeconds());

// What the grid of lines shows, and the width of its name column.
struct ShownGrid {
    int rows = 0;
    int nameWidth = 0;
    std::vector<QString> texts;
    friend bool operator==(const ShownGrid&, const ShownGrid&) = default;
};

ShownGrid shownGrid(const forms::FlexGrid& grid)
{
    ShownGrid shown{grid.Rows(), grid.ColWidth(LineGrid::ColName), {}};
    for (int r = 0; r < grid.Rows(); ++r) {
        for (int c = 0; c < grid.Cols(); ++c)
            shown.texts.push_back(grid.TextMatrix(r, c));
    }
    return shown;
}

// BM_DocumentNext_RawSqliteAndSetText plus the grid the move shows: the
// lines read put into the window's grid of lines by hand, as the window
// shows them (line l in row l + 1, quantity, unit price and amount in their
// grid form "#,##0.00", each column's alignment, the rows dropping the
// formats they had), the grid's rows resizable, the last cell current, and
// the name column's width fitted to the rows. At the end the window moves
// itself, and its grid must show what the floor's shows.
void BM_DocumentNext_RawSqliteSetTextAndGrid(benchmark::State& state)
{
    useInvoices(true);
    vb::ScriptedMsgBox msgs;
    auto& w = loadedInvoiceWindow();
    using forms::FlexGrid;
    sqlite3_stmt* header =
        prepared(QStringLiteral("SELECT ") + kHeaderColumns + QStringLiteral(" FROM Invoice WHERE InvoiceNo = ?"));
    sqlite3_stmt* lines = prepared(QStringLiteral("SELECT ") + kLineColumns
                                   + QStringLiteral(" FROM ItemInvoice WHERE InvoiceNo = ? ORDER BY ItemId"));
    const std::vector<forms::TextBox*> boxes = headerBoxes(w);
    forms::FlexGrid& grid = w.MSHFlexGrid1;
    const int wide = w.lineGrid().wideNameWidth();
    const int narrow = w.lineGrid().narrowNameWidth();
    // Grid rows up to which the name column keeps its wide width.
    constexpr int kRowsOfWideName = 7;
    const std::vector<FlexGrid::ColumnCells> formats = {
        {FlexGrid::flexAlignCenterCenter, {}, 0}, {FlexGrid::flexAlignLeftCenter, {}, 0},
        {FlexGrid::flexAlignCenterCenter, {}, 0}, {FlexGrid::flexAlignCenterCenter, {}, 0},
        {FlexGrid::flexAlignCenterCenter, {}, 0}, {FlexGrid::flexAlignCenterCenter, {}, 0},
        {FlexGrid::flexAlignCenterCenter, {}, 0}};
    const auto isAmount = [](int c) {
        return c == LineGrid::ColQuantity || c == LineGrid::ColUnitPrice || c == LineGrid::ColAmount;
    };
    const QString number = InvoiceBenchDatabase::number(kMiddle + 2);
    const std::vector<QString> previous = rawHeaderTexts(header, InvoiceBenchDatabase::number(kMiddle + 1));
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        setBoxTexts(boxes, previous);
        QApplication::processEvents();
        state.ResumeTiming();
        rows = showRawHeader(header, number, boxes);
        sqlite3_reset(lines);
        bindText(lines, 1, number);
        std::vector<std::vector<QString>> shown;
        shown.reserve(InvoiceBenchDatabase::kLinesPerInvoice);
        while (sqlite3_step(lines) == SQLITE_ROW) {
            std::vector<QString>& row = shown.emplace_back(LineGrid::ColumnCount);
            for (int c = 0; c < LineGrid::ColumnCount; ++c) {
                QString text = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lines, c)),
                                                 sqlite3_column_bytes(lines, c));
                if (isAmount(c) && !text.isEmpty()) {
                    if (const std::optional<Money> amount = Money::tryParse(text))
                        text = amount->rounded(2, Money::Rounding::HalfAwayFromZero).format();
                }
                row[size_t(c)] = std::move(text);
            }
        }
        sqlite3_reset(lines);
        const int count = int(shown.size());
        rows += count;
        grid.setAllowUserResizing(FlexGrid::flexResizeBoth);
        grid.setRows(count + 1);
        grid.setRowTexts(1, std::move(shown), formats, FlexGrid::OtherFormats::Fresh);
        grid.setRow(count);
        grid.setCol(LineGrid::ColumnCount - 1);
        grid.setColWidth(LineGrid::ColName, count + 1 > kRowsOfWideName ? narrow : wide);
        QApplication::processEvents();
    }
    sqlite3_finalize(header);
    sqlite3_finalize(lines);
    if (failed(state, msgs))
        return;
    const ShownGrid byHand = shownGrid(grid);
    w.PrimaryCLS->MoveToRecord(kMiddle);
    clickInvoice(w, "NextRecord");
    QApplication::processEvents();
    if (rows != 1 + InvoiceBenchDatabase::kLinesPerInvoice)
        fail(state, QStringLiteral("read %1 rows").arg(rows));
    else if (w.txtFieldData(0).Text() != number)
        fail(state, QStringLiteral("the window did not move to ") + number);
    else if (byHand != shownGrid(grid))
        fail(state, QStringLiteral("the grid filled by hand differs from the window's"));
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_DocumentNext_RawSqliteSetTextAndGrid)
    ->Unit(benchmark::kMicrosecond)
    ->MinWarmUpTime(bench::warmUpSeconds());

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
BENCHMARK(BM_DocumentSave_InvoiceWindow)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(bench::warmUpSeconds());
// Its floors run next, on the rows the window's saves leave, before the
// raw saves below add and delete rows at the end of the line table (which
// moves the rows the window added to other pages).
void BM_DocumentSave_RawSqliteSameChecksShownAndRowsKept(benchmark::State& state);
BENCHMARK(BM_DocumentSave_RawSqliteSameChecksShownAndRowsKept)
    ->Unit(benchmark::kMicrosecond)
    ->MinWarmUpTime(bench::warmUpSeconds());
void BM_DocumentSave_RawSqliteSameChecksShownRowsKeptHeldAndReadBack(benchmark::State& state);
BENCHMARK(BM_DocumentSave_RawSqliteSameChecksShownRowsKeptHeldAndReadBack)
    ->Unit(benchmark::kMicrosecond)
    ->MinWarmUpTime(bench::warmUpSeconds());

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
BENCHMARK(BM_DocumentSave_RawSqlite)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(bench::warmUpSeconds());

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

// Where the 20 lines of the invoice a SameChecksSave writes are stored.
enum class SavedRows {
    // Deleted and added again at the end of the line table, side by side.
    AddedTogether,
    // As the window's first save of the invoice leaves them: the invoice's
    // stored lines keep their rows (and ItemIds) amid the other invoices'
    // lines, and the lines beyond them are added at the end of the table.
    StoredKept,
};

// The window's save written raw with the work a save must do besides: the
// header updated in a savepoint only while it holds what was read, and
// read back; the stored lines read for their ItemIds; each line updated by
// its ItemId only while it holds what was read (lines keep their ItemIds
// from save to save). Made once, the invoice then has its 20 lines, stored
// as `rows` says, and its header as read; each save() writes the next of
// seven sets of lines. With HeldAndReadBack, also what the window's save
// of an invoice read before does in its transaction: the invoice's header
// row held first; its stored lines, as the window's lines query gives them,
// compared with the ones kept from the read before (in the same read that
// gives their ItemIds); the lines read back and kept last. The lines are
// taken once when it is made, as the window's move to the invoice takes
// them.
class SameChecksSave {
public:
    explicit SameChecksSave(int invoice, SavedRows rows = SavedRows::AddedTogether,
                            bench::LinesAsReadWork work = bench::LinesAsReadWork::Without)
        : m_invoice(invoice), m_number(InvoiceBenchDatabase::number(invoice))
    {
        const QString headerSet = kHeaderColumns.mid(kHeaderColumns.indexOf(QLatin1Char(',')) + 2);
        m_begin = prepared(QStringLiteral("BEGIN IMMEDIATE"));
        m_commit = prepared(QStringLiteral("COMMIT"));
        m_savepoint = prepared(QStringLiteral("SAVEPOINT header"));
        m_release = prepared(QStringLiteral("RELEASE header"));
        m_update = prepared(QStringLiteral("UPDATE Invoice SET ")
                            + eachColumn(headerSet, QStringLiteral("%1 = ?"), QStringLiteral(", "))
                            + QStringLiteral(" WHERE InvoiceId = ? AND ")
                            + eachColumn(headerSet, QStringLiteral("%1 IS ?"), QStringLiteral(" AND ")));
        m_readBack = prepared(QStringLiteral("SELECT ") + headerSet + QStringLiteral(" FROM Invoice WHERE InvoiceId = ?"));
        m_stored = prepared(QStringLiteral("SELECT ItemId, ") + kLineColumns
                            + QStringLiteral(" FROM ItemInvoice WHERE InvoiceNo = ? ORDER BY ItemId"));
        m_line = prepared(QStringLiteral("UPDATE ItemInvoice SET ")
                          + eachColumn(kLineColumns, QStringLiteral("%1 = ?"), QStringLiteral(", "))
                          + QStringLiteral(" WHERE ItemId = ? AND ")
                          + eachColumn(kLineColumns, QStringLiteral("%1 IS ?"), QStringLiteral(" AND ")));
        m_remove = prepared(QStringLiteral("DELETE FROM ItemInvoice WHERE InvoiceNo = ?"));
        m_insert = prepared(QStringLiteral("INSERT INTO ItemInvoice (InvoiceNo, ") + kLineColumns
                            + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        for (int v = 0; v < 7; ++v) {
            m_variants.push_back(InvoiceBenchDatabase::lines(invoice, kSavedLines, v));
            m_totals.push_back(InvoiceBenchDatabase::totals(m_variants.back()));
        }
        // The invoice's 20 lines, and its header as read.
        m_ok = stepToEnd(m_begin) == SQLITE_DONE && m_ok;
        std::vector<qint64> kept;
        if (rows == SavedRows::StoredKept) {
            bindText(m_stored, 1, m_number);
            while (sqlite3_step(m_stored) == SQLITE_ROW)
                kept.push_back(sqlite3_column_int64(m_stored, 0));
            sqlite3_reset(m_stored);
            m_ok = !kept.empty() && kept.size() <= size_t(kSavedLines) && m_ok;
        } else {
            bindText(m_remove, 1, m_number);
            m_ok = stepToEnd(m_remove) == SQLITE_DONE && m_ok;
        }
        sqlite3_stmt* rewrite = kept.empty() ? nullptr
                                             : prepared(QStringLiteral("UPDATE ItemInvoice SET ")
                                                        + eachColumn(kLineColumns, QStringLiteral("%1 = ?"),
                                                                     QStringLiteral(", "))
                                                        + QStringLiteral(" WHERE ItemId = ?"));
        for (size_t k = 0; k < m_variants[0].size(); ++k) {
            const DocumentLine& l = m_variants[0][k];
            const QString texts[] = {l.itemNo, l.name, l.description, l.quantity, l.uom, l.unitPrice, l.amount};
            if (k < kept.size()) {
                for (int i = 0; i < 7; ++i)
                    bindText(rewrite, i + 1, texts[i]);
                sqlite3_bind_int64(rewrite, 8, kept[k]);
                m_ok = stepToEnd(rewrite) == SQLITE_DONE && m_ok;
                continue;
            }
            bindText(m_insert, 1, m_number);
            for (int i = 0; i < 7; ++i)
                bindText(m_insert, i + 2, texts[i]);
            m_ok = stepToEnd(m_insert) == SQLITE_DONE && m_ok;
        }
        sqlite3_finalize(rewrite);
        m_ok = stepToEnd(m_commit) == SQLITE_DONE && m_ok;
        sqlite3_bind_int64(m_readBack, 1, invoice);
        m_header = sqlite3_step(m_readBack) == SQLITE_ROW ? readTexts(m_readBack, 0, 19) : ReadTexts();
        sqlite3_reset(m_readBack);
        m_ok = m_header.size() == 19 && m_ok;
        if (work == bench::LinesAsReadWork::HeldAndReadBack) {
            m_asRead.emplace(gConnection->handle(), QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"),
                             QStringLiteral("SELECT ") + kLineColumns
                                 + QStringLiteral(" FROM ItemInvoice WHERE InvoiceNo = ? ORDER BY ItemId"),
                             m_number);
            m_asRead->take();
        }
    }
    ~SameChecksSave()
    {
        for (sqlite3_stmt* s : {m_begin, m_commit, m_savepoint, m_release, m_update, m_readBack, m_stored, m_line,
                                m_remove, m_insert})
            sqlite3_finalize(s);
    }
    SameChecksSave(const SameChecksSave&) = delete;
    SameChecksSave& operator=(const SameChecksSave&) = delete;

    const QString& number() const { return m_number; }
    bool ok() const { return m_ok; }
    // False when a save found the header gone or the stored lines not the
    // ones kept.
    bool linesAsKept() const { return m_linesAsKept; }
    // The header's 19 columns besides the number as the last save read them back.
    const ReadTexts& header() const { return m_header; }
    // The totals the next save writes.
    const TotalsTexts& nextTotals() const { return m_totals[size_t((m_variant + 1) % 7)]; }

    void save()
    {
        const int v = ++m_variant % 7;
        m_ok = stepToEnd(m_begin) == SQLITE_DONE && m_ok;
        if (m_asRead)
            m_linesAsKept = m_asRead->hold() && m_linesAsKept;
        m_ok = stepToEnd(m_savepoint) == SQLITE_DONE && m_ok;
        const std::array<QString, 19> texts = headerTexts(m_invoice, m_totals[size_t(v)]);
        for (int i = 0; i < 19; ++i)
            bindText(m_update, i + 1, texts[size_t(i)]);
        sqlite3_bind_int64(m_update, 20, m_invoice);
        bindRead(m_update, 21, m_header);
        m_ok = stepToEnd(m_update) == SQLITE_DONE && sqlite3_changes(gConnection->handle()) == 1 && m_ok;
        m_ok = stepToEnd(m_release) == SQLITE_DONE && m_ok;
        m_ok = sqlite3_step(m_readBack) == SQLITE_ROW && m_ok;
        m_header = readTexts(m_readBack, 0, 19);
        sqlite3_reset(m_readBack);
        bindText(m_stored, 1, m_number);
        std::vector<std::pair<qint64, ReadTexts>> rows;
        rows.reserve(kSavedLines);
        if (m_asRead)
            m_asRead->beginCompare();
        while (sqlite3_step(m_stored) == SQLITE_ROW) {
            rows.emplace_back(sqlite3_column_int64(m_stored, 0), readTexts(m_stored, 1, 7));
            if (m_asRead)
                m_asRead->compareRow(m_stored, 1);
        }
        sqlite3_reset(m_stored);
        if (m_asRead)
            m_linesAsKept = m_asRead->endCompare() && m_linesAsKept;
        m_ok = rows.size() == size_t(kSavedLines) && m_ok;
        const std::vector<DocumentLine>& lines = m_variants[size_t(v)];
        for (size_t k = 0; k < lines.size() && k < rows.size(); ++k) {
            const DocumentLine& l = lines[k];
            const QString texts[] = {l.itemNo, l.name, l.description, l.quantity, l.uom, l.unitPrice, l.amount};
            for (int i = 0; i < 7; ++i)
                bindText(m_line, i + 1, texts[i]);
            sqlite3_bind_int64(m_line, 8, rows[k].first);
            bindRead(m_line, 9, rows[k].second);
            m_ok = stepToEnd(m_line) == SQLITE_DONE && sqlite3_changes(gConnection->handle()) == 1 && m_ok;
        }
        if (m_asRead)
            m_asRead->readBack();
        m_ok = stepToEnd(m_commit) == SQLITE_DONE && m_ok;
    }

private:
    int m_invoice;
    QString m_number;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_savepoint = nullptr;
    sqlite3_stmt* m_release = nullptr;
    sqlite3_stmt* m_update = nullptr;
    sqlite3_stmt* m_readBack = nullptr;
    sqlite3_stmt* m_stored = nullptr;
    sqlite3_stmt* m_line = nullptr;
    sqlite3_stmt* m_remove = nullptr;
    sqlite3_stmt* m_insert = nullptr;
    std::vector<std::vector<DocumentLine>> m_variants;
    std::vector<TotalsTexts> m_totals;
    ReadTexts m_header;
    int m_variant = 0;
    bool m_ok = true;
    std::optional<bench::RawLinesAsRead> m_asRead;
    bool m_linesAsKept = true;
};

// The fair floor of the window's rows: SameChecksSave's statements alone.
void BM_DocumentSave_RawSqliteSameChecks(benchmark::State& state)
{
    useInvoices(true);
    SameChecksSave raw(kRawSaved + 1);
    raw.save();
    for (auto _ : state)
        raw.save();
    if (!raw.ok() || storedInvoiceLineCount(raw.number()) != kSavedLines)
        fail(state, QStringLiteral("a raw write failed"));
}
BENCHMARK(BM_DocumentSave_RawSqliteSameChecks)->Unit(benchmark::kMicrosecond)->MinWarmUpTime(bench::warmUpSeconds());

// Whether each control of the window and each button of its toolbar is
// enabled.
struct EnabledState {
    std::vector<bool> controls;
    std::vector<bool> buttons;
    friend bool operator==(const EnabledState&, const EnabledState&) = default;
};

EnabledState enabledState(frmInvoice& w)
{
    EnabledState state;
    for (const forms::Control* c : w.Controls())
        state.controls.push_back(c->Enabled());
    for (int b = 1; b <= w.Toolbar.ButtonCount(); ++b)
        state.buttons.push_back(w.Toolbar.Buttons(b).Enabled());
    return state;
}

// The window's controls and buttons switched to `state`, each that differs.
void showEnabledState(frmInvoice& w, const EnabledState& state)
{
    for (size_t i = 0; i < w.Controls().size(); ++i) {
        if (w.Controls()[i]->Enabled() != state.controls[i])
            w.Controls()[i]->setEnabled(state.controls[i]);
    }
    for (int b = 1; b <= w.Toolbar.ButtonCount(); ++b) {
        if (w.Toolbar.Buttons(b).Enabled() != state.buttons[size_t(b) - 1])
            w.Toolbar.Buttons(b).setEnabled(state.buttons[size_t(b) - 1]);
    }
}

// The floor of the window's save with what the window shows after it: the
// rows of BM_DocumentSave_RawSqliteSameChecks, then by hand on the window's
// own controls what its save leaves on screen. The saved header is shown
// again (each box bound to a column takes the text read back), the
// counter shown again, every entry box and each check box, combo box and
// button of the window's arrays disabled, the frame of lines disabled with
// all it holds, the discount percent box disabled, and the toolbar's
// buttons switched to browsing. Between the timed steps the window is put
// back as Edit leaves it, with the totals of the lines to be saved typed,
// so every timed switch changes a state, as the window's save does. At the
// end the window must show what its own Save showed.
void rawSaveAndShow(benchmark::State& state, int invoice, SavedRows rows,
                    bench::LinesAsReadWork work = bench::LinesAsReadWork::Without)
{
    useInvoices(true);
    vb::ScriptedMsgBox msgs;
    auto& w = loadedInvoiceWindow();
    w.PrimaryCLS->MoveToRecord(invoice - 2);
    clickInvoice(w, "NextRecord");
    // The states Edit and Save leave, from the window itself.
    clickInvoice(w, "Edit");
    const EnabledState editing = enabledState(w);
    clickInvoice(w, "Save");
    const EnabledState saved = enabledState(w);
    clickInvoice(w, "Edit");
    QApplication::processEvents();
    if (w.txtFieldData(0).Text() != InvoiceBenchDatabase::number(invoice) || editing == saved) {
        fail(state, QStringLiteral("the invoice to save is not shown: ") + w.txtFieldData(0).Text());
        return;
    }
    const std::vector<forms::TextBox*> boxes = headerBoxes(w);
    const DocumentBoxes& b = w.members().boxes();
    const QString counter = w.txtRecords.Text();
    SameChecksSave raw(invoice, rows, work);
    raw.save();
    for (auto _ : state) {
        state.PauseTiming();
        showEnabledState(w, editing);
        const TotalsTexts& typed = raw.nextTotals();
        w.txtFieldData(b.grandTotal).setText(typed.grandTotal);
        w.txtFieldData(b.vat).setText(typed.vat);
        w.txtFieldData(b.netTotal).setText(typed.netTotal);
        QApplication::processEvents();
        state.ResumeTiming();
        raw.save();
        const ReadTexts& header = raw.header();
        for (size_t c = 0; c < header.size() && c + 1 < boxes.size(); ++c) {
            if (boxes[c + 1])
                boxes[c + 1]->setText(header[c] ? QString::fromUtf8(*header[c]) : QString());
        }
        w.txtRecords.setText(counter);
        w.txtFieldData.forEach([](forms::TextBox& box) { box.setEnabled(false); });
        w.ChkField.forEach([](forms::CheckBox& box) { box.setEnabled(false); });
        w.CboField.forEach([](forms::ComboBox& box) { box.setEnabled(false); });
        w.CmdField.forEach([](forms::CommandButton& button) { button.setEnabled(false); });
        w.lineFrame.setEnabled(false);
        w.txtFieldData(b.discountPercent).setEnabled(false);
        for (int k = 1; k <= w.Toolbar.ButtonCount(); ++k)
            w.Toolbar.Buttons(k).setEnabled(saved.buttons[size_t(k) - 1]);
        QApplication::processEvents();
    }
    if (failed(state, msgs))
        return;
    if (!raw.ok() || storedInvoiceLineCount(raw.number()) != kSavedLines)
        fail(state, QStringLiteral("a raw write failed"));
    else if (!raw.linesAsKept())
        fail(state, QStringLiteral("the lines read in a save's transaction were not the ones kept"));
    else if (enabledState(w) != saved)
        fail(state, QStringLiteral("the controls switched by hand differ from the window's after its save"));
    forms::FormRegistry::instance().clear();
}

// With the invoice's 20 lines stored side by side at the end of the line
// table (fewer pages written by each save than the window's save writes).
void BM_DocumentSave_RawSqliteSameChecksAndShown(benchmark::State& state)
{
    rawSaveAndShow(state, kRawSaved + 2, SavedRows::AddedTogether);
}
BENCHMARK(BM_DocumentSave_RawSqliteSameChecksAndShown)
    ->Unit(benchmark::kMicrosecond)
    ->MinWarmUpTime(bench::warmUpSeconds());

// The invoice the window saves, with its lines stored as the window's
// saves leave them: its 10 first lines in their rows amid the other
// invoices' lines, the 10 more at the end of the table (added here when
// the window has not saved it yet), so each save writes the pages the
// window's save writes (the header's, the stored lines', the added ones').
void BM_DocumentSave_RawSqliteSameChecksShownAndRowsKept(benchmark::State& state)
{
    rawSaveAndShow(state, kWindowSaved, SavedRows::StoredKept);
}

// The same with the window's whole work in the transaction, as its save of
// an invoice read before does it: the header row held, the stored lines
// compared with the ones kept, and read back after the write
// (SameChecksSave with HeldAndReadBack).
void BM_DocumentSave_RawSqliteSameChecksShownRowsKeptHeldAndReadBack(benchmark::State& state)
{
    rawSaveAndShow(state, kWindowSaved, SavedRows::StoredKept, bench::LinesAsReadWork::HeldAndReadBack);
}

// --- the window over an empty table (last: it opens the other database) ---------

void BM_DocumentOpen_InvoiceWindowEmptyTable(benchmark::State& state)
{
    useInvoices(false);
    openInvoiceWindow(state);
}
BENCHMARK(BM_DocumentOpen_InvoiceWindowEmptyTable)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bench::warmUpSeconds());

}  // namespace
