// The PND2K import of a year of twelve monthly PND2 returns, each with a
// line for every one of 200 individual payees (types 2 to 5 spread over
// them, a type-1 line for every tenth payee, every twenty-fifth payee's
// bank account changed from July): 2,400 lines summed into 184 groups.
//
// - Import: `pnd2::YearLines` of the year (the monthly lines read through
//   the program's connection, checked, grouped and summed on Money into
//   grid lines) appended to an emptied PND2K line table and totalled into
//   the header boxes, as the window's import does; against the grouped
//   query of the year (the same columns, Sum and GROUP BY in SQLite, the
//   payee's address by a subquery, type 1 left out) prepared once and run
//   by hand through raw SQLite into plain structs (`bench::RawGroup`).
//   Aim: within 2×.
#include "SmokeRun.h"
#include "LineEntryBenchSupport.h"

#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/pnd2data/Pnd2kImport.h"

namespace {

using bench::bindText;
using bench::prepare;

constexpr int kPnd2kPayees = 200;
constexpr int kPnd2kMonths = 12;
const QString kPnd2kYear = QStringLiteral("2569");

QString payeeCode(int n)
{
    return QStringLiteral("P%1").arg(n, 4, 10, QLatin1Char('0'));
}

// A payee's type: 1 for every tenth, else 2 to 5.
constexpr int typeOf(int n)
{
    return n % 10 == 0 ? 1 : n % 4 + 2;
}

// Every twenty-fifth payee's bank account changes from July.
constexpr bool movesBank(int n)
{
    return n % 25 == 0;
}

// A group per payee filed yearly, two for one whose bank account changed.
constexpr int groupCount()
{
    int groups = 0;
    for (int n = 1; n <= kPnd2kPayees; ++n)
        groups += typeOf(n) == 1 ? 0 : movesBank(n) ? 2 : 1;
    return groups;
}
constexpr int kGroups = groupCount();

void storePnd2kYear(sqlite3* db)
{
    sqlite3_stmt* payee = prepare(db, QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, "
                                                     "PUTUKHARK_VATID, PUTUKHARK_CARDID, PUTUKHARK_ADDRESS, "
                                                     "IS_COMPANY) VALUES (?, ?, '', ?, ?, '0')"));
    sqlite3_stmt* header = prepare(db, QStringLiteral("INSERT INTO PND2 (ID, PND_MONTH, PND_YEAR, TYPE1, TYPE2, "
                                                      "PRINT_DATE) VALUES (?, ?, ?, '1', '0', '07/01/2569')"));
    sqlite3_stmt* line = prepare(db, QStringLiteral("INSERT INTO PND2_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, "
                                                    "employee_name, Employee_CARDID, Employee_VATID, bank_book, "
                                                    "Rate_pase, salary_total, employee_total, pnd_date, PND_Case) "
                                                    "VALUES (?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?)"));
    for (int n = 1; n <= kPnd2kPayees; ++n) {
        bindText(payee, 1, payeeCode(n));
        bindText(payee, 2, QStringLiteral("นาย ผู้รับเงิน ลำดับที่%1").arg(n));
        bindText(payee, 3, QStringLiteral("3100%1").arg(n, 9, 10, QLatin1Char('0')));
        bindText(payee, 4, QStringLiteral("%1/7 ถนนพหลโยธิน กรุงเทพมหานคร").arg(n));
        sqlite3_step(payee);
        sqlite3_reset(payee);
    }
    for (int month = 1; month <= kPnd2kMonths; ++month) {
        const QString id = QString::number(month);
        bindText(header, 1, id);
        bindText(header, 2, id);
        bindText(header, 3, kPnd2kYear);
        sqlite3_step(header);
        sqlite3_reset(header);
        for (int n = 1; n <= kPnd2kPayees; ++n) {
            const int type = typeOf(n);
            const double income = 1000 + n * 12.25 + month;
            bindText(line, 1, id);
            bindText(line, 2, QString::number(type));
            bindText(line, 3, payeeCode(n));
            bindText(line, 4, QStringLiteral("นาย ผู้รับเงิน ลำดับที่%1").arg(n));
            bindText(line, 5, QStringLiteral("3100%1").arg(n, 9, 10, QLatin1Char('0')));
            const bool moved = movesBank(n) && month >= 7;
            bindText(line, 6, QStringLiteral("%1-%2").arg(moved ? 222 : 111).arg(n));
            bindText(line, 7, type == 2 ? QStringLiteral("15.00") : QStringLiteral("10.00"));
            sqlite3_bind_double(line, 8, income);
            sqlite3_bind_double(line, 9, type == 2 ? income * 0.15 : income * 0.10);
            bindText(line, 10, QStringLiteral("25/%1/69").arg(month, 2, 10, QLatin1Char('0')));
            sqlite3_bind_int(line, 11, n % 3 + 1);
            sqlite3_step(line);
            sqlite3_reset(line);
        }
    }
    for (sqlite3_stmt* s : {payee, header, line})
        sqlite3_finalize(s);
}

void usePnd2k()
{
    bench::useFilledDatabase("pnd2year", storePnd2kYear);
}

using bench::MapBoxes;

void BM_Pnd2kImport_Year(benchmark::State& state)
{
    usePnd2k();
    LineEntryLines lines(pnd2lines::AnnualData());
    MapBoxes boxes;
    for (auto _ : state) {
        lineentry::ImportedLines read = pnd2::YearLines(kPnd2kYear, QStringLiteral("1"));
        lines.clearGrid();
        lines.appendLines(std::move(read.lines));
        lines.ComputeTotals(boxes);
    }
    if (lines.table().lineCount() != kGroups)
        state.SkipWithError("not a grid line per group");
}

void BM_Pnd2kImport_RawGroupedQuery(benchmark::State& state)
{
    usePnd2k();
    bench::measureRawGroupedQuery(
        state,
        QStringLiteral("SELECT P2.Employee_no, P2.Employee_name, P2.Employee_Cardid, P2.Employee_vatid, P2.pnd_type, "
                       "P2.pnd_case, Sum(P2.salary_total) AS SalaryTotal, Sum(P2.employee_total) AS EmployeeTotal, "
                       "(SELECT PUTUKHARK_ADDRESS FROM PUTUKHARK P3 WHERE P2.Employee_no = P3.PUTUKHARK_CODE) "
                       "AS Address, P2.rate_pase, P2.bank_book FROM PND2 AS P1, PND2_DETAIL AS P2 "
                       "WHERE P2.pnd_type <> '1' AND P1.id = P2.PND_ID AND P1.pnd_year = ? "
                       "GROUP BY P2.pnd_type, P2.Employee_no, P2.Employee_name, P2.Employee_Cardid, "
                       "P2.Employee_vatid, P2.Rate_pase, P2.pnd_case, P2.Bank_book ORDER BY P2.pnd_type"),
        kPnd2kYear, 2, kGroups);
}

BENCHMARK(BM_Pnd2kImport_Year)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());
BENCHMARK(BM_Pnd2kImport_RawGroupedQuery)->Unit(benchmark::kMillisecond)->MinWarmUpTime(bench::warmUpSeconds());

}  // namespace
