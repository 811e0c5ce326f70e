// The SPS1-10 employee grid of a stored return of 1,000 insured employees,
// every one on its lines, shown in its window:
//
// - Grid: the return's grid filled afresh (`LoadEmployeeGrid`: its lines
//   ticked with their stored values, then the insured employees without a
//   line, the totals recomputed while open), against the raw read of the
//   same two queries (the lines of the return, the insured employees
//   without one), prepared once and stepped to their end reading every
//   column, text into QString. Aim: within 2×.
#include "AdoBenchSupport.h"
#include "BenchApplication.h"
#include "BenchDatabases.h"
#include "InvoiceBenchDatabase.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/forms/FormRegistry.h"
#include "platform/vb/MsgBox.h"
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

const bool registeredSps110Grid = [] {
    benchmark::RegisterBenchmark("BM_Sps110Grid_LoadEmployeeGrid", BM_Sps110Grid_LoadEmployeeGrid)
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(1);
    benchmark::RegisterBenchmark("BM_Sps110Grid_RawSqlite", BM_Sps110Grid_RawSqlite)
        ->Unit(benchmark::kMillisecond)
        ->MinWarmUpTime(1);
    return true;
}();

}  // namespace
