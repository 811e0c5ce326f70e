// A sales VAT register of 2,000 lines: loading its lines into the window,
// saving it, and printing it to PDF, each against what it cannot do
// without. The load and the save against the raw SQLite statements that
// read or write the same rows on the same connection (aim: within 2×); the
// print, from the Print key to the finished PDF, against the engine alone
// laying out and writing the same print data (aim: within 1.5×), and the
// engine against the same pages drawn with QPainter directly (aim: 1.2×).
#include "SmokeRun.h"
#include "AdoBenchSupport.h"
#include "BenchApplication.h"
#include "BenchDatabases.h"
#include "DirectDrawing.h"
#include "InvoiceBenchDatabase.h"
#include "RawLinesAsRead.h"

#include "core/recordmode/RecordMode.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/reports/Report.h"
#include "platform/vb/MsgBox.h"
#include "vat/registers/frmPrintVatSale.h"
#include "vat/registerdata/VatLineStore.h"
#include "vat/registers/frmVatsale.h"

#include <QApplication>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

using bench::bindText;
using bench::failed;
using bench::InvoiceBenchDatabase;
using bench::stepToEnd;

constexpr int kVatLines = 2000;
const QString kNumber = QStringLiteral("1");
const QString kDetailColumns = QStringLiteral(
    "VatSale_DetailNo, TaxInvoiceNo, TaxInvoiceDetail, TaxInvoiceDate, Sale_Total, Vat_Total, TaxInvoiceCustTaxID, "
    "TaxInvoiceCustBranch");

QString lineText(int k, int column, int variant)
{
    switch (column) {
    case 0:
        return QString::number(k);
    case 1:
        return QStringLiteral("INV%1").arg(k + variant, 6, 10, QLatin1Char('0'));
    case 2:
        return QStringLiteral("ขายสินค้าให้ลูกค้า รายการที่ %1").arg(k);
    case 3:
        return QStringLiteral("%1/02/2569").arg(k % 28 + 1, 2, 10, QLatin1Char('0'));
    case 4:
        return Money::fromScaled(qint64((k * 1250 + variant) % 900000 + 1000) * 100).format();
    case 5:
        return Money::fromScaled(qint64((k * 1250 + variant) % 900000 + 1000) * 7).format();
    case 6:
        return QStringLiteral("0105559876543");
    default:
        return QStringLiteral("สำนักงานใหญ่");
    }
}

void execVat(sqlite3* db, const QString& sql)
{
    sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
}

sqlite3_stmt* prepareVat(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr);
    return statement;
}

void insertLines(sqlite3_stmt* insert, int variant)
{
    for (int k = 1; k <= kVatLines; ++k) {
        bindText(insert, 1, kNumber);
        for (int c = 0; c < 8; ++c)
            bindText(insert, c + 2, lineText(k, c, variant));
        stepToEnd(insert);
    }
}

void useVatRegister()
{
    bench::useDatabase("vat", [] {
        auto made = std::make_unique<InvoiceBenchDatabase>(0);
        sqlite3* db = nullptr;
        sqlite3_open(made->databasePath().toUtf8().constData(), &db);
        execVat(db, QStringLiteral("BEGIN"));
        execVat(db, QStringLiteral("INSERT INTO VatSale (VatSaleNo, VatSale_Month, VatSale_Year, VatSale_Date, "
                                   "CompanyName, LocationName, VatID, Sale_Total, Vat_Total) VALUES ('1', '2', '2569', "
                                   "'05/03/2569', 'บริษัท ทดสอบ จำกัด', 'บริษัท ทดสอบ จำกัด', '0105551234567', '0.00', "
                                   "'0.00')"));
        sqlite3_stmt* insert = prepareVat(db, QStringLiteral("INSERT INTO VatSale_Detail (VatSaleNo, ") + kDetailColumns
                                                  + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        insertLines(insert, 0);
        sqlite3_finalize(insert);
        execVat(db, QStringLiteral("COMMIT"));
        sqlite3_close(db);
        return made;
    });
}

void clickVatWindow(frmVatsale& w, const char* key)
{
    w.Toolbar.ButtonClick(w.Toolbar.Buttons(QString::fromLatin1(key)));
}

frmVatsale& loadedVatWindow()
{
    auto& w = forms::New<frmVatsale>();
    forms::Load(w);
    return w;
}

// The preview the window's Print key opened.
frmPrintVatSale& printedPreview()
{
    clickVatWindow(loadedVatWindow(), "Print");
    return forms::Default<frmPrintVatSale>();
}

int storedVatLineCount()
{
    sqlite3_stmt* count = prepareVat(gConnection->handle(), QStringLiteral("SELECT count(*) FROM VatSale_Detail"));
    const int n = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    return n;
}

// --- loading the lines ---------------------------------------------------------

void BM_VatRegisterLoad_Window(benchmark::State& state)
{
    useVatRegister();
    vb::ScriptedMsgBox msgs;
    auto& w = loadedVatWindow();
    for (auto _ : state) {
        w.LoadRegisterLines();
        QApplication::processEvents();
    }
    if (!failed(state, msgs) && w.CountItems() != kVatLines)
        state.SkipWithError("the register's lines are not shown");
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_VatRegisterLoad_Window)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

// Of which the read of the lines from the line table.
void BM_VatRegisterLoad_LineStore(benchmark::State& state)
{
    useVatRegister();
    const VatLineStore store(QStringLiteral("VatSale_Detail"), QStringLiteral("VatSaleNo"),
                             QStringLiteral("VatSale_DetailNo"), QStringLiteral("Sale_Total"), VatLineOrder::Numeric);
    size_t rows = 0;
    for (auto _ : state)
        rows = store.load(kNumber).size();
    if (rows != size_t(kVatLines))
        state.SkipWithError("the store missed lines");
}
BENCHMARK(BM_VatRegisterLoad_LineStore)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

// The same rows read raw: the register's lines by its number, every column
// into QString.
void BM_VatRegisterLoad_RawSqlite(benchmark::State& state)
{
    useVatRegister();
    sqlite3_stmt* lines = prepareVat(gConnection->handle(), QStringLiteral("SELECT ") + kDetailColumns
                                                                + QStringLiteral(" FROM VatSale_Detail WHERE VatSaleNo "
                                                                                 "= ? ORDER BY VatSale_DetailNo"));
    int rows = 0;
    for (auto _ : state) {
        sqlite3_reset(lines);
        bindText(lines, 1, kNumber);
        rows = bench::readAllColumns(lines);
    }
    sqlite3_finalize(lines);
    if (rows != kVatLines)
        state.SkipWithError("the raw read missed lines");
}
BENCHMARK(BM_VatRegisterLoad_RawSqlite)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

// The same rows read raw and shown as the window shows them: the lines put
// in the register's order (the line number's value, equal values in the
// text order of the numbers), each amount read as one, every text written
// into a grid laid out as the window's in one pass, the last cell made
// current and the description's narrow width taken, with what that leaves
// for the event loop. Checked after its run against the window's grid.
void BM_VatRegisterLoad_RawSqliteShown(benchmark::State& state)
{
    useVatRegister();
    vb::ScriptedMsgBox msgs;
    auto& w = loadedVatWindow();
    w.LoadRegisterLines();
    forms::Form form(QStringLiteral("frmVatsale"));
    forms::FlexGrid grid{form, QStringLiteral("MSHFlexGrid1")};
    const QString dateCaption = QStringLiteral("วันที่ขาย :");
    VatLineGrid layout(grid, dateCaption);
    layout.setUp();
    layout.layOut();
    const std::vector<LineColumn> columns = VatLineGrid::columns(dateCaption);
    std::vector<forms::FlexGrid::ColumnCells> formats;
    for (const LineColumn& column : columns)
        formats.push_back({column.alignment, column.cellFontName, column.cellFontSize});
    sqlite3_stmt* lines = prepareVat(gConnection->handle(), QStringLiteral("SELECT ") + kDetailColumns
                                                                + QStringLiteral(" FROM VatSale_Detail WHERE VatSaleNo "
                                                                                 "= ?"));
    struct Read {
        int key;
        std::vector<QString> texts;
    };
    bool amounts = true;
    int rows = 0;
    for (auto _ : state) {
        sqlite3_reset(lines);
        bindText(lines, 1, kNumber);
        std::vector<Read> read;
        read.reserve(size_t(kVatLines));
        while (sqlite3_step(lines) == SQLITE_ROW) {
            Read r;
            r.texts.reserve(8);
            for (int c = 0; c < 8; ++c)
                r.texts.push_back(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(lines, c)),
                                                    sqlite3_column_bytes(lines, c)));
            r.key = r.texts[0].toInt();
            amounts &= Money::tryParse(r.texts[4]).has_value() && Money::tryParse(r.texts[5]).has_value();
            read.push_back(std::move(r));
        }
        const auto before = [](const Read& a, const Read& b) {
            return a.key != b.key ? a.key < b.key : a.texts[0] < b.texts[0];
        };
        if (!std::is_sorted(read.begin(), read.end(), before))
            std::stable_sort(read.begin(), read.end(), before);
        std::vector<std::vector<QString>> texts;
        texts.reserve(read.size());
        for (Read& r : read)
            texts.push_back(std::move(r.texts));
        rows = int(texts.size());
        grid.setRows(rows + 1);
        grid.setRowTexts(1, std::move(texts), formats, forms::FlexGrid::OtherFormats::Fresh);
        grid.setRow(rows);
        grid.setCol(int(columns.size()) - 1);
        const LineColumn& detail = columns[VatLineGrid::ColDetail];
        grid.setColWidth(VatLineGrid::ColDetail, grid.Rows() > 9 ? detail.narrowWidth : detail.width);
        QApplication::processEvents();
    }
    sqlite3_finalize(lines);
    bool same = grid.Rows() == w.MSHFlexGrid1.Rows() && grid.Cols() == w.MSHFlexGrid1.Cols();
    // The lines' rows (the captions are the layout's, written at activation).
    for (int r = 1; same && r < grid.Rows(); ++r)
        for (int c = 0; same && c < grid.Cols(); ++c)
            same = grid.TextMatrix(r, c) == w.MSHFlexGrid1.TextMatrix(r, c);
    if (failed(state, msgs))
        return;
    if (rows != kVatLines || !amounts)
        state.SkipWithError("the raw read missed lines");
    else if (!same)
        state.SkipWithError("the floor's grid does not show the window's texts");
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_VatRegisterLoad_RawSqliteShown)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

// --- saving ----------------------------------------------------------------------

// Edit, then Save; only the Save is timed, with what it leaves for the
// event loop.
void BM_VatRegisterSave_Window(benchmark::State& state)
{
    useVatRegister();
    vb::ScriptedMsgBox msgs;
    auto& w = loadedVatWindow();
    for (auto _ : state) {
        state.PauseTiming();
        clickVatWindow(w, "Edit");
        QApplication::processEvents();
        state.ResumeTiming();
        clickVatWindow(w, "Save");
        QApplication::processEvents();
    }
    if (failed(state, msgs))
        return;
    if (w.PrimaryCLS->mode() != RecordMode::Browse || storedVatLineCount() != kVatLines)
        state.SkipWithError("the save did not store the register's lines");
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_VatRegisterSave_Window)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

// The same rows written raw in one transaction: the header updated by its
// key, the lines deleted and inserted, each a prepared statement. With
// HeldAndReadBack, the window's whole work: the register's lines taken
// once before the first save, as the window's load takes them (every
// column of its lines query), and each save holding the header row and
// comparing the stored lines first, reading them back last, in the same
// transaction.
void rawVatSave(benchmark::State& state, bench::LinesAsReadWork work)
{
    useVatRegister();
    sqlite3* db = gConnection->handle();
    sqlite3_stmt* begin = prepareVat(db, QStringLiteral("BEGIN"));
    sqlite3_stmt* commit = prepareVat(db, QStringLiteral("COMMIT"));
    sqlite3_stmt* update = prepareVat(db, QStringLiteral("UPDATE VatSale SET Sale_Total = ?, Vat_Total = ? WHERE "
                                                         "VatSaleNo = ?"));
    sqlite3_stmt* remove = prepareVat(db, QStringLiteral("DELETE FROM VatSale_Detail WHERE VatSaleNo = ?"));
    sqlite3_stmt* insert = prepareVat(db, QStringLiteral("INSERT INTO VatSale_Detail (VatSaleNo, ") + kDetailColumns
                                              + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    std::optional<bench::RawLinesAsRead> asRead;
    if (work == bench::LinesAsReadWork::HeldAndReadBack) {
        asRead.emplace(db, QStringLiteral("VatSale"), QStringLiteral("VatSaleNo"),
                       QStringLiteral("SELECT ") + kDetailColumns
                           + QStringLiteral(", VatSaleNo FROM VatSale_Detail WHERE VatSaleNo = ?"),
                       kNumber);
        asRead->take();
    }
    bool changed = false;
    for (auto _ : state) {
        stepToEnd(begin);
        if (asRead)
            changed |= !asRead->check();
        bindText(update, 1, QStringLiteral("1,000,000.00"));
        bindText(update, 2, QStringLiteral("70,000.00"));
        bindText(update, 3, kNumber);
        stepToEnd(update);
        bindText(remove, 1, kNumber);
        stepToEnd(remove);
        insertLines(insert, 0);
        if (asRead)
            asRead->readBack();
        stepToEnd(commit);
    }
    for (sqlite3_stmt* s : {begin, commit, update, remove, insert})
        sqlite3_finalize(s);
    if (storedVatLineCount() != kVatLines)
        state.SkipWithError("a raw write failed");
    else if (changed || (asRead && asRead->keptRows() != size_t(kVatLines)))
        state.SkipWithError("the lines read in a save's transaction were not the ones kept");
}

void BM_VatRegisterSave_RawSqlite(benchmark::State& state)
{
    rawVatSave(state, bench::LinesAsReadWork::Without);
}
BENCHMARK(BM_VatRegisterSave_RawSqlite)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

void BM_VatRegisterSave_RawSqliteHeldAndReadBack(benchmark::State& state)
{
    rawVatSave(state, bench::LinesAsReadWork::HeldAndReadBack);
}
BENCHMARK(BM_VatRegisterSave_RawSqliteHeldAndReadBack)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bench::warmUpSeconds());

// --- printing --------------------------------------------------------------------

// From the Print key to the finished PDF through the viewer, the preview
// closed after each.
void BM_VatRegisterPrint_ToPdf(benchmark::State& state)
{
    useVatRegister();
    vb::ScriptedMsgBox msgs;
    auto& w = loadedVatWindow();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("register.pdf"));
    int pages = 0;
    for (auto _ : state) {
        clickVatWindow(w, "Print");
        auto& preview = forms::Default<frmPrintVatSale>();
        preview.CRViewer1.exportToPdf(pdf);
        pages = preview.Report().pageCount();
        state.PauseTiming();
        forms::Unload(preview);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["pages"] = pages;
    failed(state, msgs);
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_VatRegisterPrint_ToPdf)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

// The engine alone, on the report and print data the Print key left in the
// preview: laid out afresh and written to PDF.
void BM_VatRegisterPrint_EngineToPdf(benchmark::State& state)
{
    useVatRegister();
    vb::ScriptedMsgBox msgs;
    auto& preview = printedPreview();
    reports::Report& report = preview.Report();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("engine.pdf"));
    for (auto _ : state) {
        report.SetDataSource(preview.rs);
        report.exportPdf(pdf);
    }
    state.counters["pages"] = report.pageCount();
    failed(state, msgs);
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_VatRegisterPrint_EngineToPdf)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

// The same pages drawn straight into a PDF by hand-written QPainter calls,
// the engine's own laid-out pages serving as the list of what to draw.
void BM_VatRegisterPrint_QPainterToPdf(benchmark::State& state)
{
    useVatRegister();
    vb::ScriptedMsgBox msgs;
    auto& preview = printedPreview();
    reports::Report& report = preview.Report();
    report.SetDataSource(preview.rs);
    bench::measureDrawnDirectly(state, report);
    failed(state, msgs);
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_VatRegisterPrint_QPainterToPdf)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

}  // namespace
