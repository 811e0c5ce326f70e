// The SPS1-10 return of 1,000 insured employees, every one ticked, each
// measure beside what it cannot do without:
//
// - Totals: `CalcContributionTotals` over the grid (wages, contributions,
//   the employer's share, the four boxes written), against the same by
//   hand (RawCellsWritten: the same checks of each ticked line, the wage
//   measured against part 2's layout opened once, the four texts
//   written); RawCells only reads the 2,000 cells and adds them.
// - Save: `SaveContributionLines` of the 1,000 ticked rows between
//   BeginTrans and CommitTrans, against BEGIN, the return's stored codes
//   read, 1,000 prepared INSERTs with the same checks and stored values,
//   and COMMIT (RawSqliteSameChecks; RawSqlite binds without a check);
//   each starts with the return's lines removed, untimed.
// - Print: the 100 attachment pages of part 2 (`createRecordset` and the
//   shipped layout written to PDF), against the same pages (the engine's
//   own laid-out items) drawn to a PDF by hand-written QPainter calls.
//   Aim: within 1.5×.
#include "SmokeRun.h"
#include "AdoBenchSupport.h"
#include "BenchDatabases.h"
#include "DirectDrawing.h"

#include "core/lines/LineTable.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "socialsecurity/sps110/Sps110AmountFit.h"
#include "socialsecurity/sps110/Sps110Contribution.h"
#include "socialsecurity/sps110/Sps110Grid.h"
#include "socialsecurity/sps110/Sps110LineSave.h"
#include "socialsecurity/sps110/Sps110Print.h"
#include "socialsecurity/sps110/Sps110Totals.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <stdexcept>

namespace {

using bench::bindText;

constexpr int kSps110Employees = 1000;
const sps110::CompanyWageLimits kLimits{true, Money::fromWhole(1650), Money::fromWhole(15000)};

void useSps110()
{
    bench::useDatabase("sps110", [] { return std::make_unique<bench::InvoiceBenchDatabase>(0); });
}

// The grid of a new return: wages from 1,000.00 up by 37.25, every one
// ticked, contributions by the rule.
const LineTable& tickedGrid()
{
    static const LineTable grid = [] {
        LineTable g(sps110::gridColumns(), sps110::Grid.employeeNo);
        const sps110::ContributionRule rule(kLimits, QStringLiteral("5"));
        for (int i = 1; i <= kSps110Employees; ++i) {
            const sps110::ContributionRule::Cells cells =
                rule.cells(vb::Variant((Money::fromWhole(1000) + Money::parse(QStringLiteral("37.25")) * i).toCurrency()));
            g.addLine({sps110::TickedMark, QStringLiteral("31001%1").arg(i, 8, 10, QLatin1Char('0')),
                       QStringLiteral("พนักงาน ทดสอบ %1").arg(i), cells.wage, cells.contribution, QStringLiteral("1"),
                       QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'))});
        }
        return g;
    }();
    return grid;
}

QHash<int, QString> returnBoxes()
{
    namespace Box = sps110::Box;
    return {{Box::Year, "2569"}, {Box::Puhark, "บริษัท ผู้จ่ายเงินตัวอย่าง จำกัด"}, {Box::PayName, "นายสมชาย ใจดี"},
            {Box::PrintDate, "05/04/2569"}, {Box::Id, "1"}, {Box::BookBank, "1000123456"},
            {Box::BookBranch, "000001"}, {Box::InsuredRate, "5"}, {Box::EmployerRate, "5"}};
}

sqlite3_stmt* prepareSps110(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("SPS1-10 benchmark: ") + sqlite3_errmsg(db));
    return statement;
}

void run(sqlite3_stmt* statement)
{
    sqlite3_step(statement);
    sqlite3_reset(statement);
}

int storedLines()
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("select count(*) from SPS110_DETAIL where SPS_ID = '1'"), *gConnection);
    return vb::CInt(rs.value(0));
}

// --- totals ------------------------------------------------------------------------

void BM_Sps110Totals_Calc(benchmark::State& state)
{
    useSps110();  // the program folder, with the form the wages are measured against
    const LineTable& grid = tickedGrid();
    QHash<int, QString> boxes = returnBoxes();
    const sps110::BoxReader read = [&boxes](int box) { return boxes.value(box); };
    const sps110::BoxWriter write = [&boxes](int box, const QString& text) { boxes[box] = text; };
    for (auto _ : state)
        sps110::CalcContributionTotals(grid, read, write);
    if (boxes.value(sps110::Box::SalaryTotal).isEmpty())
        state.SkipWithError("no totals written");
}

// The sums alone, no check and no box written: the floor before the lines
// held values, kept to tell the sums' part from the rest.
void BM_Sps110Totals_RawCells(benchmark::State& state)
{
    const LineTable& grid = tickedGrid();
    Money wages;
    Money contributions;
    for (auto _ : state) {
        wages = Money();
        contributions = Money();
        for (int line = 0; line < grid.lineCount(); ++line) {
            if (grid.value(line, sps110::Grid.tick).text() != sps110::TickedMark)
                continue;
            wages += *grid.value(line, sps110::Grid.wage).amount();
            contributions += *grid.value(line, sps110::Grid.contribution).amount();
        }
        benchmark::DoNotOptimize(wages);
        benchmark::DoNotOptimize(contributions);
    }
}

// The floor of the totals: the same work by hand. Part 2's layout opened
// once; each ticked line's wage and contribution taken as held, refused
// when missing or below nought, the wage refused beyond the largest or
// when its baht do not print whole in the line's wage box; the two rates
// read, the employer's share and the grand total worked out, and the four
// texts written into the same boxes.
void BM_Sps110Totals_RawCellsWritten(benchmark::State& state)
{
    useSps110();
    const LineTable& grid = tickedGrid();
    QHash<int, QString> boxes = returnBoxes();
    const std::unique_ptr<reports::Report> form =
        reports::Report::open(QDir(gAppPath).filePath(QStringLiteral("Report/reportsps110detail.rpt")));
    const Money largest = sps110::LargestWage();
    bool refused = false;
    for (auto _ : state) {
        Money wages;
        Money contributions;
        for (const LineRow& row : grid.lines()) {
            if (row[size_t(sps110::Grid.tick)].text() != sps110::TickedMark)
                continue;
            const std::optional<Money> wage = row[size_t(sps110::Grid.wage)].amount();
            const std::optional<Money> paid = row[size_t(sps110::Grid.contribution)].amount();
            if (!wage || !paid || wage->isNegative() || paid->isNegative() || *wage > largest) {
                refused = true;
                continue;
            }
            const QString printed = wage->format();
            refused |= !form->printsWhole(sps110::LineWageObject, printed.left(printed.size() - 3));
            wages += *wage;
            contributions += *paid;
        }
        const std::optional<vb::Currency> insured = Money::tryParseFactor(boxes.value(sps110::Box::InsuredRate));
        const std::optional<vb::Currency> employer = Money::tryParseFactor(boxes.value(sps110::Box::EmployerRate));
        if (!insured || !employer || insured->scaled() <= 0 || employer->scaled() < 0) {
            refused = true;
            continue;
        }
        const Money share = contributions.scaledBy(*employer, *insured, sps110::ContributionRounding, 0);
        boxes[sps110::Box::SalaryTotal] = wages.format();
        boxes[sps110::Box::EmployeeTotal] = contributions.format();
        boxes[sps110::Box::CompanyTotal] = share.format();
        boxes[sps110::Box::GrandTotal] = (share + contributions).format();
    }
    if (refused || boxes.value(sps110::Box::SalaryTotal).isEmpty())
        state.SkipWithError("a line or rate refused");
}

// --- the line save -----------------------------------------------------------------

void BM_Sps110Save_SaveContributionLines(benchmark::State& state)
{
    useSps110();
    const LineTable& grid = tickedGrid();
    const QHash<int, QString> boxes = returnBoxes();
    const sps110::BoxReader read = [&boxes](int box) { return boxes.value(box); };
    sqlite3_stmt* clear = prepareSps110(gConnection->handle(), "DELETE FROM SPS110_DETAIL WHERE SPS_ID = '1'");
    for (auto _ : state) {
        state.PauseTiming();
        run(clear);
        state.ResumeTiming();
        gConnection->BeginTrans();
        sps110::SaveContributionLines(grid, read, *gConnection);
        gConnection->CommitTrans();
    }
    sqlite3_finalize(clear);
    if (storedLines() != kSps110Employees)
        state.SkipWithError("not a line per ticked employee");
}

// BEGIN, the INSERTs bound without a check, COMMIT: the floor before the
// lines held values, kept beside RawSqliteSameChecks.
void BM_Sps110Save_RawSqlite(benchmark::State& state)
{
    useSps110();
    const LineTable& grid = tickedGrid();
    sqlite3* db = gConnection->handle();
    sqlite3_stmt* clear = prepareSps110(db, "DELETE FROM SPS110_DETAIL WHERE SPS_ID = '1'");
    sqlite3_stmt* begin = prepareSps110(db, "BEGIN");
    sqlite3_stmt* commit = prepareSps110(db, "COMMIT");
    sqlite3_stmt* insert = prepareSps110(db, "INSERT INTO SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, "
                                             "employee_name, salary_total, employee_total) VALUES (?, ?, ?, ?, ?, ?)");
    for (auto _ : state) {
        state.PauseTiming();
        run(clear);
        state.ResumeTiming();
        run(begin);
        for (int line = 0; line < grid.lineCount(); ++line) {
            bindText(insert, 1, QStringLiteral("1"));
            bindText(insert, 2, grid.value(line, sps110::Grid.employeeNo).text());
            bindText(insert, 3, grid.value(line, sps110::Grid.cardId).text());
            bindText(insert, 4, grid.value(line, sps110::Grid.name).text());
            sqlite3_bind_double(insert, 5, grid.value(line, sps110::Grid.wage).amount()->toDouble());
            sqlite3_bind_double(insert, 6, grid.value(line, sps110::Grid.contribution).amount()->toDouble());
            run(insert);
        }
        run(commit);
    }
    for (sqlite3_stmt* s : {clear, begin, commit, insert})
        sqlite3_finalize(s);
    if (storedLines() != kSps110Employees)
        state.SkipWithError("a raw write failed");
}

// An amount bound as the program stores it: a whole one as an integer,
// any other as a real.
void bindStoredAmount(sqlite3_stmt* statement, int index, const Money& amount)
{
    if (amount.scaled() % Money::Scale == 0)
        sqlite3_bind_int64(statement, index, amount.scaled() / Money::Scale);
    else
        sqlite3_bind_double(statement, index, amount.toDouble());
}

// The floor of the save with the program's checks, by hand: in the
// transaction, the return's stored employee codes read (none: the lines
// were removed) to tell a new line from a stored one; each line with a
// code, ticked and not stored, inserted, its texts checked against their
// columns' declared sizes, a blank amount Null and the others stored as
// the program stores them.
void BM_Sps110Save_RawSqliteSameChecks(benchmark::State& state)
{
    useSps110();
    const LineTable& grid = tickedGrid();
    sqlite3* db = gConnection->handle();
    const QString id = QStringLiteral("1");
    sqlite3_stmt* clear = prepareSps110(db, "DELETE FROM SPS110_DETAIL WHERE SPS_ID = '1'");
    sqlite3_stmt* begin = prepareSps110(db, "BEGIN");
    sqlite3_stmt* commit = prepareSps110(db, "COMMIT");
    sqlite3_stmt* stored = prepareSps110(db, "SELECT EMPLOYEE_NO FROM SPS110_DETAIL WHERE SPS_ID = ?");
    sqlite3_stmt* insert = prepareSps110(db, "INSERT INTO SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, "
                                             "employee_name, salary_total, employee_total) VALUES (?, ?, ?, ?, ?, ?)");
    // SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name: VARCHAR(10), (10), (13), (100).
    const int sizes[] = {10, 10, 13, 100};
    bool refused = false;
    for (auto _ : state) {
        state.PauseTiming();
        run(clear);
        state.ResumeTiming();
        run(begin);
        std::set<QString> codes;
        bindText(stored, 1, id);
        while (sqlite3_step(stored) == SQLITE_ROW)
            codes.insert(bench::columnText(stored, 0).toCaseFolded());
        sqlite3_reset(stored);
        for (const LineRow& row : grid.lines()) {
            const QString code = row[size_t(sps110::Grid.employeeNo)].text();
            if (code.isEmpty() || row[size_t(sps110::Grid.tick)].text() != sps110::TickedMark)
                continue;
            if (!codes.insert(code.toCaseFolded()).second)
                continue;  // a stored line: none here
            const QString texts[] = {id, code, row[size_t(sps110::Grid.cardId)].text(),
                                     row[size_t(sps110::Grid.name)].text()};
            for (int i = 0; i < 4; ++i) {
                refused |= texts[i].size() > sizes[i];
                bindText(insert, i + 1, texts[i]);
            }
            int at = 5;
            for (const int column : {sps110::Grid.wage, sps110::Grid.contribution}) {
                const LineValue& cell = row[size_t(column)];
                if (cell.isEmpty())
                    sqlite3_bind_null(insert, at);
                else if (const std::optional<Money> amount = cell.amount())
                    bindStoredAmount(insert, at, *amount);
                else
                    refused = true;
                ++at;
            }
            run(insert);
        }
        run(commit);
    }
    for (sqlite3_stmt* s : {clear, begin, commit, stored, insert})
        sqlite3_finalize(s);
    if (refused || storedLines() != kSps110Employees)
        state.SkipWithError("a raw write failed or refused a line");
}

// --- printing part 2 ---------------------------------------------------------------

// What part 2 prints from: the return's boxes and the ticked grid, and the
// shipped layout (none, and the measure skipped, while it is missing).
struct PartTwo {
    QHash<int, QString> boxes = returnBoxes();
    sps110::PrintSource source{[this](int box) { return boxes.value(box); }, QStringLiteral("มีนาคม"), tickedGrid(),
                               kLimits, kSps110Employees};
    std::unique_ptr<reports::Report> report;

    explicit PartTwo(benchmark::State& state)
    {
        useSps110();
        const QString path = QDir(gAppPath).filePath(QStringLiteral("Report/reportsps110detail.rpt"));
        if (QFile::exists(path))
            report = reports::Report::open(path);
        else
            state.SkipWithError("the part 2 layout is not shipped");
    }
};

void BM_Sps110Print_EngineToPdf(benchmark::State& state)
{
    PartTwo part(state);
    if (!part.report)
        return;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("engine.pdf"));
    for (auto _ : state) {
        part.report->SetDataSource(sps110::createRecordset(part.source));
        part.report->exportPdf(pdf);
    }
    state.counters["pages"] = part.report->pageCount();
    if (part.report->pageCount() != kSps110Employees / sps110::EmployeesPerPage)
        state.SkipWithError("not a page for every ten employees");
}

void BM_Sps110Print_QPainterToPdf(benchmark::State& state)
{
    PartTwo part(state);
    if (!part.report)
        return;
    part.report->SetDataSource(sps110::createRecordset(part.source));
    const std::vector<reports::Page> laidOut = bench::laidOutPages(*part.report);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("direct.pdf"));
    for (auto _ : state)
        bench::drawPdfDirectly(pdf, part.report->pageLayout(), laidOut);
    state.counters["pages"] = double(laidOut.size());
}

const bool registeredSps110 = [] {
    const std::pair<const char*, void (*)(benchmark::State&)> measures[] = {
        {"BM_Sps110Totals_Calc", BM_Sps110Totals_Calc},
        {"BM_Sps110Totals_RawCells", BM_Sps110Totals_RawCells},
        {"BM_Sps110Totals_RawCellsWritten", BM_Sps110Totals_RawCellsWritten},
        {"BM_Sps110Save_SaveContributionLines", BM_Sps110Save_SaveContributionLines},
        {"BM_Sps110Save_RawSqlite", BM_Sps110Save_RawSqlite},
        {"BM_Sps110Save_RawSqliteSameChecks", BM_Sps110Save_RawSqliteSameChecks},
        {"BM_Sps110Print_EngineToPdf", BM_Sps110Print_EngineToPdf},
        {"BM_Sps110Print_QPainterToPdf", BM_Sps110Print_QPainterToPdf},
    };
    for (const auto& [name, measure] : measures)
        benchmark::RegisterBenchmark(name, measure)
            ->Unit(benchmark::kMillisecond)
            ->MinWarmUpTime(bench::warmUpSeconds());
    return true;
}();

}  // namespace
