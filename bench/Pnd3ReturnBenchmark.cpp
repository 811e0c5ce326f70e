// The PND3 and PND53 returns over 1,000 certificates of one month (March
// 2569), all withheld by the company, every fourth with a second income
// line, each certificate flagged for both returns and linked to a stored
// return of each. Each measure stands beside what it cannot do without, on
// the same database; the PND3 measures are named BM_Pnd3..., the PND53
// ones BM_Pnd53... (pages of seven payees, one report of cover and pages):
//
// - Pages: the 167 page rows of the 187 columns built from the 1,000
//   entries (`AttachmentPageRecordset::build`; the entries taken from the
//   window's grid before the timing), against the same rows written by
//   hand from the same entries, by position, into the same empty recordset
//   (Pages_RawRecordset); beside it, the raw read of the same certificate
//   rows: the certificate query's statement (same filter, same order),
//   prepared once and stepped to its end reading every column, text into
//   QString (Pages_RawSqlite). Aim: within 2×.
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
//   the certificate query and the links' query read raw as above
//   (Grid_RawSqlite: no text made, no grid filled), and against the same
//   reads making the texts the window's grid shows and writing them into a
//   flex grid of the same columns in one pass (Grid_RawSqliteSameTexts,
//   the floor of the window's fill). Aim: within 1.5×.
// - Links: `SaveDetailLinks` of the 1,000 ticked certificates between
//   BeginTrans and CommitTrans, against BEGIN, 1,000 prepared INSERTs and
//   COMMIT; either starts with the return's links removed, untimed.
//   Aim: within 2×.
#include "SmokeRun.h"
#include "AdoBenchSupport.h"
#include "BenchApplication.h"
#include "BenchDatabases.h"
#include "DirectDrawing.h"
#include "ExportBenchSupport.h"
#include "InvoiceBenchDatabase.h"

#include "core/returns/AttachmentPageRecordset.h"
#include "core/returnwindow/OnlineFilingExport.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/reports/Report.h"
#include "platform/vb/MsgBox.h"
#include "withholding/pnd3data/Pnd3ExportLine.h"
#include "withholding/pnd3data/Pnd3Pages.h"
#include "withholding/pnd3data/Pnd3PayeeNames.h"
#include "withholding/pnd3/frmPND3.h"
#include "withholding/pnd53data/Pnd53ExportLine.h"
#include "withholding/pnd53data/Pnd53Pages.h"
#include "withholding/pnd53/frmPND53.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/CertificateTicks.h"
#include "withholding/returns/ReturnPageEntries.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <unordered_set>
#include <optional>
#include <stdexcept>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

using bench::bindText;
using bench::exec;
using bench::failed;
using bench::InvoiceBenchDatabase;
using bench::prepare;

constexpr int kPnd3Certificates = 1000;
// Every fourth certificate has a second income line.
constexpr int kIncomeLines = kPnd3Certificates + kPnd3Certificates / 4;
const QString kCompanyVatId = QStringLiteral("0105551234567");
const QString kCompanyName = QStringLiteral("บริษัท ผู้จ่ายเงินตัวอย่าง จำกัด");
const QString kPnd3Year = QStringLiteral("2569");
constexpr int kMonth = 3;

// What sets the two returns apart here.
struct Pnd3Bench {
    using Window = frmPND3;
    static constexpr const char* type = "PND3";
    static constexpr const char* flag = "P3";
    static const returns::AttachmentPageShape& shape() { return pnd3PageShape(); }
    static void payeeIds(returns::ColumnValues& e, const QString& vatId, const QString& cardId)
    {
        Pnd3PayeeIds(e, vatId, cardId);
    }
    static QString branch() { return Pnd3BranchId(QStringLiteral("0")); }
    static QString exportSlot(ado::Recordset& page, int slot) { return FormatPnd3ExportSlot(page, slot); }
    static constexpr const char* layout = "Report/reportpnd3detail.rpt";
    static void preparePages(reports::Report& report) { showPayeeNames(report); }
};

struct Pnd53Bench {
    using Window = frmPND53;
    static constexpr const char* type = "PND53";
    static constexpr const char* flag = "P53";
    static const returns::AttachmentPageShape& shape() { return pnd53PageShape(); }
    static void payeeIds(returns::ColumnValues& e, const QString& vatId, const QString& cardId)
    {
        Pnd53PayeeIds(e, vatId, cardId);
    }
    static QString branch() { return Pnd53BranchId(QStringLiteral("0")); }
    static QString exportSlot(ado::Recordset& page, int slot) { return pnd53::FormatExportSlot(page, slot); }
    // Cover and pages in one report: the cover is one more page.
    static constexpr const char* layout = "Report/reportpnd53.rpt";
    static void preparePages(reports::Report&) {}
};

template <class R>
int pageRowCount()
{
    const int perPage = R::shape().slotsPerPage;
    return (kPnd3Certificates + perPage - 1) / perPage;
}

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
                 .arg(kPnd3Year);
    c.lines.push_back({"TYPE5_3", "ค่าจ้างทำของ", 3, Money::fromScaled(qint64(10000 + n * 7) * 10000 + (n % 100) * 100)});
    if (n % 4 == 0)
        c.lines.push_back({"TYPE5_5", "ค่าเช่า", 5, Money::fromWhole(5000 + n)});
    return c;
}

void storeCertificates(sqlite3* db)
{
    sqlite3_stmt* insert = prepare(
        db, QStringLiteral("INSERT INTO BIHARKNATIJAI (BOOK_NUMBER, [NUMBER], PUHARK_NAME, PUHARK_VATID, "
                           "PUHARK_ADDRESS, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, PUTUKHARK_ADDRESS, "
                           "P1, P2, P3, P53, PASETYPE1, PASETYPE2, PASETYPE3, PASETYPE4, CREATE_DATE, DOTRAN_VATID, "
                           "TYPE5_3_DATE, TYPE5_3_RATE, TYPE5_3_AMOUNT, TYPE5_3_HARKWI, TYPE5_5_DATE, TYPE5_5_RATE, "
                           "TYPE5_5_AMOUNT, TYPE5_5_HARKWI) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, '0', '0', '1', '1', "
                           "'0', '0', '1', '0', ?, '', ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (int n = 1; n <= kPnd3Certificates; ++n) {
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
            throw std::runtime_error(std::string("return benchmark: ") + sqlite3_errmsg(db));
    }
    sqlite3_finalize(insert);
}

// The return of the month of each kind (ID 1, the company withholding,
// table and link type `type`, sections in `sections`), linked to every
// certificate, as the window saved it.
void storeReturn(sqlite3* db, const QString& type, const QString& sections)
{
    exec(db, QStringLiteral("INSERT INTO %5 (ID, PND_MONTH, PND_YEAR, PUHARK, PUHARK_VATID, PUHARK_BRANCH, "
                            "PAY_NAME, PAY_POSITION, PRINT_DATE, INCOME_TOTAL, VAT_TOTAL, MONEY_OTHER, "
                            "VAT_OTHER_TOTAL, TYPE1, TYPE2, %6, NORMAL, DOTRAN) VALUES ('1', '%1', '%2', "
                            "'%3', '%4', '0', 'นางสาว ผู้ลงนาม ตัวอย่าง', 'ผู้จัดการฝ่ายบัญชี', '07/04/2569', "
                            "'0.00', '0.00', '0.00', '0.00', '1', '0', '1', '0', '0', '1', '0')")
                 .arg(kMonth)
                 .arg(kPnd3Year, kCompanyName, kCompanyVatId, type, sections));
    exec(db, QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) SELECT '%1', 1, ID FROM "
                            "BIHARKNATIJAI ORDER BY ID")
                 .arg(type));
}

void usePnd3()
{
    bench::useDatabase("pnd3", [] {
        auto made = std::make_unique<InvoiceBenchDatabase>(0);
        sqlite3* db = nullptr;
        sqlite3_open(made->databasePath().toUtf8().constData(), &db);
        exec(db, QStringLiteral("UPDATE Company SET COMPANY_NAME = '") + kCompanyName
                     + QStringLiteral("', COMPANY_BRANCH = '0'"));
        exec(db, QStringLiteral("BEGIN"));
        storeCertificates(db);
        storeReturn(db, QStringLiteral("PND3"), QStringLiteral("MT3, MT48, MT50"));
        storeReturn(db, QStringLiteral("PND53"), QStringLiteral("MT3, MT65, MT69"));
        exec(db, QStringLiteral("COMMIT"));
        sqlite3_close(db);
        return made;
    });
}

// The certificate query of the return (the company as withholder, the
// return's flag), in plain SQLite: the same filter, the same order, every
// column.
template <class R>
sqlite3_stmt* rawCertificateQuery(sqlite3* db)
{
    sqlite3_stmt* s = prepare(db, QStringLiteral(
                                      "SELECT * FROM BIHARKNATIJAI WHERE %1 = '1' AND CAST(substr(CREATE_DATE, 4, 2) "
                                      "AS INTEGER) = ? AND substr(CREATE_DATE, 7, 4) = ? AND (PUHARK_VATID = ? OR "
                                      "PUHARK_NAME = ?) AND DOTRAN_VATID = '' ORDER BY CAST([NUMBER] AS REAL), ID")
                                      .arg(QLatin1String(R::flag)));
    return s;
}

void bindPeriod(sqlite3_stmt* s)
{
    sqlite3_reset(s);
    sqlite3_bind_int(s, 1, kMonth);
    bindText(s, 2, kPnd3Year);
    bindText(s, 3, kCompanyVatId);
    bindText(s, 4, kCompanyName);
}

// The entries of the attachment pages as the return makes them: from the
// lines of the stored return's window, every certificate ticked.
template <class R>
std::vector<returns::AttachmentEntry> pageEntries()
{
    auto& w = forms::New<typename R::Window>();
    forms::Load(w);
    std::vector<returns::AttachmentEntry> made =
        returnpages::Entries(w.certificateGrid().lines(), w.certificateGrid().ticks(), R::payeeIds,
                             R::shape().linesPerSlot);
    forms::Unload(w);
    if (made.size() != size_t(kPnd3Certificates))
        throw std::runtime_error("return benchmark: the window does not list every certificate");
    return made;
}

// The values every page repeats: the company's ids, the filing date and
// the signer.
template <class R>
returns::ColumnValues everyPage()
{
    returns::ColumnValues values;
    values[QStringLiteral("vat_id")] = kCompanyVatId;
    values[QStringLiteral("branch_id")] = R::branch();
    returns::putFilingDate(values, QStringLiteral("07/04/2569"));
    values[QStringLiteral("pay_name")] = QStringLiteral("นางสาว ผู้ลงนาม ตัวอย่าง");
    values[QStringLiteral("pay_position")] = QStringLiteral("ผู้จัดการฝ่ายบัญชี");
    return values;
}

template <class R>
const std::vector<returns::AttachmentEntry>& entries()
{
    static const std::vector<returns::AttachmentEntry> made = pageEntries<R>();
    return made;
}

template <class R>
const returns::ColumnValues& pageValues()
{
    static const returns::ColumnValues made = everyPage<R>();
    return made;
}

template <class R>
std::shared_ptr<ado::Recordset> buildPages()
{
    return returns::AttachmentPageRecordset(R::shape()).build(entries<R>(), pageValues<R>());
}

// --- the page rows -----------------------------------------------------------------

template <class R>
void BM_Pages_Build(benchmark::State& state)
{
    usePnd3();
    entries<R>();
    std::shared_ptr<ado::Recordset> pages;
    for (auto _ : state)
        pages = buildPages<R>();
    if (bench::rowCount(*pages) != pageRowCount<R>())
        state.SkipWithError("not a page row per page of payees");
}

template <class R>
void BM_Pages_RawSqlite(benchmark::State& state)
{
    usePnd3();
    sqlite3_stmt* query = rawCertificateQuery<R>(gConnection->handle());
    int rows = 0;
    for (auto _ : state) {
        bindPeriod(query);
        rows = bench::readAllColumns(query);
    }
    sqlite3_finalize(query);
    if (rows != kPnd3Certificates)
        state.SkipWithError("the raw read missed certificates");
}

// The same page rows written by hand from the same entries into the same
// empty recordset: each column's position, kind and declared size found by
// its name once before the measure; then page by page, the entries in
// their order a page's slots at a time, the page number, the values every
// page repeats (converted once), each entry's number, values and lines by
// position (a text cut to its size, an amount's "#,##0.00" text split into
// baht and satang, a rate's text read as currency) and the two page sums.
// No look-up by name in the measure: an entry's names come sorted, and are
// walked beside the columns sorted the same way. The rows are checked
// against the builder's, value by value, after the measure.
struct RawPageTarget {
    int index;  // the recordset column (a Money column's baht; its satang next)
    int size;   // a text column's declared size
};

struct RawPageColumn {
    QString name;  // the base name
    returns::ColumnKind kind;
    std::vector<RawPageTarget> at;  // per slot, or per slot and line
};

template <class R>
std::vector<RawPageColumn> rawPageColumns(const std::vector<returns::PageColumn>& declared, const QStringList& names,
                                          int linesPerSlot)
{
    const returns::AttachmentPageShape& shape = R::shape();
    std::vector<RawPageColumn> out;
    for (const returns::PageColumn& column : declared) {
        RawPageColumn raw{column.name, column.kind, {}};
        for (int slot = 1; slot <= shape.slotsPerPage; ++slot) {
            for (int line = 1; line <= std::max(linesPerSlot, 1); ++line) {
                const QString name =
                    column.name + QString::number(slot) + (linesPerSlot > 0 ? QString::number(line) : QString());
                const auto sized = shape.sizeOf.find(name);
                raw.at.push_back({int(names.indexOf(name)), sized != shape.sizeOf.end() ? sized->second : column.size});
            }
        }
        out.push_back(std::move(raw));
    }
    std::sort(out.begin(), out.end(), [](const RawPageColumn& a, const RawPageColumn& b) { return a.name < b.name; });
    return out;
}

// An amount's "#,##0.00" text at `at` (the baht) and `at + 1` (the satang).
void putRawAmountText(ado::Recordset& rs, int at, const QString& text)
{
    const std::optional<Money> baht = text.size() < 4 ? std::nullopt : Money::tryParse(text.left(text.size() - 3));
    if (!baht)
        throw std::runtime_error("return benchmark: an amount is no #,##0.00 text");
    rs.setValue(at, vb::Variant(baht->toCurrency()));
    rs.setValue(at + 1, vb::Variant(text.right(2)));
}

void putRawValue(ado::Recordset& rs, returns::ColumnKind kind, const RawPageTarget& to, const vb::Variant& value)
{
    if (value.isNull() || value.isEmpty())
        return;
    switch (kind) {
    case returns::ColumnKind::Integer: rs.setValue(to.index, value); break;
    case returns::ColumnKind::Text:
        rs.setValue(to.index, value.string().size() <= to.size ? value : vb::Variant(value.string().left(to.size)));
        break;
    case returns::ColumnKind::Currency:
        rs.setValue(to.index, value.isString() ? vb::Variant(Money::parseFactor(value.string())) : value);
        break;
    case returns::ColumnKind::Money: putRawAmountText(rs, to.index, value.string()); break;
    }
}

// An entry's values (or a line's) at slot position `place`: its sorted
// names walked beside the sorted columns.
void putRawValues(ado::Recordset& rs, const std::vector<RawPageColumn>& columns, size_t place,
                  const returns::ColumnValues& values)
{
    auto column = columns.begin();
    for (const auto& [name, value] : values) {
        while (column != columns.end() && column->name < name)
            ++column;
        if (column == columns.end() || column->name != name)
            throw std::runtime_error("return benchmark: a value of no column");
        putRawValue(rs, column->kind, column->at[place], value);
    }
}

// A page sum's amount at `at`, split as its "#,##0.00" text shows it.
void putRawSum(ado::Recordset& rs, int at, Money sum)
{
    const qint64 cents = sum.scaled() / 100;  // the sums hold whole satang
    rs.setValue(at, vb::Variant(Money::fromWhole(cents / 100).toCurrency()));
    rs.setValue(at + 1, vb::Variant(QString::number(cents < 0 ? -(cents % 100) : cents % 100).rightJustified(2, QLatin1Char('0'))));
}

template <class R>
void BM_Pages_RawRecordset(benchmark::State& state)
{
    usePnd3();
    const std::vector<returns::AttachmentEntry>& all = entries<R>();
    const returns::AttachmentPageShape& shape = R::shape();
    const returns::AttachmentPageRecordset builder(shape);
    const QStringList names = builder.columnNames();
    const std::vector<RawPageColumn> slotColumns = rawPageColumns<R>(shape.slotColumns, names, 0);
    const std::vector<RawPageColumn> lineColumns = rawPageColumns<R>(shape.lineColumns, names, shape.linesPerSlot);
    const int pageNumberAt = int(names.indexOf(shape.pageNumberColumn));
    std::vector<int> entryNumberAt;
    for (int slot = 1; slot <= shape.slotsPerPage; ++slot)
        entryNumberAt.push_back(int(names.indexOf(shape.entryNumberColumn + QString::number(slot))));
    // The values every page repeats, each converted once.
    std::vector<std::pair<int, vb::Variant>> repeated;
    std::vector<returns::PageColumn> pageAndFoot = shape.pageColumns;
    pageAndFoot.insert(pageAndFoot.end(), shape.footColumns.begin(), shape.footColumns.end());
    for (const auto& [name, value] : pageValues<R>()) {
        const auto column = std::find_if(pageAndFoot.begin(), pageAndFoot.end(),
                                         [&name](const returns::PageColumn& c) { return c.name == name; });
        const bool cut = column->kind == returns::ColumnKind::Text && value.string().size() > column->size;
        repeated.emplace_back(int(names.indexOf(name)), cut ? vb::Variant(value.string().left(column->size)) : value);
    }
    // Each page sum: the line column it adds up and where it goes.
    std::vector<std::pair<QString, int>> sums;
    for (const auto& [line, sum] : shape.pageSums)
        sums.emplace_back(line, int(names.indexOf(sum)));
    std::shared_ptr<ado::Recordset> rs;
    for (auto _ : state) {
        rs = builder.build({}, {});
        int number = 0;
        for (size_t first = 0, page = 1; first < all.size(); first += size_t(shape.slotsPerPage), ++page) {
            rs->AddNew();
            rs->setValue(pageNumberAt, vb::Variant(qint32(page)));
            for (const auto& [at, value] : repeated)
                rs->setValue(at, value);
            std::vector<Money> summed(sums.size());
            const size_t last = std::min(all.size(), first + size_t(shape.slotsPerPage));
            for (size_t slot = 0; slot < last - first; ++slot) {
                const returns::AttachmentEntry& entry = all[first + slot];
                rs->setValue(entryNumberAt[slot], vb::Variant(qint32(++number)));
                putRawValues(*rs, slotColumns, slot, entry.values);
                const size_t lines = std::min(entry.lines.size(), size_t(shape.linesPerSlot));
                for (size_t line = 0; line < lines; ++line) {
                    const returns::ColumnValues& values = entry.lines[line];
                    putRawValues(*rs, lineColumns, slot * size_t(shape.linesPerSlot) + line, values);
                    for (size_t s = 0; s < sums.size(); ++s) {
                        const auto amount = values.find(sums[s].first);
                        if (amount != values.end())
                            summed[s] += Money::parse(amount->second.string());
                    }
                }
            }
            for (size_t s = 0; s < sums.size(); ++s)
                putRawSum(*rs, sums[s].second, summed[s]);
            rs->Update();
        }
    }
    // The same rows as the builder's.
    const std::shared_ptr<ado::Recordset> built = buildPages<R>();
    if (bench::rowCount(*rs) != pageRowCount<R>() || bench::rowCount(*built) != pageRowCount<R>()) {
        state.SkipWithError("not a page row per page of payees");
        return;
    }
    for (rs->MoveFirst(), built->MoveFirst(); !rs->IsEOF(); rs->MoveNext(), built->MoveNext()) {
        for (int c = 0; c < rs->fieldCount(); ++c) {
            if (!(rs->value(c) == built->value(c))) {
                state.SkipWithError(("not the builder's value in " + names.at(c).toStdString()).c_str());
                return;
            }
        }
    }
}

// --- the export file ---------------------------------------------------------------

template <class R>
void BM_Export_WriteFile(benchmark::State& state)
{
    usePnd3();
    const std::shared_ptr<ado::Recordset> pages = buildPages<R>();
    bench::measureExportFile(state, *pages, R::shape().slotsPerPage, R::exportSlot, kPnd3Certificates);
}

template <class R>
void BM_Export_RawSqliteFwrite(benchmark::State& state)
{
    usePnd3();
    sqlite3_stmt* query = rawCertificateQuery<R>(gConnection->handle());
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
    if (rows != kPnd3Certificates)
        state.SkipWithError("the raw read missed certificates");
}

// --- printing the attachment pages -------------------------------------------------

// As the return prints it: the PND3 payees' names split by the pages'
// hook; the PND53 report's cover before its pages.
template <class R>
std::unique_ptr<reports::Report> attachmentReport()
{
    auto report = reports::Report::open(QDir(gAppPath).filePath(QLatin1String(R::layout)));
    R::preparePages(*report);
    return report;
}

// The pages the print lays out: a page a page row, and the PND53 cover.
template <class R>
int printedPages()
{
    return pageRowCount<R>() + (std::is_same_v<R, Pnd53Bench> ? 1 : 0);
}

template <class R>
void BM_Print_EngineToPdf(benchmark::State& state)
{
    usePnd3();
    const std::shared_ptr<ado::Recordset> pages = buildPages<R>();
    std::unique_ptr<reports::Report> report = attachmentReport<R>();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("engine.pdf"));
    for (auto _ : state) {
        report->SetDataSource(pages);
        report->exportPdf(pdf);
    }
    state.counters["pages"] = report->pageCount();
    if (report->pageCount() != printedPages<R>())
        state.SkipWithError("not a page a page row");
}

template <class R>
void BM_Print_QPainterToPdf(benchmark::State& state)
{
    usePnd3();
    const std::shared_ptr<ado::Recordset> pages = buildPages<R>();
    std::unique_ptr<reports::Report> report = attachmentReport<R>();
    report->SetDataSource(pages);
    const std::vector<reports::Page> laidOut = bench::laidOutPages(*report);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("direct.pdf"));
    for (auto _ : state)
        bench::drawPdfDirectly(pdf, report->pageLayout(), laidOut);
    state.counters["pages"] = double(laidOut.size());
}

// --- the window: the grid and the links --------------------------------------------

template <class R>
typename R::Window& loadedReturnWindow()
{
    auto& w = forms::New<typename R::Window>();
    forms::Load(w);
    return w;
}

// Removes the stored return's links.
template <class R>
QString clearLinks()
{
    return QStringLiteral("DELETE FROM PND_DETAIL WHERE PND_TYPE = '%1' AND PND_ID = 1").arg(QLatin1String(R::type));
}

template <class R>
int storedLinkCount()
{
    sqlite3_stmt* count = prepare(gConnection->handle(),
                                  QStringLiteral("SELECT count(*) FROM PND_DETAIL WHERE PND_TYPE = '%1' AND PND_ID "
                                                 "= 1")
                                      .arg(QLatin1String(R::type)));
    const int n = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    return n;
}

// The stored return shown, its grid filled afresh for its period, with
// what it leaves for the event loop.
template <class R>
void BM_Grid_LoadCertificates(benchmark::State& state)
{
    usePnd3();
    vb::ScriptedMsgBox msgs;
    auto& w = loadedReturnWindow<R>();
    for (auto _ : state) {
        w.LoadCertificates();
        QApplication::processEvents();
    }
    if (!failed(state, msgs)
        && (w.tickedCount != kPnd3Certificates || w.CountTickedRows() != kPnd3Certificates
            || w.MSHFlexGrid1.Rows() != 1 + kIncomeLines))
        state.SkipWithError("the grid does not list the return's certificates, ticked");
    forms::FormRegistry::instance().clear();
}

// The same rows read raw: the certificate query as above, then the
// return's links by its type and ID, every column into QString.
template <class R>
void BM_Grid_RawSqlite(benchmark::State& state)
{
    usePnd3();
    sqlite3_stmt* query = rawCertificateQuery<R>(gConnection->handle());
    sqlite3_stmt* links = prepare(gConnection->handle(), QStringLiteral("SELECT BIHARKNATIJAI_ID FROM PND_DETAIL "
                                                                        "WHERE PND_TYPE = ? AND PND_ID = ?"));
    int rows = 0;
    int linked = 0;
    for (auto _ : state) {
        bindPeriod(query);
        rows = bench::readAllColumns(query);
        sqlite3_reset(links);
        bindText(links, 1, QLatin1String(R::type));
        sqlite3_bind_int(links, 2, 1);
        linked = bench::readAllColumns(links);
    }
    sqlite3_finalize(links);
    sqlite3_finalize(query);
    if (rows != kPnd3Certificates || linked != kPnd3Certificates)
        state.SkipWithError("the raw read missed certificates or links");
}

// The floor of the grid fill doing the window's work by hand: the same
// certificate query and the return's links read raw (each prepared once),
// one row per income line above zero with the texts the window's grid
// shows (the mark from the links, "book/number", the payee's name and ids,
// the date in its shown form, each income row's label looked up once a
// fill, the rate, amount and tax in "#,##0.00", the ID, the condition),
// written into a flex grid of the same columns and formats in one pass.
// After the timing its every cell is compared with the window's grid.
struct RawCertificateColumns {
    int book, number, payee, vatId, cardId, address, date, id, withheld, borneOnce, borneAlways, type6;
    struct Line {
        int amount, rate, tax;
    };
    std::vector<Line> lines;
};

int rawColumnIndex(sqlite3_stmt* s, const QString& name)
{
    for (int i = 0; i < sqlite3_column_count(s); ++i) {
        if (name.compare(QString::fromUtf8(sqlite3_column_name(s, i)), Qt::CaseInsensitive) == 0)
            return i;
    }
    throw std::runtime_error("return benchmark: no column " + name.toStdString());
}

RawCertificateColumns rawCertificateColumns(sqlite3_stmt* s)
{
    const auto at = [s](const char* name) { return rawColumnIndex(s, QString::fromLatin1(name)); };
    RawCertificateColumns c{at("BOOK_NUMBER"), at("NUMBER"), at("PUTUKHARK_NAME"), at("PUTUKHARK_VATID"),
                            at("PUTUKHARK_CARDID"), at("PUTUKHARK_ADDRESS"), at("CREATE_DATE"), at("ID"),
                            at("PASETYPE3"), at("PASETYPE1"), at("PASETYPE2"), at("TYPE6_DETAIL"), {}};
    for (const auto& row : certificate::IncomeRows())
        c.lines.push_back({rawColumnIndex(s, row.column("_AMOUNT")), rawColumnIndex(s, row.column("_RATE")),
                           rawColumnIndex(s, row.column("_HARKWI"))});
    return c;
}

QString rawText(sqlite3_stmt* s, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                             sqlite3_column_bytes(s, column));
}

// "#,##0.00" of a stored amount; a text that is none as it is.
QString rawAmountText(sqlite3_stmt* s, int column)
{
    if (sqlite3_column_type(s, column) == SQLITE_NULL)
        return QString();
    const QString text = rawText(s, column);
    const std::optional<Money> amount = Money::tryParse(text);
    return amount ? amount->format() : text;
}

// One fill of BM_Grid_RawSqliteSameTexts (apart, for a profile of it
// alone); returns the rows written.
[[gnu::noinline]] int fillRawGrid(sqlite3_stmt* query, sqlite3_stmt* links, sqlite3_stmt* label,
                                  const RawCertificateColumns& columns, const char* type, bool borneIsTwo,
                                  forms::FlexGrid& grid, const std::vector<forms::FlexGrid::ColumnCells>& formats)
{
    std::unordered_set<int> linked;
    sqlite3_reset(links);
    bindText(links, 1, QLatin1String(type));
    sqlite3_bind_int(links, 2, 1);
    while (sqlite3_step(links) == SQLITE_ROW)
        linked.insert(sqlite3_column_int(links, 0));
    std::vector<std::optional<QString>> labels(columns.lines.size());
    std::map<QString, QString> dates;
    std::vector<std::vector<QString>> texts;
    bindPeriod(query);
    while (sqlite3_step(query) == SQLITE_ROW) {
        bool first = true;
        for (size_t k = 0; k < columns.lines.size(); ++k) {
            const RawCertificateColumns::Line& line = columns.lines[k];
            if (sqlite3_column_type(query, line.amount) == SQLITE_NULL)
                continue;
            const std::optional<Money> amount = Money::tryParse(rawText(query, line.amount));
            if (!amount || !(*amount > Money()))
                continue;
            std::vector<QString> cells(certgrid::ColumnCount);
            const int id = sqlite3_column_int(query, columns.id);
            if (first) {
                cells[certgrid::ColMark] = linked.count(id) ? certgrid::Ticked() : certgrid::Unticked();
                cells[certgrid::ColNumber] =
                    rawText(query, columns.book) + QLatin1Char('/') + rawText(query, columns.number);
                cells[certgrid::ColPayee] = rawText(query, columns.payee);
                cells[certgrid::ColVatId] = rawText(query, columns.vatId);
                cells[certgrid::ColCardId] = rawText(query, columns.cardId);
                cells[certgrid::ColAddress] = rawText(query, columns.address);
            }
            const QString stored = rawText(query, columns.date);
            auto shown = dates.find(stored);
            if (shown == dates.end()) {
                QString date = stored;
                shown = dates.emplace(stored, FormatDateText(date, 3)).first;
            }
            cells[certgrid::ColDate] = shown->second;
            const char* code = certificate::IncomeRows()[k].code;
            if (qstrcmp(code, "TYPE6") == 0) {
                cells[certgrid::ColLabel] = rawText(query, columns.type6);
            } else {
                if (!labels[k]) {
                    sqlite3_reset(label);
                    bindText(label, 1, QString::fromLatin1(code).toLower());
                    labels[k] = sqlite3_step(label) == SQLITE_ROW ? rawText(label, 0) : QString();
                }
                cells[certgrid::ColLabel] = *labels[k];
            }
            cells[certgrid::ColRate] = rawAmountText(query, line.rate);
            cells[certgrid::ColAmount] = amount->format();
            cells[certgrid::ColTax] = rawAmountText(query, line.tax);
            cells[certgrid::ColId] = QString::number(id);
            const auto is1 = [query](int column) {
                return sqlite3_column_bytes(query, column) == 1
                       && *sqlite3_column_text(query, column) == '1';
            };
            cells[certgrid::ColCondition] = is1(columns.withheld) ? QStringLiteral("1")
                                            : borneIsTwo          ? QStringLiteral("2")
                                            : is1(columns.borneOnce)   ? QStringLiteral("3")
                                            : is1(columns.borneAlways) ? QStringLiteral("2")
                                                                       : QString();
            texts.push_back(std::move(cells));
            first = false;
        }
    }
    const int rows = int(texts.size());
    grid.setRows(rows + 1);
    grid.setRowTexts(1, std::move(texts), formats, forms::FlexGrid::OtherFormats::Fresh);
    QApplication::processEvents();
    return rows;
}

template <class R>
void BM_Grid_RawSqliteSameTexts(benchmark::State& state)
{
    usePnd3();
    sqlite3* db = gConnection->handle();
    sqlite3_stmt* query = rawCertificateQuery<R>(db);
    sqlite3_stmt* links = prepare(db, QStringLiteral("SELECT BIHARKNATIJAI_ID FROM PND_DETAIL WHERE PND_TYPE = ? AND "
                                                     "PND_ID = ?"));
    sqlite3_stmt* label = prepare(db, QStringLiteral("SELECT PaseName FROM PaseLookupName WHERE PaseHead = ?"));
    const RawCertificateColumns columns = rawCertificateColumns(query);
    const bool borneIsTwo = std::is_same_v<R, Pnd53Bench>;  // PND53: withheld "1", else "2"

    forms::Form form(QStringLiteral("frmRawGrid"));
    forms::FlexGrid grid(form, QStringLiteral("MSHFlexGrid1"));
    const std::vector<LineColumn> declared = certgrid::Columns(500);
    std::vector<forms::FlexGrid::ColumnCells> formats;
    for (const LineColumn& c : declared)
        formats.push_back({c.alignment, c.cellFontName, c.cellFontSize});
    grid.setCols(certgrid::ColumnCount);
    grid.setFixedRows(1);
    grid.setRows(2);

    int rows = 0;
    for (auto _ : state)
        rows = fillRawGrid(query, links, label, columns, R::type, borneIsTwo, grid, formats);
    for (sqlite3_stmt* s : {label, links, query})
        sqlite3_finalize(s);
    if (rows != kIncomeLines) {
        state.SkipWithError("the raw fill missed income lines");
        return;
    }
    // The same texts as the window's grid, cell by cell.
    vb::ScriptedMsgBox msgs;
    auto& w = loadedReturnWindow<R>();
    w.LoadCertificates();
    bool same = w.MSHFlexGrid1.Rows() == grid.Rows();
    for (int r = 1; same && r < grid.Rows(); ++r) {
        for (int c = 0; same && c < certgrid::ColumnCount; ++c)
            same = w.MSHFlexGrid1.TextMatrix(r, c) == grid.TextMatrix(r, c);
    }
    forms::FormRegistry::instance().clear();
    if (!same)
        state.SkipWithError("the raw fill's texts differ from the window's grid");
}

// The links of the 1,000 ticked certificates written in their transaction
// (SaveDetailLinks between BeginTrans and CommitTrans), the return's links
// removed before each write, untimed.
template <class R>
void BM_Links_SaveDetailLinks(benchmark::State& state)
{
    usePnd3();
    vb::ScriptedMsgBox msgs;
    auto& w = loadedReturnWindow<R>();
    sqlite3_stmt* clear = prepare(gConnection->handle(), clearLinks<R>());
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
    if (!failed(state, msgs) && storedLinkCount<R>() != kPnd3Certificates)
        state.SkipWithError("not a link per ticked certificate");
    forms::FormRegistry::instance().clear();
}

// One write of BM_Links_RawSqlite (apart, for a profile of it alone).
[[gnu::noinline]] void writeRawLinks(sqlite3_stmt* begin, sqlite3_stmt* insert, sqlite3_stmt* commit,
                                     const char* type)
{
    sqlite3_step(begin);
    sqlite3_reset(begin);
    for (int id = 1; id <= kPnd3Certificates; ++id) {
        bindText(insert, 1, QLatin1String(type));
        sqlite3_bind_int(insert, 2, 1);
        sqlite3_bind_int(insert, 3, id);
        // The certificate's income and tax as the link keeps them.
        sqlite3_bind_double(insert, 4, 1000.0);
        sqlite3_bind_double(insert, 5, 30.0);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_step(commit);
    sqlite3_reset(commit);
}

// The same rows written raw: BEGIN, 1,000 prepared INSERTs, COMMIT; the
// links removed before each write, untimed.
template <class R>
void BM_Links_RawSqlite(benchmark::State& state)
{
    usePnd3();
    sqlite3* db = gConnection->handle();
    sqlite3_stmt* clear = prepare(db, clearLinks<R>());
    sqlite3_stmt* begin = prepare(db, QStringLiteral("BEGIN"));
    sqlite3_stmt* commit = prepare(db, QStringLiteral("COMMIT"));
    sqlite3_stmt* insert = prepare(db, QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID, "
                                                      "LINKED_INCOME, LINKED_TAX) VALUES (?, ?, ?, ?, ?)"));
    for (auto _ : state) {
        state.PauseTiming();
        sqlite3_step(clear);
        sqlite3_reset(clear);
        state.ResumeTiming();
        writeRawLinks(begin, insert, commit, R::type);
    }
    for (sqlite3_stmt* s : {clear, begin, commit, insert})
        sqlite3_finalize(s);
    if (storedLinkCount<R>() != kPnd3Certificates)
        state.SkipWithError("a raw write failed");
}

// Each measure of each return under its own name, beside its floor.
template <class R>
void registerReturn(const std::string& name)
{
    const std::pair<const char*, void (*)(benchmark::State&)> measures[] = {
        {"Pages_Build", BM_Pages_Build<R>},
        {"Pages_RawSqlite", BM_Pages_RawSqlite<R>},
        {"Pages_RawRecordset", BM_Pages_RawRecordset<R>},
        {"Export_WriteFile", BM_Export_WriteFile<R>},
        {"Export_RawSqliteFwrite", BM_Export_RawSqliteFwrite<R>},
        {"Print_EngineToPdf", BM_Print_EngineToPdf<R>},
        {"Print_QPainterToPdf", BM_Print_QPainterToPdf<R>},
        {"Grid_LoadCertificates", BM_Grid_LoadCertificates<R>},
        {"Grid_RawSqlite", BM_Grid_RawSqlite<R>},
        {"Grid_RawSqliteSameTexts", BM_Grid_RawSqliteSameTexts<R>},
        {"Links_SaveDetailLinks", BM_Links_SaveDetailLinks<R>},
        {"Links_RawSqlite", BM_Links_RawSqlite<R>},
    };
    for (const auto& [measure, run] : measures)
        benchmark::RegisterBenchmark(("BM_" + name + measure).c_str(), run)
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(bench::warmUpSeconds());
}

const bool registeredPnd3 = [] {
    registerReturn<Pnd3Bench>("Pnd3");
    registerReturn<Pnd53Bench>("Pnd53");
    return true;
}();

}  // namespace
