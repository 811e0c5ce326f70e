// The lines of a PND1 return of 1,000 lines over 200 employees (five
// lines each, the types spread over 1 to 5), stored as return 1. Each
// measure stands beside what it cannot do without, on the same database:
//
// - Load: `LoadDetail` of the return into its line table shown in a flex
//   grid (the window's grid, every cell written), against the detail query
//   (same filter, same order) prepared once and stepped to its end, every
//   column read into QString. Aim: within 2×. LoadTableOnly is the same
//   load without a grid, to tell the table's part from the grid's.
// - Totals: `ComputeTotals` of the loaded lines into the twenty boxes,
//   against the 2,000 amount texts of the same lines parsed and summed per
//   type in a plain loop. Aim: within 2×.
// - Save: `SaveDetail` of the loaded lines between BeginTrans and
//   CommitTrans, against BEGIN, the delete and 1,000 prepared INSERTs of the
//   same values, and COMMIT. Aim: within 2×.
// - AddAll: `AddGrid` of all 200 employees into an emptied table, against
//   the employees' query prepared once and read raw. Aim: within 2×.
#include "BenchDatabases.h"
#include "LineEntryBenchSupport.h"

#include "withholding/pnd1data/Pnd1Lines.h"


namespace {

using bench::bindText;
using bench::employeeNo;
using bench::prepare;

constexpr int kPnd1LinesEmployees = 200;
constexpr int kPnd1LinesEach = 5;
constexpr int kPnd1LinesCount = kPnd1LinesEmployees * kPnd1LinesEach;
const QString kPnd1LinesReturn = QStringLiteral("1");

void storeEmployeesAndLines(sqlite3* db)
{
    bench::storeReturnHeader(db, QStringLiteral("PND1"), kPnd1LinesReturn);
    sqlite3_stmt* employee = prepare(db, QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, SALARY, HARKPASE, "
                                                        "CARDID, VATID, ADDRESS) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    sqlite3_stmt* line = prepare(db, QStringLiteral("INSERT INTO PND1_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, "
                                                    "employee_name, Employee_CARDID, Employee_VATID, salary_total, "
                                                    "employee_total, pnd_date, PND_Case) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                                    "?, ?, ?)"));
    for (int n = 1; n <= kPnd1LinesEmployees; ++n) {
        const QString name = QStringLiteral("นาย พนักงาน ลำดับที่%1").arg(n);
        const QString card = QStringLiteral("3100%1").arg(n, 9, 10, QLatin1Char('0'));
        const double salary = 15000 + n * 37.25;
        bindText(employee, 1, employeeNo(n));
        bindText(employee, 2, name);
        sqlite3_bind_double(employee, 3, salary);
        if (n % 10 == 0)
            sqlite3_bind_null(employee, 4);
        else
            sqlite3_bind_double(employee, 4, salary * 0.03);
        bindText(employee, 5, card);
        bindText(employee, 6, QString());
        bindText(employee, 7, QStringLiteral("12/%1 ถนนแจ้งวัฒนะ นนทบุรี").arg(n));
        sqlite3_step(employee);
        sqlite3_reset(employee);
        for (int k = 0; k < kPnd1LinesEach; ++k) {
            bindText(line, 1, kPnd1LinesReturn);
            bindText(line, 2, QString::number((n + k) % 5 + 1));
            bindText(line, 3, employeeNo(n));
            bindText(line, 4, name);
            bindText(line, 5, card);
            bindText(line, 6, QString());
            sqlite3_bind_double(line, 7, salary + k);
            sqlite3_bind_double(line, 8, (salary + k) * 0.03);
            bindText(line, 9, QStringLiteral("%1/03/69").arg(k + 1, 2, 10, QLatin1Char('0')));
            sqlite3_bind_int(line, 10, k % 3 + 1);
            sqlite3_step(line);
            sqlite3_reset(line);
        }
    }
    sqlite3_finalize(employee);
    sqlite3_finalize(line);
}

void usePnd1Lines()
{
    bench::useFilledDatabase("pnd1lines", storeEmployeesAndLines);
}

const QString kPnd1LinesWindow = QStringLiteral("frmPND1");

const bench::StoredLineReturn storedPnd1Lines{"BM_Pnd1Lines", usePnd1Lines, kPnd1LinesWindow, pnd1lines::Data(),
                                              kPnd1LinesReturn, kPnd1LinesCount, lineentry::BoxAllCount};

// --- add all employees -------------------------------------------------------------

void BM_Pnd1Lines_AddAll(benchmark::State& state)
{
    usePnd1Lines();
    bench::measureAddAll(state, kPnd1LinesWindow, pnd1lines::Data(), kPnd1LinesReturn, kPnd1LinesEmployees);
}

void BM_Pnd1Lines_AddAllRawSqlite(benchmark::State& state)
{
    usePnd1Lines();
    bench::measureAddAllRaw(state, pnd1lines::Data().payees, kPnd1LinesEmployees);
}

// The same work by hand: the grid emptied, the employees read raw, the new
// lines' texts made and written into the grid in one pass.
void BM_Pnd1Lines_AddAllRawSqliteShown(benchmark::State& state)
{
    usePnd1Lines();
    bench::measureAddAllRawShown(state, kPnd1LinesWindow, pnd1lines::Data(), kPnd1LinesReturn, kPnd1LinesEmployees);
}

// The same, the payees sorted as the window's query sorts them: each key of
// the order in the Thai text order, as the program's dialect sorts text.
void BM_Pnd1Lines_AddAllRawSqliteShownThaiOrder(benchmark::State& state)
{
    usePnd1Lines();
    bench::measureAddAllRawShown(state, kPnd1LinesWindow, pnd1lines::Data(), kPnd1LinesReturn, kPnd1LinesEmployees,
                                 bench::PayeeOrder::ThaiText);
}

const bool registeredPnd1Lines = [] {
    bench::registerLineMeasures(storedPnd1Lines);
    bench::registerMeasures({
        {"BM_Pnd1Lines_AddAll", BM_Pnd1Lines_AddAll},
        {"BM_Pnd1Lines_AddAllRawSqlite", BM_Pnd1Lines_AddAllRawSqlite},
        {"BM_Pnd1Lines_AddAllRawSqliteShown", BM_Pnd1Lines_AddAllRawSqliteShown},
        {"BM_Pnd1Lines_AddAllRawSqliteShownThaiOrder", BM_Pnd1Lines_AddAllRawSqliteShownThaiOrder},
    });
    return true;
}();

}  // namespace
