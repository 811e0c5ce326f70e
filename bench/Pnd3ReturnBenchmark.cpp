// The PND3 return over 1,000 certificates of one month (March 2569), all
// withheld by the company, every fourth with a second income line. Each
// measure stands beside what it cannot do without, on the same database:
//
// - Pages: the 167 page rows of the 187 columns built from the 1,000
//   entries (`AttachmentPageRecordset::build`; the entries taken from the
//   window's grid before the timing), against the raw read of the same certificate rows: the
//   certificate query's statement (same filter, same order), prepared once
//   and stepped to its end reading every column, text into QString.
//   Aim: within 2×.
// - Export: the export file written from those page rows
//   (`OnlineFilingExport::writeFile` with the PND3 line: 1,000 lines
//   formatted, code page 874, CR LF, written beside and renamed), against
//   the same certificate rows read raw as above and each row's text
//   columns written with fwrite to a file as SQLite gives them (UTF-8, a
//   "|" before each, CR LF after a row). Aim: within 2×.
// - Print: the 167 attachment pages laid out by the report engine from the
//   page rows and written to PDF, against the same pages (the engine's
//   own laid-out items, the same texts) drawn to a PDF by hand-written
//   QPainter calls. Aim: within 1.5×.
// - Grid: the stored return of the month shown in its window, its grid
//   filled afresh (`LoadCertificates`: the certificate query, a row per
//   income line, every certificate ticked from the return's links), against
//   the certificate query and the links' query read raw as above.
//   Aim: within 2×.
// - Links: `SaveDetailLinks` of the 1,000 ticked certificates between
//   BeginTrans and CommitTrans, against BEGIN, 1,000 prepared INSERTs and
//   COMMIT; either starts with the return's links removed, untimed.
//   Aim: within 2×.
#include "AdoBenchSupport.h"
#include "BenchApplication.h"
#include "BenchDatabases.h"
#include "DirectDrawing.h"
#include "InvoiceBenchDatabase.h"

#include "core/returns/AttachmentPageRecordset.h"
#include "core/returns/OnlineFilingExport.h"
#include "core/startup/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/reports/Report.h"
#include "platform/vb/MsgBox.h"
#include "withholding/pnd3/Pnd3ExportLine.h"
#include "withholding/pnd3/Pnd3Pages.h"
#include "withholding/pnd3/Pnd3PayeeNames.h"
#include "withholding/pnd3/frmPND3.h"
#include "withholding/returns/CertificateTicks.h"
#include "withholding/returns/ReturnPageEntries.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using bench::InvoiceBenchDatabase;

constexpr int kCertificates = 1000;
constexpr int kPages = (kCertificates + 5) / 6;
// Every fourth certificate has a second income line.
constexpr int kIncomeLines = kCertificates + kCertificates / 4;
const QString kCompanyVatId = QStringLiteral("0105551234567");
const QString kCompanyName = QStringLiteral("บริษัท ผู้จ่ายเงินตัวอย่าง จำกัด");
const QString kYear = QStringLiteral("2569");
constexpr int kMonth = 3;

// One income line of a certificate.
struct Income {
    const char* code;  // the certificate's row code
    const char* label; // its name in PaseLookupName
    int ratePercent;
    Money amount;
};

// The certificates as the certificate window stores them.
struct Certificate {
    QString number;
    QString payee;
    QString vatId;
    QString cardId;
    QString address;
    QString date;
    std::vector<Income> lines;
};

Money taxOf(const Income& line)
{
    return line.amount.percent(qint64(line.ratePercent), Money::Rounding::HalfAwayFromZero);
}

Certificate certificateOf(int n)
{
    Certificate c;
    c.number = QString::number(n);
    c.payee = QStringLiteral("นาย ผู้รับเงิน ลำดับที่%1").arg(n);
    // Every fifth payee has only a tax id.
    if (n % 5 == 0)
        c.vatId = QStringLiteral("3%1").arg(n, 9, 10, QLatin1Char('0'));
    else
        c.cardId = QStringLiteral("3100%1").arg(n, 9, 10, QLatin1Char('0'));
    c.address = QStringLiteral("12/%1 หมู่ 3 ถนนแจ้งวัฒนะ ตำบลบางพูด อำเภอปากเกร็ด จังหวัดนนทบุรี 11120").arg(n);
    c.date = QStringLiteral("%1/%2/%3").arg(n % 28 + 1, 2, 10, QLatin1Char('0')).arg(kMonth, 2, 10, QLatin1Char('0'))
                 .arg(kYear);
    c.lines.push_back({"TYPE5_3", "ค่าจ้างทำของ", 3, Money::fromScaled(qint64(10000 + n * 7) * 10000 + (n % 100) * 100)});
    if (n % 4 == 0)
        c.lines.push_back({"TYPE5_5", "ค่าเช่า", 5, Money::fromWhole(5000 + n)});
    return c;
}

void exec(sqlite3* db, const QString& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "";
        sqlite3_free(message);
        throw std::runtime_error("PND3 benchmark database: " + text);
    }
}

sqlite3_stmt* prepare(sqlite3* db, const QString& sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("PND3 benchmark: ") + sqlite3_errmsg(db));
    return statement;
}

void bindText(sqlite3_stmt* statement, int index, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    sqlite3_bind_text(statement, index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void storeCertificates(sqlite3* db)
{
    sqlite3_stmt* insert = prepare(
        db, QStringLiteral("INSERT INTO BIHARKNATIJAI (BOOK_NUMBER, [NUMBER], PUHARK_NAME, PUHARK_VATID, "
                           "PUHARK_ADDRESS, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, PUTUKHARK_ADDRESS, "
                           "P1, P2, P3, P53, PASETYPE1, PASETYPE2, PASETYPE3, PASETYPE4, CREATE_DATE, DOTRAN_VATID, "
                           "TYPE5_3_DATE, TYPE5_3_RATE, TYPE5_3_AMOUNT, TYPE5_3_HARKWI, TYPE5_5_DATE, TYPE5_5_RATE, "
                           "TYPE5_5_AMOUNT, TYPE5_5_HARKWI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '0', '0', '1', '0', "
                           "'0', '0', '1', '0', ?, '', ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int n = 1; n <= kCertificates; ++n) {
        const Certificate c = certificateOf(n);
        sqlite3_reset(insert);
        sqlite3_clear_bindings(insert);
        const QString texts[] = {QStringLiteral("1"), c.number, kCompanyName, kCompanyVatId,
                                 QStringLiteral("99/1 ถนนพหลโยธิน แขวงสามเสนใน เขตพญาไท กรุงเทพมหานคร 10400"),
                                 c.payee, c.vatId, c.cardId, c.address, c.date};
        int i = 1;
        for (const QString& t : texts)
            bindText(insert, i++, t);
        int at = 11;  // TYPE5_3, then TYPE5_5
        for (const Income& line : c.lines) {
            bindText(insert, at, c.date);
            bindText(insert, at + 1, QString::number(line.ratePercent));
            bindText(insert, at + 2, line.amount.toPlainString());
            bindText(insert, at + 3, taxOf(line).toPlainString());
            at += 4;
        }
        if (sqlite3_step(insert) != SQLITE_DONE)
            throw std::runtime_error(std::string("PND3 benchmark: ") + sqlite3_errmsg(db));
    }
    sqlite3_finalize(insert);
}

// The return of the month (ID 1, the company withholding), linked to
// every certificate, as the window saved it.
void storeReturn(sqlite3* db)
{
    exec(db, QStringLiteral("INSERT INTO PND3 (ID, PND_MONTH, PND_YEAR, PUHARK, PUHARK_VATID, PUHARK_BRANCH, "
                            "PAY_NAME, PAY_POSITION, PRINT_DATE, INCOME_TOTAL, VAT_TOTAL, MONEY_OTHER, "
                            "VAT_OTHER_TOTAL, TYPE1, TYPE2, MT3, MT48, MT50, NORMAL, DOTRAN) VALUES ('1', '%1', '%2', "
                            "'%3', '%4', '0', 'นางสาว ผู้ลงนาม ตัวอย่าง', 'ผู้จัดการฝ่ายบัญชี', '07/04/2569', "
                            "'0.00', '0.00', '0.00', '0.00', '1', '0', '1', '0', '0', '1', '0')")
                 .arg(kMonth)
                 .arg(kYear, kCompanyName, kCompanyVatId));
    exec(db, QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) SELECT 'PND3', 1, ID FROM "
                            "BIHARKNATIJAI ORDER BY ID"));
}

void use()
{
    bench::useDatabase("pnd3", [] {
        auto made = std::make_unique<InvoiceBenchDatabase>(0);
        sqlite3* db = nullptr;
        sqlite3_open(made->databasePath().toUtf8().constData(), &db);
        exec(db, QStringLiteral("UPDATE Company SET COMPANY_NAME = '") + kCompanyName
                     + QStringLiteral("', COMPANY_BRANCH = '0'"));
        exec(db, QStringLiteral("BEGIN"));
        storeCertificates(db);
        storeReturn(db);
        exec(db, QStringLiteral("COMMIT"));
        sqlite3_close(db);
        return made;
    });
}

// The certificate query of the return (the company as withholder), in
// plain SQLite: the same filter, the same order, every column.
sqlite3_stmt* rawCertificateQuery(sqlite3* db)
{
    sqlite3_stmt* s = prepare(db, QStringLiteral(
                                      "SELECT * FROM BIHARKNATIJAI WHERE P3 = '1' AND CAST(substr(CREATE_DATE, 4, 2) "
                                      "AS INTEGER) = ? AND substr(CREATE_DATE, 7, 4) = ? AND (PUHARK_VATID = ? OR "
                                      "PUHARK_NAME = ?) AND DOTRAN_VATID = '' ORDER BY CAST([NUMBER] AS REAL), ID"));
    return s;
}

void bindPeriod(sqlite3_stmt* s)
{
    sqlite3_reset(s);
    sqlite3_bind_int(s, 1, kMonth);
    bindText(s, 2, kYear);
    bindText(s, 3, kCompanyVatId);
    bindText(s, 4, kCompanyName);
}

// The entries of the attachment pages as the return makes them: from the
// lines of the stored return's window, every certificate ticked.
std::vector<returns::AttachmentEntry> pageEntries()
{
    auto& w = forms::New<frmPND3>();
    forms::Load(w);
    std::vector<returns::AttachmentEntry> made = returnpages::Entries(w.certificateGrid().lines(), w.certificateGrid().ticks(), Pnd3PayeeIds);
    forms::Unload(w);
    if (made.size() != size_t(kCertificates))
        throw std::runtime_error("PND3 benchmark: the window does not list every certificate");
    return made;
}

// The values every page repeats: the company's ids, the filing date and
// the signer.
returns::ColumnValues everyPage()
{
    returns::ColumnValues values;
    values[QStringLiteral("vat_id")] = kCompanyVatId;
    values[QStringLiteral("branch_id")] = Pnd3BranchId(QStringLiteral("0"));
    returns::putFilingDate(values, QStringLiteral("07/04/2569"));
    values[QStringLiteral("pay_name")] = QStringLiteral("นางสาว ผู้ลงนาม ตัวอย่าง");
    values[QStringLiteral("pay_position")] = QStringLiteral("ผู้จัดการฝ่ายบัญชี");
    return values;
}

const std::vector<returns::AttachmentEntry>& entries()
{
    static const std::vector<returns::AttachmentEntry> made = pageEntries();
    return made;
}

const returns::ColumnValues& pageValues()
{
    static const returns::ColumnValues made = everyPage();
    return made;
}

std::shared_ptr<ado::Recordset> buildPages()
{
    return returns::AttachmentPageRecordset(pnd3PageShape()).build(entries(), pageValues());
}

int rowCount(ado::Recordset& rs)
{
    int rows = 0;
    if (!(rs.IsBOF() && rs.IsEOF()))
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            ++rows;
    return rows;
}

// --- the page rows -----------------------------------------------------------------

void BM_Pnd3Pages_Build(benchmark::State& state)
{
    use();
    entries();
    std::shared_ptr<ado::Recordset> pages;
    for (auto _ : state)
        pages = buildPages();
    if (rowCount(*pages) != kPages)
        state.SkipWithError("not a page row per six certificates");
}
BENCHMARK(BM_Pnd3Pages_Build)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

void BM_Pnd3Pages_RawSqlite(benchmark::State& state)
{
    use();
    sqlite3_stmt* query = rawCertificateQuery(gConnection->handle());
    int rows = 0;
    for (auto _ : state) {
        bindPeriod(query);
        rows = bench::readAllColumns(query);
    }
    sqlite3_finalize(query);
    if (rows != kCertificates)
        state.SkipWithError("the raw read missed certificates");
}
BENCHMARK(BM_Pnd3Pages_RawSqlite)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

// --- the export file ---------------------------------------------------------------

// The dialog's owner; writeFile asks nothing of it.
class ExportHost : public forms::Form {
public:
    ExportHost() : Form(QStringLiteral("frmPnd3BenchExport")) {}
    forms::CommonDialog CommonDialog1{*this, QStringLiteral("CommonDialog1")};
};

void BM_Pnd3Export_WriteFile(benchmark::State& state)
{
    use();
    const std::shared_ptr<ado::Recordset> pages = buildPages();
    ExportHost host;
    const returns::OnlineFilingExport exporter(host.CommonDialog1, pnd3PageShape().slotsPerPage, FormatPnd3ExportSlot);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pnd3.txt"));
    int lines = 0;
    for (auto _ : state)
        lines = exporter.writeFile(path, *pages);
    state.counters["bytes"] = double(QFile(path).size());
    if (lines != kCertificates)
        state.SkipWithError("not a line per certificate");
}
BENCHMARK(BM_Pnd3Export_WriteFile)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

void BM_Pnd3Export_RawSqliteFwrite(benchmark::State& state)
{
    use();
    sqlite3_stmt* query = rawCertificateQuery(gConnection->handle());
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("raw.txt")));
    int rows = 0;
    for (auto _ : state) {
        bindPeriod(query);
        std::FILE* file = std::fopen(path.constData(), "wb");
        rows = 0;
        const int columns = sqlite3_column_count(query);
        while (sqlite3_step(query) == SQLITE_ROW) {
            ++rows;
            for (int i = 0; i < columns; ++i) {
                if (sqlite3_column_type(query, i) != SQLITE_TEXT)
                    continue;
                std::fwrite("|", 1, 1, file);
                std::fwrite(sqlite3_column_text(query, i), 1, size_t(sqlite3_column_bytes(query, i)), file);
            }
            std::fwrite("\r\n", 1, 2, file);
        }
        std::fclose(file);
    }
    sqlite3_finalize(query);
    state.counters["bytes"] = double(QFile(QFile::decodeName(path)).size());
    if (rows != kCertificates)
        state.SkipWithError("the raw read missed certificates");
}
BENCHMARK(BM_Pnd3Export_RawSqliteFwrite)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

// --- printing the attachment pages -------------------------------------------------

// As the return prints it: the payees' names split by the pages' hook.
std::unique_ptr<reports::Report> attachmentReport()
{
    auto report = reports::Report::open(QDir(gAppPath).filePath(QStringLiteral("Report/reportpnd3detail.rpt")));
    showPayeeNames(*report);
    return report;
}

void BM_Pnd3Print_EngineToPdf(benchmark::State& state)
{
    use();
    const std::shared_ptr<ado::Recordset> pages = buildPages();
    std::unique_ptr<reports::Report> report = attachmentReport();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("engine.pdf"));
    for (auto _ : state) {
        report->SetDataSource(pages);
        report->exportPdf(pdf);
    }
    state.counters["pages"] = report->pageCount();
    if (report->pageCount() != kPages)
        state.SkipWithError("not a page a page row");
}
BENCHMARK(BM_Pnd3Print_EngineToPdf)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

void BM_Pnd3Print_QPainterToPdf(benchmark::State& state)
{
    use();
    const std::shared_ptr<ado::Recordset> pages = buildPages();
    std::unique_ptr<reports::Report> report = attachmentReport();
    report->SetDataSource(pages);
    const std::vector<reports::Page> laidOut = bench::laidOutPages(*report);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("direct.pdf"));
    for (auto _ : state)
        bench::drawPdfDirectly(pdf, report->pageLayout(), laidOut);
    state.counters["pages"] = double(laidOut.size());
}
BENCHMARK(BM_Pnd3Print_QPainterToPdf)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

// --- the window: the grid and the links --------------------------------------------

frmPND3& loadedWindow()
{
    auto& w = forms::New<frmPND3>();
    forms::Load(w);
    return w;
}

bool failed(benchmark::State& state, const vb::ScriptedMsgBox& msgs)
{
    if (msgs.shown().empty())
        return false;
    state.SkipWithError(("a message box: " + msgs.last().prompt.toStdString()).c_str());
    return true;
}

int storedLinkCount()
{
    sqlite3_stmt* count = prepare(gConnection->handle(),
                                  QStringLiteral("SELECT count(*) FROM PND_DETAIL WHERE PND_TYPE = 'PND3' AND PND_ID "
                                                 "= 1"));
    const int n = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    return n;
}

// The stored return shown, its grid filled afresh for its period, with
// what it leaves for the event loop.
void BM_Pnd3Grid_LoadCertificates(benchmark::State& state)
{
    use();
    vb::ScriptedMsgBox msgs;
    frmPND3& w = loadedWindow();
    for (auto _ : state) {
        w.LoadCertificates();
        QApplication::processEvents();
    }
    if (!failed(state, msgs)
        && (w.tickedCount != kCertificates || w.CountTickedRows() != kCertificates
            || w.MSHFlexGrid1.Rows() != 1 + kIncomeLines))
        state.SkipWithError("the grid does not list the return's certificates, ticked");
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_Pnd3Grid_LoadCertificates)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

// The same rows read raw: the certificate query as above, then the
// return's links by its type and ID, every column into QString.
void BM_Pnd3Grid_RawSqlite(benchmark::State& state)
{
    use();
    sqlite3_stmt* query = rawCertificateQuery(gConnection->handle());
    sqlite3_stmt* links = prepare(gConnection->handle(), QStringLiteral("SELECT BIHARKNATIJAI_ID FROM PND_DETAIL "
                                                                        "WHERE PND_TYPE = ? AND PND_ID = ?"));
    int rows = 0;
    int linked = 0;
    for (auto _ : state) {
        bindPeriod(query);
        rows = bench::readAllColumns(query);
        sqlite3_reset(links);
        bindText(links, 1, QStringLiteral("PND3"));
        sqlite3_bind_int(links, 2, 1);
        linked = bench::readAllColumns(links);
    }
    sqlite3_finalize(links);
    sqlite3_finalize(query);
    if (rows != kCertificates || linked != kCertificates)
        state.SkipWithError("the raw read missed certificates or links");
}
BENCHMARK(BM_Pnd3Grid_RawSqlite)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

// The links of the 1,000 ticked certificates written in their transaction
// (SaveDetailLinks between BeginTrans and CommitTrans), the return's links
// removed before each write, untimed.
void BM_Pnd3Links_SaveDetailLinks(benchmark::State& state)
{
    use();
    vb::ScriptedMsgBox msgs;
    frmPND3& w = loadedWindow();
    sqlite3_stmt* clear = prepare(gConnection->handle(),
                                  QStringLiteral("DELETE FROM PND_DETAIL WHERE PND_TYPE = 'PND3' AND PND_ID = 1"));
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_step(clear);
        sqlite3_reset(clear);
        state.ResumeTiming();
        gConnection->BeginTrans();
        w.SaveDetailLinks();
        gConnection->CommitTrans();
    }
    sqlite3_finalize(clear);
    if (!failed(state, msgs) && storedLinkCount() != kCertificates)
        state.SkipWithError("not a link per ticked certificate");
    forms::FormRegistry::instance().clear();
}
BENCHMARK(BM_Pnd3Links_SaveDetailLinks)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

// The same rows written raw: BEGIN, 1,000 prepared INSERTs, COMMIT; the
// links removed before each write, untimed.
void BM_Pnd3Links_RawSqlite(benchmark::State& state)
{
    use();
    sqlite3* db = gConnection->handle();
    sqlite3_stmt* clear = prepare(db, QStringLiteral("DELETE FROM PND_DETAIL WHERE PND_TYPE = 'PND3' AND PND_ID = 1"));
    sqlite3_stmt* begin = prepare(db, QStringLiteral("BEGIN"));
    sqlite3_stmt* commit = prepare(db, QStringLiteral("COMMIT"));
    sqlite3_stmt* insert = prepare(db, QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) "
                                                      "VALUES (?, ?, ?)"));
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_step(clear);
        sqlite3_reset(clear);
        state.ResumeTiming();
        sqlite3_step(begin);
        sqlite3_reset(begin);
        for (int id = 1; id <= kCertificates; ++id) {
            bindText(insert, 1, QStringLiteral("PND3"));
            sqlite3_bind_int(insert, 2, 1);
            sqlite3_bind_int(insert, 3, id);
            sqlite3_step(insert);
            sqlite3_reset(insert);
        }
        sqlite3_step(commit);
        sqlite3_reset(commit);
    }
    for (sqlite3_stmt* s : {clear, begin, commit, insert})
        sqlite3_finalize(s);
    if (storedLinkCount() != kCertificates)
        state.SkipWithError("a raw write failed");
}
BENCHMARK(BM_Pnd3Links_RawSqlite)->Unit(benchmark::kMillisecond)->MinWarmUpTime(1);

}  // namespace
