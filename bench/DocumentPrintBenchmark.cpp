// Printing a document and showing a month's summary, over a month of
// 10,000 invoices (250 buyers, every other invoice paid by a receipt) whose
// first invoice has 40 lines. The company prints documents on A4 in three
// copies, so the 40-line invoice makes three copies of two pages.
//
// - From the invoice window's Print key to the first page shown in a newly
//   opened preview, and on to a finished PDF through the viewer.
// - The engine's part: the print data laid out and written to PDF, against
//   the same pages drawn by hand-written QPainter calls (aim: within 1.5×);
//   the Print key against the same by hand with the preview's first page
//   drawn too.
// - The invoice summary: opening the window (its lists) and showing the
//   month, split by buyer and as a plain list, to its first page; the
//   month's rows read into its recordset against the same SELECT run by
//   hand (aim: within 1.5×).
#include "SmokeRun.h"
#include "AdoBenchSupport.h"
#include "BenchApplication.h"
#include "BenchDatabases.h"
#include "DirectDrawing.h"
#include "InvoiceBenchDatabase.h"

#include "core/globals/sysGlobal.h"
#include "documents/frmInvoice.h"
#include "documents/printing/frmInvoiceSummary.h"
#include "documents/printing/frmPrintInvoice.h"
#include "platform/ado/Connection.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/reports/Report.h"
#include "platform/reportview/ReportView.h"
#include "platform/vb/MsgBox.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using bench::failed;
using bench::InvoiceBenchDatabase;

constexpr int kMonthInvoices = 10000;
constexpr int kPrintedLines = 40;

void useInvoiceMonth()
{
    bench::useDatabase("month", [] {
        return std::make_unique<InvoiceBenchDatabase>(
            kMonthInvoices, bench::InvoiceBenchShape{.oneMonth = true, .customers = 250, .receipts = true,
                                                     .firstInvoiceLines = kPrintedLines});
    });
}

// The invoice window on the 40-line invoice, the first.
frmInvoice* invoiceWindowOnLongInvoice(benchmark::State& state)
{
    auto& w = forms::New<frmInvoice>();
    forms::Load(w);
    w.PrimaryCLS->MoveToRecord(0);
    if (w.txtFieldData(0).Text() != InvoiceBenchDatabase::number(1) || w.lineGrid().CountItems() != kPrintedLines) {
        state.SkipWithError("the 40-line invoice is not shown");
        return nullptr;
    }
    return &w;
}

void pressPrint(frmInvoice& w)
{
    w.Toolbar.ButtonClick(w.Toolbar.Buttons(QStringLiteral("Print")));
}

// The preview the Print key opened on the 40-line invoice; none when the
// invoice is not shown.
frmPrintInvoice* printedLongInvoice(benchmark::State& state)
{
    frmInvoice* w = invoiceWindowOnLongInvoice(state);
    if (!w)
        return nullptr;
    pressPrint(*w);
    return &forms::Default<frmPrintInvoice>();
}

// The preview closed again, untimed, so each print opens it anew.
void closePreview(benchmark::State& state)
{
    state.PauseTiming();
    forms::Unload(forms::Default<frmPrintInvoice>());
    QApplication::processEvents();
    state.ResumeTiming();
}

void BM_InvoicePrint_ToFirstPage(benchmark::State& state)
{
    useInvoiceMonth();
    vb::ScriptedMsgBox msgs;
    frmInvoice* w = invoiceWindowOnLongInvoice(state);
    if (!w)
        return;
    bool shown = true;
    for (auto _ : state) {
        pressPrint(*w);
        shown = !forms::Default<frmPrintInvoice>().CRViewer1.view().pageImage().isNull() && shown;
        closePreview(state);
    }
    if (!failed(state, msgs) && !shown)
        state.SkipWithError("the preview showed no page");
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_InvoicePrint_ToFirstPage)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

void BM_InvoicePrint_ToPdf(benchmark::State& state)
{
    useInvoiceMonth();
    vb::ScriptedMsgBox msgs;
    frmInvoice* w = invoiceWindowOnLongInvoice(state);
    if (!w)
        return;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("invoice.pdf"));
    int pages = 0;
    for (auto _ : state) {
        pressPrint(*w);
        auto& preview = forms::Default<frmPrintInvoice>();
        preview.CRViewer1.exportToPdf(pdf);
        pages = preview.Report().pageCount();
        closePreview(state);
    }
    state.counters["pages"] = pages;
    if (!failed(state, msgs) && pages != 6)
        state.SkipWithError(QStringLiteral("%1 pages, not 6").arg(pages).toStdString().c_str());
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_InvoicePrint_ToPdf)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

// The engine alone, on the report and the print data the Print key left
// in the preview: laid out afresh and written to PDF.
void BM_InvoicePrint_EngineToPdf(benchmark::State& state)
{
    useInvoiceMonth();
    vb::ScriptedMsgBox msgs;
    frmPrintInvoice* preview = printedLongInvoice(state);
    if (!preview)
        return;
    reports::Report& report = preview->Report();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("engine.pdf"));
    for (auto _ : state) {
        report.SetDataSource(preview->rs);
        report.exportPdf(pdf);
    }
    state.counters["pages"] = report.pageCount();
    failed(state, msgs);
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_InvoicePrint_EngineToPdf)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

// The same pages drawn straight into a PDF.
void BM_InvoicePrint_QPainterToPdf(benchmark::State& state)
{
    useInvoiceMonth();
    vb::ScriptedMsgBox msgs;
    frmPrintInvoice* preview = printedLongInvoice(state);
    if (!preview)
        return;
    reports::Report& report = preview->Report();
    const std::vector<reports::Page> pages = bench::laidOutPages(report);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("direct.pdf"));
    for (auto _ : state)
        bench::drawPdfDirectly(pdf, report.pageLayout(), pages);
    state.counters["pages"] = double(pages.size());
    failed(state, msgs);
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_InvoicePrint_QPainterToPdf)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

// The Print key's whole work by hand: the first page drawn into the
// preview at the window's zoom and shown, then every page, with its page
// count and its lines as printed, drawn into a PDF saved as the viewer
// saves one. (The floor above leaves out the preview the window shows, and
// the file's reaching the disk.)
void BM_InvoicePrint_QPainterToPreviewAndPdf(benchmark::State& state)
{
    useInvoiceMonth();
    vb::ScriptedMsgBox msgs;
    frmPrintInvoice* preview = printedLongInvoice(state);
    if (!preview)
        return;
    reports::Report& report = preview->Report();
    const std::vector<reports::Page> pages = bench::printedPages(report);
    const QSizeF paper = report.pageSize(0);
    QLabel shown;
    QImage drawn;
    const double dpi = shown.logicalDpiX() * preview->CRViewer1.zoomLevel() / 100.0;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("direct.pdf"));
    for (auto _ : state) {
        bench::drawPreviewDirectly(shown, drawn, pages[0], paper, dpi);
        bench::savePdfDirectly(pdf, report.pageLayout(), pages);
    }
    state.counters["pages"] = double(pages.size());
    failed(state, msgs);
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_InvoicePrint_QPainterToPreviewAndPdf)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bench::warmUpSeconds());

// --- the month's invoice summary -------------------------------------------------

void BM_InvoiceSummary_Open(benchmark::State& state)
{
    useInvoiceMonth();
    vb::ScriptedMsgBox msgs;
    int buyers = 0;
    for (auto _ : state) {
        auto& w = forms::New<frmInvoiceSummary>();
        forms::Load(w);
        buyers = w.CboCustomers.ListCount() - 1;
        forms::Unload(w);
        forms::FormRegistry::instance().clear();
    }
    state.counters["buyers"] = buyers;
    failed(state, msgs);
}
BENCHMARK(BM_InvoiceSummary_Open)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

// The summary window opened on March.
frmInvoiceSummary& marchSummary()
{
    auto& w = forms::New<frmInvoiceSummary>();
    forms::Load(w);
    w.CboMonth.setListIndex(3);
    return w;
}

// March 2569, all buyers, by invoice number: the click on "แสดงข้อมูล" to
// the first page shown. Argument: 1 split by buyer, 0 a plain list.
void BM_InvoiceSummary_ShowMonth(benchmark::State& state)
{
    useInvoiceMonth();
    vb::ScriptedMsgBox msgs;
    auto& w = marchSummary();
    w.ChkGrpByCust.setValue(int(state.range(0)));
    bool shown = true;
    for (auto _ : state) {
        w.cmdPrint.setValue(true);
        shown = !w.CRViewer1.view().pageImage().isNull() && shown;
    }
    if (!failed(state, msgs) && !shown)
        state.SkipWithError("the summary showed no page");
    state.counters["pages laid out"] = w.CRViewer1.pagesLaidOut();
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_InvoiceSummary_ShowMonth)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bench::warmUpSeconds());

// Of which: the month's rows read into the summary's recordset.
void BM_InvoiceSummary_MonthRows(benchmark::State& state)
{
    useInvoiceMonth();
    vb::ScriptedMsgBox msgs;
    auto& w = marchSummary();
    int rows = 0;
    for (auto _ : state)
        rows = w.BuildSummaryRecordset()->RecordCount();
    state.counters["rows"] = rows;
    failed(state, msgs);
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_InvoiceSummary_MonthRows)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

// The summary window's members, for the texts of its query.
struct InvoiceSummaryTexts : frmInvoiceSummary {
    using PeriodSummaryWindow::members;
};

// The same rows by hand: the summary's SELECT for March 2569 in its order
// by invoice number (as the window builds it), translated once,
// prepared once and stepped raw, every column into QString.
void BM_InvoiceSummary_MonthRowsRawSqlite(benchmark::State& state)
{
    useInvoiceMonth();
    vb::ScriptedMsgBox msgs;
    auto& w = marchSummary();
    const InvoiceSummaryTexts texts;
    const PeriodSummaryMembers& m = texts.members();
    QString sql = m.selectFrom
                  + QStringLiteral(" WHERE right(%1, 4) = ? AND mid(%1, 4, 2) = ? ORDER BY ").arg(m.dateColumn);
    if (w.ChkGrpByCust.Value() == 1)
        sql += m.nameColumn + QStringLiteral(", ");
    for (const SummaryOrderOption& option : m.orders)
        if (option.order == SummaryOrder::ByDocument)
            sql += option.orderBy;
    const QByteArray translated = ado::jet::translate(sql).toUtf8();
    const QByteArray year = w.CboYear.Text().toUtf8();
    sqlite3_stmt* rows = nullptr;
    sqlite3_prepare_v2(gConnection->handle(), translated.constData(), -1, &rows, nullptr);
    int count = 0;
    for (auto _ : state) {
        sqlite3_reset(rows);
        sqlite3_bind_text(rows, 1, year.constData(), int(year.size()), SQLITE_STATIC);
        sqlite3_bind_text(rows, 2, "03", 2, SQLITE_STATIC);
        count = bench::readAllColumns(rows);
    }
    sqlite3_finalize(rows);
    state.counters["rows"] = count;
    if (!failed(state, msgs) && count == 0)
        state.SkipWithError("the raw read found no rows");
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_InvoiceSummary_MonthRowsRawSqlite)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

}  // namespace
