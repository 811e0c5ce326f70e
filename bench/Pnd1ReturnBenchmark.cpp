// The PND1 return's print data over 1,000 lines of 200 employees (each
// with a line of every income type, so 125 attachment pages of eight),
// taken from the window's line table and header boxes as they stand. Each
// measure stands beside its floor:
//
// - Pages: `pnd1::createRecordset` (the lines read, grouped by type, each
//   amount read and split, the 125 page rows of 101 columns written),
//   against the same 125 rows of the same columns written straight from
//   the cells in page order by position (the amounts split the same way,
//   no grouping, no lookups by name). Aim: within 2×.
// - Export: `OnlineFilingExport::writeFile` with the PND1 line (1,000
//   lines: names split, dates expanded, code page 874, CR LF, written
//   beside and renamed), against the same page rows read by position and
//   every slot's ten values written with fwrite as UTF-8 between "|" and
//   CR LF. Aim: within 2×.
// - Print: the 125 attachment pages (`createRecordset` and the shipped
//   `reportpnd1detail.rpt` written to PDF by the report engine), against
//   the same pages (the engine's own laid-out items) drawn to a PDF by
//   hand-written QPainter calls. Aim: within 1.5×.
#include "SmokeRun.h"
#include "BenchApplication.h"
#include "ExportBenchSupport.h"
#include "LineEntryBenchSupport.h"

#include "core/lines/LineTable.h"
#include "core/values/Money.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd1data/Pnd1Cover.h"
#include "withholding/pnd1data/Pnd1ExportLine.h"
#include "withholding/pnd1data/Pnd1Pages.h"
#include "withholding/returns/LineEntryValues.h"
#include "withholding/returns/LineReturnHeader.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kPnd1Employees = 200;
constexpr int kTypes = 5;
constexpr int kPnd1Lines = kPnd1Employees * kTypes;
constexpr int kPnd1Pages = kPnd1Lines / pnd1::LinesPerPage;

const LineTable& pnd1Lines()
{
    static const LineTable table = [] {
        LineTable t(pnd1lines::Columns(), pnd1::ColEmployeeNo);
        for (int e = 1; e <= kPnd1Employees; ++e) {
            for (int type = 1; type <= kTypes; ++type) {
                LineRow row(12);
                row[pnd1::ColType] = QStringLiteral("ประเภท %1").arg(type);
                row[pnd1::ColName] = QStringLiteral("นายพนักงาน ลำดับที่%1").arg(e);
                row[pnd1::ColPayDate] = QStringLiteral("25/03/69");
                row[pnd1::ColIncome] = Money::fromScaled(qint64(15000 + e * 13) * Money::Scale + (e % 100) * 100).format();
                // Every tenth employee has no monthly tax.
                row[pnd1::ColTax] = e % 10 == 0 ? QString() : Money::fromWhole(250 + e).format();
                row[pnd1::ColCondition] = lineentry::ConditionTexts().at(type % 3);
                row[pnd1::ColEmployeeNo] = QStringLiteral("E%1").arg(e, 4, 10, QLatin1Char('0'));
                row[pnd1::ColCardId] = QStringLiteral("3100%1").arg(e, 9, 10, QLatin1Char('0'));
                t.addLine(row);
            }
        }
        return t;
    }();
    return table;
}

lineentry::BoxReader pnd1Boxes()
{
    static const QHash<QString, QString> values = {
        {"PUHARK_VATID", "0105551234567"}, {"PUHARK_BRANCH", "0000"}, {"PRINT_DATE", "07/04/2569"},
        {"PAY_NAME", "นางผู้จ่าย เงินเดือน"}, {"PAY_POSITION", "ผู้จัดการฝ่ายบุคคล"},
    };
    return [](int box) { return values.value(lineentry::headerColumns(lineentry::HeaderKind::Monthly).at(box)); };
}

// --- the page rows -----------------------------------------------------------------

void BM_Pnd1Pages_CreateRecordset(benchmark::State& state)
{
    ensureApplication();
    bench::measurePageRows(state, pnd1Lines(), pnd1Boxes(), pnd1::pageSource(), kPnd1Pages);
}

void BM_Pnd1Pages_RawRecordset(benchmark::State& state)
{
    ensureApplication();
    bench::measureRawPageRows(state, pnd1Lines(), pnd1::pageSource(), kPnd1Pages);
}

// --- the export file ---------------------------------------------------------------

void BM_Pnd1Export_WriteFile(benchmark::State& state)
{
    ensureApplication();
    const std::shared_ptr<ado::Recordset> pages = pnd1::createRecordset(pnd1Lines(), pnd1Boxes()).rs;
    bench::measureExportFile(state, *pages, pnd1::LinesPerPage, pnd1::FormatExportSlot, kPnd1Lines);
}

void BM_Pnd1Export_RawFwrite(benchmark::State& state)
{
    ensureApplication();
    const std::shared_ptr<ado::Recordset> pages = pnd1::createRecordset(pnd1Lines(), pnd1Boxes()).rs;
    ado::Recordset& rs = *pages;
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("raw.txt")));
    // Per slot: gid, name, cardid, vatid, date, salary, salaryc, employee, employeec, case.
    const int offsets[] = {0, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int written = 0;
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.constData(), "wb");
        written = 0;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            const QByteArray type = vb::TextOf(rs.value(3)).toUtf8();
            for (int slot = 0; slot < pnd1::LinesPerPage; ++slot) {
                std::fwrite("|", 1, 1, file);
                std::fwrite(type.constData(), 1, size_t(type.size()), file);
                for (int offset : offsets) {
                    const QByteArray text = vb::TextOf(rs.value(4 + slot * 11 + offset)).toUtf8();
                    std::fwrite("|", 1, 1, file);
                    std::fwrite(text.constData(), 1, size_t(text.size()), file);
                }
                std::fwrite("\r\n", 1, 2, file);
                ++written;
            }
        }
        std::fclose(file);
    }
    state.counters["bytes"] = double(QFile(QFile::decodeName(path)).size());
    if (written != kPnd1Lines)
        state.SkipWithError("not a line per grid line");
}

// --- printing the attachment pages ------------------------------------------------

// The shipped attachment layout (none, and the measure skipped, while it is missing).
std::unique_ptr<reports::Report> pnd1AttachmentLayout(benchmark::State& state)
{
    return bench::shippedLayout(state, "reportpnd1detail.rpt");
}

void BM_Pnd1Print_EngineToPdf(benchmark::State& state)
{
    const std::unique_ptr<reports::Report> report = pnd1AttachmentLayout(state);
    if (!report)
        return;
    const lineentry::BoxReader reader = pnd1Boxes();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("engine.pdf"));
    for (auto _ : state) {
        report->SetDataSource(pnd1::createRecordset(pnd1Lines(), reader).rs);
        report->exportPdf(pdf);
    }
    state.counters["pages"] = report->pageCount();
    if (report->pageCount() != kPnd1Pages)
        state.SkipWithError("not a page for every eight lines");
}

void BM_Pnd1Print_QPainterToPdf(benchmark::State& state)
{
    const std::unique_ptr<reports::Report> report = pnd1AttachmentLayout(state);
    if (!report)
        return;
    report->SetDataSource(pnd1::createRecordset(pnd1Lines(), pnd1Boxes()).rs);
    bench::measureDrawnDirectly(state, *report);
}

BENCHMARK(BM_Pnd1Pages_CreateRecordset)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());
BENCHMARK(BM_Pnd1Pages_RawRecordset)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());
BENCHMARK(BM_Pnd1Export_WriteFile)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());
BENCHMARK(BM_Pnd1Export_RawFwrite)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());
BENCHMARK(BM_Pnd1Print_EngineToPdf)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());
BENCHMARK(BM_Pnd1Print_QPainterToPdf)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

}  // namespace
