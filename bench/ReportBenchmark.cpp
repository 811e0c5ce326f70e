// The report engine on the largest printout the program makes: a PND3
// attachment of 100 pages, one recordset row a page, six payees of three
// income lines each (187 fields), exported to PDF. Side by side, QPainter
// draws the same texts and lines straight into a PDF. Target: the engine
// takes at most 1.5 times as long.
#include "platform/reports/LayoutParser.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Page.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportFonts.h"

#include "BenchApplication.h"
#include "DirectDrawing.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kReportPages = 100;

const reports::Layout& pnd3AttachmentLayout()
{
    static const reports::Layout layout = reports::LayoutParser::readFile(
        QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(
            QStringLiteral("tests/platform/reports/layouts/pnd3-attachment.rpt")));
    return layout;
}

// 100 full pages: every slot and line filled.
std::shared_ptr<reports::MemoryData> attachmentRows()
{
    QStringList fields{"id", "vat_id", "branch_id", "gid"};
    const QStringList line{"typedate", "typedetail", "typerate", "typeamount", "typeamount@c", "typepase",
                           "typepase@c", "typecase"};
    for (int j = 1; j <= 6; ++j) {
        for (const char* f : {"gid", "pthname", "pthvatid", "pthcardid", "pthaddr"})
            fields << QString::fromLatin1(f) + QString::number(j);
        for (int m = 1; m <= 3; ++m) {
            for (QString f : line) {
                const QString digits = QStringLiteral("%1%2").arg(j).arg(m);
                fields << (f.contains(u'@') ? f.replace(u'@', digits) : f + digits);
            }
        }
    }
    fields << QStringList{"typeamountsum", "typeamountsumc", "typepasesum", "typepasesumc", "pay_day",
                          "pay_month", "pay_year", "pay_name", "pay_position"};
    auto data = std::make_shared<reports::MemoryData>(fields);
    for (int p = 1; p <= kReportPages; ++p) {
        std::vector<vb::Variant> row;
        for (const QString& f : fields) {
            if (f == QLatin1String("id") || f.startsWith(QLatin1String("gid")))
                row.push_back(p);
            else if (f.startsWith(QLatin1String("pthname")))
                row.push_back(QStringLiteral("นางสาวสมหญิง รักงานดี %1").arg(p));
            else if (f.startsWith(QLatin1String("pthaddr")))
                row.push_back(QStringLiteral("99/1 ซอยสุขุมวิท 21 ถนนสุขุมวิท แขวงคลองเตยเหนือ เขตวัฒนา กรุงเทพมหานคร"));
            else if (f.startsWith(QLatin1String("pthcardid")) || f == QLatin1String("vat_id"))
                row.push_back(QStringLiteral("3100500123456"));
            else if (f.startsWith(QLatin1String("typedate")))
                row.push_back(QStringLiteral("05/03/2567"));
            else if (f.startsWith(QLatin1String("typedetail")))
                row.push_back(QStringLiteral("ค่าจ้างทำของ"));
            else if (f.endsWith(u'c') && f.startsWith(QLatin1String("type")))
                row.push_back(QStringLiteral("50"));
            else if (f.startsWith(QLatin1String("type")))
                row.push_back(12345.0 + p);
            else if (f == QLatin1String("pay_month"))
                row.push_back(QStringLiteral("มีนาคม"));
            else
                row.push_back(QStringLiteral("นายผู้จัดการ บริษัทดี"));
        }
        data->addRow(std::move(row));
    }
    return data;
}

void ReportEngineAttachmentToPdf(benchmark::State& state)
{
    ensureApplication();
    const auto data = attachmentRows();
    QTemporaryDir dir;
    for (auto _ : state) {
        reports::Report report(pnd3AttachmentLayout());
        report.SetDataSource(data);
        report.exportPdf(dir.filePath(QStringLiteral("engine.pdf")));
        benchmark::DoNotOptimize(report.pagesReady());
    }
    state.counters["pages"] = kReportPages;
}
BENCHMARK(ReportEngineAttachmentToPdf)->Unit(benchmark::kMillisecond);

// The same texts and lines, drawn by hand-written QPainter calls: the
// engine's own pages serve as the list of what to draw.
void QPainterAttachmentToPdf(benchmark::State& state)
{
    ensureApplication();
    reports::Report report(pnd3AttachmentLayout());
    report.SetDataSource(attachmentRows());
    const std::vector<reports::Page> pages = bench::laidOutPages(report);
    QTemporaryDir dir;
    for (auto _ : state)
        bench::drawPdfDirectly(dir.filePath(QStringLiteral("direct.pdf")), report.pageLayout(), pages);
    state.counters["pages"] = kReportPages;
}
BENCHMARK(QPainterAttachmentToPdf)->Unit(benchmark::kMillisecond);

// What a preview waits for before its first page shows: that page laid out
// and drawn at 100 percent, the other 99 not yet laid out.
void ReportFirstPageOfTheAttachment(benchmark::State& state)
{
    ensureApplication();
    const auto data = attachmentRows();
    for (auto _ : state) {
        reports::Report report(pnd3AttachmentLayout());
        report.SetDataSource(data);
        QImage image(1123, 794, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        report.renderPage(painter, 0);
        benchmark::DoNotOptimize(report.pagesReady());
    }
}
BENCHMARK(ReportFirstPageOfTheAttachment)->Unit(benchmark::kMillisecond);

}  // namespace
