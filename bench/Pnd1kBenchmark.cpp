// The PND1K annual return made from a year of PND1 returns: twelve monthly
// returns of 2569 with a line for each of 200 employees (2,400 lines, each
// employee of one income type and condition all year, so 200 groups), and
// a return of 2568 whose 200 lines the import leaves out.
//
// - Import: `pnd1k::YearLines` (the year's lines read, checked and summed
//   per employee, type and condition as Money, with the address the
//   employee table holds), against the grouped query by hand: the same
//   lines summed by SQLite's GROUP BY with the address, prepared once and
//   stepped raw into plain structs. Aim: within 2×.
// - Print: the 200 imported lines' cover (filled from the header boxes
//   with their totals) and 30 attachment pages of seven, written to PDF
//   through the engine with the shipped layouts, against the same laid-out
//   pages drawn with QPainter directly. Aim: within 1.5×.
#include "BenchDatabases.h"
#include "LineEntryBenchSupport.h"

#include "withholding/pnd1kdata/Pnd1kCover.h"
#include "withholding/pnd1kdata/Pnd1kImport.h"
#include "withholding/pnd1kdata/Pnd1kLines.h"
#include "withholding/pnd1kdata/Pnd1kPages.h"

#include <stdexcept>

namespace {

using bench::bindText;
using bench::employeeNo;
using bench::prepare;

constexpr int kPnd1kEmployees = 200;
constexpr int kPnd1kMonths = 12;
// Each type has 40 employees: 6 pages of seven.
constexpr int kPnd1kPages = 5 * 6;
const QString kPnd1kYear = QStringLiteral("2569");
const QString kPnd1kReturn = QStringLiteral("1");

// The monthly return `id` of `year` with a line for every employee.
void storeMonth(sqlite3* db, int id, int month, const QString& year)
{
    sqlite3_stmt* header = prepare(db, QStringLiteral("INSERT INTO PND1 (ID, PND_MONTH, PND_YEAR) VALUES (?, ?, ?)"));
    bindText(header, 1, QString::number(id));
    bindText(header, 2, QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')));
    bindText(header, 3, year);
    sqlite3_step(header);
    sqlite3_finalize(header);
    sqlite3_stmt* line = prepare(db, QStringLiteral("INSERT INTO PND1_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, "
                                                    "employee_name, Employee_CARDID, Employee_VATID, salary_total, "
                                                    "employee_total, pnd_date, PND_Case) VALUES (?, ?, ?, ?, ?, ?, ?, "
                                                    "?, ?, ?)"));
    for (int n = 1; n <= kPnd1kEmployees; ++n) {
        const double salary = 15000 + n * 37.25 + month * 10;
        bindText(line, 1, QString::number(id));
        bindText(line, 2, QString::number(n % 5 + 1));
        bindText(line, 3, employeeNo(n));
        bindText(line, 4, QStringLiteral("นาย พนักงาน ลำดับที่%1").arg(n));
        bindText(line, 5, QStringLiteral("3100%1").arg(n, 9, 10, QLatin1Char('0')));
        bindText(line, 6, QString());
        sqlite3_bind_double(line, 7, salary);
        sqlite3_bind_double(line, 8, salary * 0.03);
        bindText(line, 9, QStringLiteral("25/%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(year.right(2)));
        sqlite3_bind_int(line, 10, n % 3 + 1);
        sqlite3_step(line);
        sqlite3_reset(line);
    }
    sqlite3_finalize(line);
}

void storePnd1kYear(sqlite3* db)
{
    sqlite3_stmt* employee =
        prepare(db, QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, ADDRESS) VALUES (?, ?, ?)"));
    for (int n = 1; n <= kPnd1kEmployees; ++n) {
        bindText(employee, 1, employeeNo(n));
        bindText(employee, 2, QStringLiteral("นาย พนักงาน ลำดับที่%1").arg(n));
        bindText(employee, 3, QStringLiteral("12/%1 ถนนแจ้งวัฒนะ ตำบลบางตลาด อำเภอปากเกร็ด นนทบุรี 11120").arg(n));
        sqlite3_step(employee);
        sqlite3_reset(employee);
    }
    sqlite3_finalize(employee);
    for (int month = 1; month <= kPnd1kMonths; ++month)
        storeMonth(db, month, month, kPnd1kYear);
    storeMonth(db, kPnd1kMonths + 1, 12, QStringLiteral("2568"));
}

void usePnd1k()
{
    bench::useFilledDatabase("pnd1kyear", storePnd1kYear);
}

// --- the import ------------------------------------------------------------------

void BM_Pnd1kImport_YearLines(benchmark::State& state)
{
    usePnd1k();
    lineentry::ImportedLines read;
    for (auto _ : state)
        read = pnd1k::YearLines(kPnd1kYear, kPnd1kReturn);
    if (!read.refusal.isEmpty() || read.lines.size() != size_t(kPnd1kEmployees))
        state.SkipWithError("not a line per employee");
}

void BM_Pnd1kImport_RawGroupedQuery(benchmark::State& state)
{
    usePnd1k();
    bench::measureRawGroupedQuery(
        state,
        QStringLiteral("SELECT P2.Employee_no, P2.Employee_name, P2.Employee_Cardid, P2.Employee_vatid, P2.pnd_type, "
                       "P2.pnd_case, SUM(P2.salary_total), SUM(P2.employee_total), "
                       "(SELECT P3.Address FROM EMPLOYEE P3 WHERE P3.Employee_no = P2.Employee_no) "
                       "FROM PND1 P1, PND1_DETAIL P2 WHERE P1.ID = P2.PND_ID AND P1.PND_YEAR = ? "
                       "GROUP BY P2.pnd_type, P2.Employee_no, P2.Employee_name, P2.Employee_Cardid, "
                       "P2.Employee_vatid, P2.pnd_case ORDER BY P2.pnd_type, P2.Employee_no"),
        kPnd1kYear, 0, kPnd1kEmployees);
}

// --- the print of the imported return ------------------------------------------------

// The year's lines imported into the return's table, with its header boxes.
struct ImportedReturn {
    LineEntryLines lines{pnd1klines::Data()};
    bench::MapBoxes boxes{
        {pnd1k::BoxAreaOffice, QStringLiteral("สรรพากรพื้นที่นนทบุรี 1")},
        {pnd1k::BoxYear, kPnd1kYear},
        {pnd1k::BoxPayName, QStringLiteral("นางผู้จ่าย เงินเดือน")},
        {pnd1k::BoxPayPosition, QStringLiteral("ผู้จัดการฝ่ายบุคคล")},
        {pnd1k::BoxPrintDate, QStringLiteral("25/02/2570")},
        {pnd1k::BoxSurcharge, QStringLiteral("0.00")},
        {pnd1k::BoxVatId, QStringLiteral("0105551234567")},
        {pnd1k::BoxBranch, QStringLiteral("0000")},
        {pnd1k::BoxId, kPnd1kReturn},
        {pnd1k::BoxProvinceOffice, QStringLiteral("สรรพากรจังหวัดนนทบุรี")},
    };

    ImportedReturn()
    {
        lineentry::ImportedLines read = pnd1k::YearLines(kPnd1kYear, kPnd1kReturn);
        if (!read.refusal.isEmpty())
            throw std::runtime_error("PND1K benchmark: the import was refused");
        lines.appendLines(std::move(read.lines));
        lines.ComputeTotals(boxes);
    }
    lineentry::PrintInput input() const { return {lines.table(), boxes.reader(), -1}; }
};

const ImportedReturn& imported()
{
    static const ImportedReturn made;
    return made;
}

const bool registeredPnd1k = [] {
    bench::registerMeasures({
        {"BM_Pnd1kImport_YearLines", BM_Pnd1kImport_YearLines},
        {"BM_Pnd1kImport_RawGroupedQuery", BM_Pnd1kImport_RawGroupedQuery},
    });
    bench::registerPrintMeasures({"BM_Pnd1kPrint", usePnd1k, "reportpnd1khead.rpt", "reportpnd1kdetail.rpt",
                                  []() -> const lineentry::PrintSource& { return pnd1k::printSource(); },
                                  [] { return imported().input(); }, kPnd1kPages});
    return true;
}();

}  // namespace
