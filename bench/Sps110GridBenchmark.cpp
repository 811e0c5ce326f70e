// The SPS1-10 employee grid of a stored return of 1,000 insured employees,
// every one on its lines, shown in its window:
//
// - Grid: the return's grid filled afresh (`LoadEmployeeGrid`: its lines
//   ticked with their stored values, then the insured employees without a
//   line, the totals recomputed while open), against the raw read of the
//   same two queries (the lines of the return, the insured employees
//   without one), prepared once and stepped to their end reading every
//   column, text into QString. Aim: within 2×. That read fills no grid:
//   RawSqliteShown is the floor of the same work (the texts shown in a
//   grid, the data control's query, the totals).
#include "SmokeRun.h"
#include "AdoBenchSupport.h"
#include "BenchApplication.h"
#include "BenchDatabases.h"
#include "InvoiceBenchDatabase.h"
#include "LineEntryBenchSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/forms/FormRegistry.h"
#include "platform/vb/MsgBox.h"
#include "socialsecurity/sps110/Sps110Grid.h"
#include "socialsecurity/sps110window/frmSPS110.h"

#include <QApplication>

#include <sqlite3.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr int kSps110GridEmployees = 1000;

void execGrid(sqlite3* db, const QString& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error("SPS1-10 grid benchmark: " + text);
    }
}

sqlite3_stmt* prepareGrid(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("SPS1-10 grid benchmark: ") + sqlite3_errmsg(db));
    return statement;
}

// The company's settings, 1,000 insured employees with wages from 1,000.00
// up by 37.25, and return 1 whose lines are all of them.
void useSps110Grid()
{
    bench::useDatabase("sps110grid", [] {
        auto made = std::make_unique<bench::InvoiceBenchDatabase>(0);
        sqlite3* db = nullptr;
        sqlite3_open(made->databasePath().toUtf8().constData(), &db);
        execGrid(db, QStringLiteral("UPDATE Company SET COMPANY_NAME = 'บริษัท ผู้จ่ายเงินตัวอย่าง จำกัด', PSP_RATE = '5', "
                                    "PSP_RATE2 = '5', PSP_RATE_COMPANY = 5, PSP_LOWSALARY = '1650', "
                                    "PSP_HIGHSALARY = '15000'"));
        execGrid(db, QStringLiteral("BEGIN"));
        execGrid(db, QStringLiteral("INSERT INTO SPS110 (ID, SPS_MONTH, SPS_YEAR, PRINT_DATE, PAY_NAME, TYPE1, TYPE2, "
                                    "TYPE3, TYPE4, PUHARK_PSP_RATE, PUHARK_PSP_RATE2, PUHARK_PSP_RATE_COMPANY) VALUES "
                                    "('1', '4', '2569', '05/04/2569', 'นายสมชาย ใจดี', '1', '0', '0', '0', 5, 5, 5)"));
        for (int i = 1; i <= kSps110GridEmployees; ++i) {
            const QString code = QStringLiteral("E%1").arg(i, 5, 10, QLatin1Char('0'));
            const QString card = QStringLiteral("31001%1").arg(i, 8, 10, QLatin1Char('0'));
            const QString wage = QString::number(1000 + 37.25 * i, 'f', 2);
            execGrid(db, QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, CARDID, SALARY, IS_PSK) VALUES "
                                        "('%1', 'พนักงาน ทดสอบ %2', '%3', %4, '1')")
                             .arg(code)
                             .arg(i)
                             .arg(card, wage));
            execGrid(db, QStringLiteral("INSERT INTO SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, "
                                        "employee_name, salary_total, employee_total) VALUES ('1', '%1', '%2', "
                                        "'พนักงาน ทดสอบ %3', %4, 750)")
                             .arg(code, card)
                             .arg(i)
                             .arg(wage));
        }
        execGrid(db, QStringLiteral("COMMIT"));
        sqlite3_close(db);
        return made;
    });
}

void BM_Sps110Grid_LoadEmployeeGrid(benchmark::State& state)
{
    useSps110Grid();
    vb::ScriptedMsgBox msgs;
    auto& w = forms::New<frmSPS110>();
    forms::Load(w);
    for (auto _ : state) {
        w.LoadEmployeeGrid();
        QApplication::processEvents();
    }
    if (!msgs.shown().empty())
        state.SkipWithError(("a message box: " + msgs.shown().back().prompt.toStdString()).c_str());
    else if (w.CountTickedRows() != kSps110GridEmployees || w.MSHFlexGrid1.Rows() != 1 + kSps110GridEmployees)
        state.SkipWithError("the grid does not list the return's lines, ticked");
    forms::FormRegistry::instance().clear();
}

void BM_Sps110Grid_RawSqlite(benchmark::State& state)
{
    useSps110Grid();
    sqlite3* db = gConnection->handle();
    sqlite3_stmt* lines =
        prepareGrid(db, "SELECT * FROM SPS110_DETAIL WHERE SPS_ID = '1' ORDER BY id, EMPLOYEE_Name, EMPLOYEE_No");
    sqlite3_stmt* others = prepareGrid(db, "SELECT * FROM EMPLOYEE WHERE IS_PSK = '1' AND EMPLOYEE_NO NOT IN (SELECT "
                                           "EMPLOYEE_No FROM SPS110_DETAIL WHERE SPS_ID = '1') ORDER BY "
                                           "EMPLOYEE_NO, name");
    int read = 0;
    for (auto _ : state) {
        sqlite3_reset(lines);
        sqlite3_reset(others);
        read = bench::readAllColumns(lines) + bench::readAllColumns(others);
    }
    sqlite3_finalize(others);
    sqlite3_finalize(lines);
    if (read != kSps110GridEmployees)
        state.SkipWithError("the raw read missed lines");
}


// The floor that does the window's work: the grid emptied; the same two
// queries stepped raw, every column read, each listed line's shown texts
// made by hand (its tick, the wage and contribution "#,##0.00") and
// written into a grid of the same columns in one pass; the lines' query
// the window's data control runs read raw; the ticked wages and
// contributions added up and shown. (Every insured employee of the
// benchmark's return is on its lines: the second query gives no rows.)
// After the run, its grid must show every cell as the window's does.
void BM_Sps110Grid_RawSqliteShown(benchmark::State& state)
{
    useSps110Grid();
    sqlite3* db = gConnection->handle();
    sqlite3_stmt* lines =
        prepareGrid(db, "SELECT * FROM SPS110_DETAIL WHERE SPS_ID = '1' ORDER BY id, EMPLOYEE_Name, EMPLOYEE_No");
    sqlite3_stmt* others = prepareGrid(db, "SELECT * FROM EMPLOYEE WHERE IS_PSK = '1' AND EMPLOYEE_NO NOT IN (SELECT "
                                           "EMPLOYEE_No FROM SPS110_DETAIL WHERE SPS_ID = '1') ORDER BY "
                                           "EMPLOYEE_NO, name");
    sqlite3_stmt* detail =
        prepareGrid(db, "SELECT * FROM SPS110_DETAIL WHERE SPS_ID = '1' ORDER BY id, EMPLOYEE_Name, EMPLOYEE_No");
    // The lines' columns found once by name.
    const auto columnOf = [lines](const char* name) {
        for (int i = 0; i < sqlite3_column_count(lines); ++i)
            if (QString::fromUtf8(sqlite3_column_name(lines, i)).compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return i;
        throw std::runtime_error(std::string("SPS1-10 grid benchmark: no column ") + name);
    };
    const int card = columnOf("Employee_CARDID");
    const int name = columnOf("employee_name");
    const int wage = columnOf("salary_total");
    const int contribution = columnOf("employee_total");
    const int code = columnOf("EMPLOYEE_NO");
    const QString returnId = QStringLiteral("1");

    forms::Form form(QStringLiteral("frmSPS110"));
    forms::FlexGrid grid(form, QStringLiteral("MSHFlexGrid1"));
    const LineTable columns(sps110::gridColumns(), sps110::Grid.employeeNo);
    LineGridView::Options options;
    options.columnAlignment = forms::FlexGrid::flexAlignCenterTop;
    options.startRow = 0;
    options.startColumn = sps110::Grid.employeeNo;
    options.rowsOfWideColumns = 10;
    LineGridView view(grid, columns, options);
    view.setUp();
    view.layOut();
    grid.setAllowUserResizing(forms::FlexGrid::flexResizeBoth);
    const std::vector<forms::FlexGrid::ColumnCells> formats = bench::gridFormats(columns.columns());
    int read = 0;
    QString totals[2];
    for (auto _ : state) {
        grid.setRows(2);
        grid.setRowTexts(1, {std::vector<QString>()}, {}, forms::FlexGrid::OtherFormats::Fresh);
        sqlite3_reset(lines);
        sqlite3_reset(others);
        sqlite3_reset(detail);
        std::vector<std::vector<QString>> texts;
        Money wages;
        Money contributions;
        while (sqlite3_step(lines) == SQLITE_ROW) {
            std::vector<QString> row(formats.size());
            row[size_t(sps110::Grid.tick)] = sps110::TickedMark;
            row[size_t(sps110::Grid.cardId)] = bench::columnText(lines, card);
            row[size_t(sps110::Grid.name)] = bench::columnText(lines, name);
            row[size_t(sps110::Grid.wage)] = bench::shownStoredAmount(lines, wage);
            row[size_t(sps110::Grid.contribution)] = bench::shownStoredAmount(lines, contribution);
            row[size_t(sps110::Grid.returnId)] = returnId;
            row[size_t(sps110::Grid.employeeNo)] = bench::columnText(lines, code);
            // Every other column read as the window's read reads it.
            for (int i = 0; i < sqlite3_column_count(lines); ++i)
                if (sqlite3_column_type(lines, i) == SQLITE_TEXT && i != card && i != name && i != code)
                    benchmark::DoNotOptimize(bench::columnText(lines, i));
            wages += Money::parse(row[size_t(sps110::Grid.wage)]);
            contributions += Money::parse(row[size_t(sps110::Grid.contribution)]);
            texts.push_back(std::move(row));
        }
        read = int(texts.size()) + bench::readAllColumns(others);
        const int lastRow = int(texts.size());
        grid.setRows(lastRow + 1);
        grid.setRowTexts(1, std::move(texts), formats, forms::FlexGrid::OtherFormats::Fresh);
        grid.setRow(lastRow);
        grid.setCol(int(formats.size()) - 1);
        // The name column narrowed for a long list, as the window's fill does.
        grid.setColWidth(sps110::Grid.name, 3205);
        grid.setRow(1);
        grid.setCol(sps110::Grid.employeeNo);
        bench::readAllColumns(detail);
        totals[0] = wages.format();
        totals[1] = contributions.format();
        QApplication::processEvents();
    }
    benchmark::DoNotOptimize(totals);
    for (sqlite3_stmt* statement : {lines, others, detail})
        sqlite3_finalize(statement);
    vb::ScriptedMsgBox msgs;
    auto& w = forms::New<frmSPS110>();
    forms::Load(w);
    w.LoadEmployeeGrid();
    if (read != kSps110GridEmployees)
        state.SkipWithError("the raw read missed lines");
    else if (!bench::sameGridTexts(grid, w.MSHFlexGrid1))
        state.SkipWithError("the floor's grid does not show the window's texts");
    forms::FormRegistry::instance().clear();
}

const bool registeredSps110Grid = [] {
    benchmark::RegisterBenchmark("BM_Sps110Grid_LoadEmployeeGrid", BM_Sps110Grid_LoadEmployeeGrid)
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(bench::warmUpSeconds());
    benchmark::RegisterBenchmark("BM_Sps110Grid_RawSqlite", BM_Sps110Grid_RawSqlite)
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(bench::warmUpSeconds());
    benchmark::RegisterBenchmark("BM_Sps110Grid_RawSqliteShown", BM_Sps110Grid_RawSqliteShown)
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(bench::warmUpSeconds());
    return true;
}();

}  // namespace
