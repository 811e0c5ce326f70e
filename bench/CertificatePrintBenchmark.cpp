// Printing withholding-tax certificates: 100 certificates of three copies
// each (a page a copy), each written to a PDF of its own.
//
// - Through the print window: each certificate's print data bound to the
//   window open from the one before (its report opened afresh and marked),
//   then written to PDF, as a print of each certificate in turn does.
// - The engine alone: the report laid out and written, the same 300 pages.
// - The same pages drawn by hand-written QPainter calls (aim: the engine
//   within 1.5×); and with each certificate's first page drawn into the
//   preview too, as the window shows it (aim: the window within 1.2×).
#include "SmokeRun.h"
#include "BenchApplication.h"
#include "DirectDrawing.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/reports/Report.h"
#include "withholding/certificatewindows/frmPrintNaTiJai.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kPrintedCertificates = 100;
constexpr int kCopies = 3;

const QStringList kIncomeRows = {
    "TYPE1",   "TYPE2",   "TYPE3",   "TYPE4_1", "TYPE4_2_1_1", "TYPE4_2_1_2", "TYPE4_2_1_3",
    "TYPE4_2_1_4", "TYPE4_2_2", "TYPE4_2_3", "TYPE5_1", "TYPE5_2", "TYPE5_3", "TYPE5_4",
    "TYPE5_5", "TYPE5_6", "TYPE5_7", "TYPE5_8", "TYPE6"};

// The print data of certificate `n`: three copies, a salary row, a
// section-5 row and a dividend row, its return form and payment condition.
std::shared_ptr<ado::Recordset> certificate(int n)
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    auto text = [&rs](const QString& name, int size) { rs->Fields().Append(name, ado::adVarChar, size); };
    auto number = [&rs](const QString& name) { rs->Fields().Append(name, ado::adDouble); };
    rs->Fields().Append(QStringLiteral("id"), ado::adInteger);
    for (const char* f : {"header_copy", "book_number", "number", "puhark_name", "puhark_vatid", "puhark_address",
                          "dotran_name", "dotran_vatid", "dotran_address", "slc_id", "slc_bank"})
        text(QString::fromLatin1(f), 250);
    number(QStringLiteral("slc_amount"));
    text(QStringLiteral("psp_id"), 20);
    number(QStringLiteral("psp_amount"));
    for (const char* f : {"putukhark_name", "putukhark_vatid", "putukhark_cardid", "putukhark_address", "order_in_bi",
                          "p1", "p1s", "p2", "p2s", "p3", "p3s", "p53", "p54"})
        text(QString::fromLatin1(f), 250);
    for (const QString& row : kIncomeRows) {
        text(row + QStringLiteral("_DATE"), 20);
        if (row == QLatin1String("TYPE4_2_1_4") || row == QLatin1String("TYPE6"))
            text(row + QStringLiteral("_detail"), 50);
    }
    for (const QString& row : kIncomeRows)
        number(row + QStringLiteral("_AMOUNT"));
    for (const QString& row : kIncomeRows)
        number(row + QStringLiteral("_HARKVI"));
    number(QStringLiteral("TOTAL_AMOUNT"));
    number(QStringLiteral("TOTAL_HARKVI"));
    for (const char* f : {"TOTAL_HARKVI_THAI", "PASETYPE1", "PASETYPE2", "PASETYPE3", "PASETYPE4", "PASETYPE4_detail",
                          "CREATE_DATE"})
        text(QString::fromLatin1(f), 200);
    rs->Open();
    const double salary = 20000 + 10 * n;
    for (int copy = 1; copy <= kCopies; ++copy) {
        rs->AddNew();
        auto set = [&rs](const char* field, const vb::Variant& value) {
            rs->Fields(QString::fromLatin1(field)).setValue(value);
        };
        set("id", copy);
        set("header_copy", copy == 2 ? QStringLiteral("ฉบับที่ 1 (สำหรับผู้ถูกหักภาษี ณ ที่จ่าย ใช้แนบแบบแสดงรายการ) ")
                           : copy == 3 ? QStringLiteral("ฉบับที่ 2 (สำหรับผู้ถูกหักภาษี ณ ที่จ่าย เก็บไว้เป็นหลักฐาน) ")
                                       : QString());
        set("book_number", QStringLiteral("1"));
        set("number", QStringLiteral("%1").arg(n + 1, 3, 10, QLatin1Char('0')));
        set("puhark_name", QStringLiteral("บริษัท ผู้จ่ายเงินตัวอย่าง จำกัด"));
        set("puhark_vatid", QStringLiteral("0105551234567"));
        set("puhark_address", QStringLiteral("99/1 ถนนพหลโยธิน แขวงสามเสนใน เขตพญาไท กรุงเทพมหานคร 10400"));
        set("putukhark_name", QStringLiteral("ผู้รับเงินรายที่ %1").arg(n + 1));
        set("putukhark_cardid", QStringLiteral("31017001%1").arg(n, 5, 10, QLatin1Char('0')));
        set("putukhark_address", QStringLiteral("12 หมู่ 3 ตำบลบางพูด อำเภอปากเกร็ด จังหวัดนนทบุรี 11120"));
        set("order_in_bi", QString::number(n + 1));
        for (const char* flag : {"p1", "p1s", "p2", "p2s", "p3", "p3s", "p53", "p54", "PASETYPE1", "PASETYPE2",
                                 "PASETYPE4"})
            set(flag, QStringLiteral("0"));
        set(n % 2 ? "p53" : "p3", QStringLiteral("1"));
        set("PASETYPE3", QStringLiteral("1"));
        for (const QString& row : kIncomeRows) {
            rs->Fields(row + QStringLiteral("_AMOUNT")).setValue(0.0);
            rs->Fields(row + QStringLiteral("_HARKVI")).setValue(0.0);
        }
        set("TYPE1_DATE", QStringLiteral("31/03/51"));
        set("TYPE1_AMOUNT", salary);
        set("TYPE1_HARKVI", salary * 0.03);
        set("TYPE4_2_1_2_DATE", QStringLiteral("31/03/51"));
        set("TYPE4_2_1_2_AMOUNT", 5000.0);
        set("TYPE4_2_1_2_HARKVI", 500.0);
        set("TYPE5_7_DATE", QStringLiteral("31/03/51"));
        set("TYPE5_7_AMOUNT", 1000.0);
        set("TYPE5_7_HARKVI", 30.0);
        set("TOTAL_AMOUNT", salary + 6000);
        set("TOTAL_HARKVI", salary * 0.03 + 530);
        set("TOTAL_HARKVI_THAI", QStringLiteral("***หนึ่งพันหนึ่งร้อยสามสิบบาทถ้วน***"));
        set("CREATE_DATE", QStringLiteral("31 มีนาคม 2551"));
        rs->Update();
    }
    return rs;
}

struct Certificates {
    Certificates()
    {
        ensureApplication();
        gAppPath = QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir"));
        gCertificateCopies = kCopies;
        for (int n = 0; n < kPrintedCertificates; ++n)
            data.push_back(certificate(n));
    }
    std::vector<std::shared_ptr<ado::Recordset>> data;
};

const Certificates& certificates()
{
    static const Certificates c;
    return c;
}

// Shows certificate `n` in the print window, as its print start does.
frmPrintNaTiJai& show(int n)
{
    gReportRecordset = certificates().data[n];
    frmPrintNaTiJai& w = forms::Default<frmPrintNaTiJai>();
    w.showPrintData();
    return w;
}

void BM_CertificatePrint_WindowToPdf(benchmark::State& state)
{
    certificates();
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        pages = 0;
        for (int n = 0; n < kPrintedCertificates; ++n) {
            frmPrintNaTiJai& w = show(n);
            w.CRViewer1.exportToPdf(dir.filePath(QStringLiteral("c%1.pdf").arg(n)));
            pages += w.Report().pageCount();
        }
    }
    state.counters["pages"] = pages;
    if (pages != kPrintedCertificates * kCopies)
        state.SkipWithError("not a page a copy");
    forms::FormRegistry::instance().clear();
    gReportRecordset.reset();
}
BENCHMARK(BM_CertificatePrint_WindowToPdf)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

// A print window for each certificate, its report bound and marked.
struct MarkedReports {
    MarkedReports()
    {
        for (int n = 0; n < kPrintedCertificates; ++n) {
            gReportRecordset = certificates().data[n];
            frmPrintNaTiJai& w = forms::New<frmPrintNaTiJai>();
            w.showPrintData();
            reports.push_back(&w.Report());
            windows.push_back(&w);
        }
        gReportRecordset.reset();
    }
    ~MarkedReports() { forms::FormRegistry::instance().clear(); }
    std::vector<reports::Report*> reports;
    std::vector<frmPrintNaTiJai*> windows;
};

void BM_CertificatePrint_EngineToPdf(benchmark::State& state)
{
    certificates();
    MarkedReports marked;
    QTemporaryDir dir;
    for (auto _ : state) {
        for (int n = 0; n < kPrintedCertificates; ++n) {
            reports::Report& report = *marked.reports[n];
            report.reset();
            report.exportPdf(dir.filePath(QStringLiteral("e%1.pdf").arg(n)));
        }
    }
    state.counters["pages"] = kPrintedCertificates * marked.reports[0]->pageCount();
}
BENCHMARK(BM_CertificatePrint_EngineToPdf)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

void BM_CertificatePrint_QPainterToPdf(benchmark::State& state)
{
    certificates();
    MarkedReports marked;
    std::vector<std::vector<reports::Page>> pages;
    for (auto& report : marked.reports)
        pages.push_back(bench::laidOutPages(*report));
    QTemporaryDir dir;
    for (auto _ : state) {
        for (int n = 0; n < kPrintedCertificates; ++n)
            bench::drawPdfDirectly(dir.filePath(QStringLiteral("d%1.pdf").arg(n)), marked.reports[n]->pageLayout(),
                                   pages[n]);
    }
    state.counters["pages"] = kPrintedCertificates * double(pages[0].size());
}
BENCHMARK(BM_CertificatePrint_QPainterToPdf)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

// The window's whole work by hand: each certificate's first page drawn
// into the preview at the window's zoom and shown, then its pages, lines as
// printed, drawn into its PDF saved as the viewer saves one. (The floor
// above leaves out the preview the window shows, and the file's reaching
// the disk.)
void BM_CertificatePrint_QPainterToPreviewAndPdf(benchmark::State& state)
{
    certificates();
    MarkedReports marked;
    std::vector<std::vector<reports::Page>> pages;
    for (auto& report : marked.reports)
        pages.push_back(bench::printedPages(*report));
    const QSizeF paper = marked.reports[0]->pageSize(0);
    QLabel shown;
    QImage drawn;
    const double dpi = shown.logicalDpiX() * marked.windows[0]->CRViewer1.zoomLevel() / 100.0;
    QTemporaryDir dir;
    for (auto _ : state) {
        for (int n = 0; n < kPrintedCertificates; ++n) {
            bench::drawPreviewDirectly(shown, drawn, pages[n][0], paper, dpi);
            bench::savePdfDirectly(dir.filePath(QStringLiteral("s%1.pdf").arg(n)), marked.reports[n]->pageLayout(),
                                   pages[n]);
        }
    }
    state.counters["pages"] = kPrintedCertificates * double(pages[0].size());
}
BENCHMARK(BM_CertificatePrint_QPainterToPreviewAndPdf)
    ->Unit(benchmark::kMillisecond)
    ->MinWarmUpTime(bench::warmUpSeconds());

}  // namespace
