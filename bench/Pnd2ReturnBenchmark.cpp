// A PND2 return of 1,000 lines over 200 individual payees (five lines
// each: every income type once, rates of 3, 5, 10 and 15 per cent, four
// bank accounts a payee), stored as return 1: 145 attachment pages of
// seven. Each measure stands beside its floor, as the PND1 return's do
// (see LineEntryBenchSupport.h):
//
// - Load: `LoadDetail` into the window's grid, against the detail query
//   stepped raw. Aim: within 2×. LoadTableOnly is the load without a grid.
// - Totals: `ComputeTotals` into the header boxes, against the amounts
//   parsed and summed per type in a plain loop. Aim: within 2×.
// - Save: `SaveDetail` in one transaction, against raw prepared INSERTs.
//   Aim: within 2×.
// - AddAll: `AddGrid` of all 200 individual payees into an emptied table,
//   against the payees' query (individuals only, by code then name)
//   prepared once and read raw. Aim: within 2×.
// - Pages: `pnd2::createRecordset` (145 rows of 104 columns), against the
//   same rows written from the cells by position. Aim: within 2×.
// - Print: the cover filled from the boxes and the 145 pages built, both
//   written to PDF through the engine with the shipped layouts, against
//   the same laid-out pages drawn with QPainter directly. Aim: within 1.5×.
#include "BenchDatabases.h"
#include "LineEntryBenchSupport.h"

#include "withholding/pnd2data/Pnd2Boxes.h"
#include "withholding/pnd2data/Pnd2Cover.h"
#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/pnd2data/Pnd2Pages.h"

namespace {

using bench::bindText;
using bench::prepare;
using pnd2::Pnd2Form;

constexpr int kPnd2Payees = 200;
constexpr int kPnd2LinesEach = 5;
constexpr int kPnd2Lines = kPnd2Payees * kPnd2LinesEach;
// Each type has 200 lines: 29 pages of seven.
constexpr int kPnd2Pages = 5 * ((kPnd2Payees + 6) / 7);
const QString kPnd2Return = QStringLiteral("1");
const QString kPnd2Window = QStringLiteral("frmPND2");

const lineentry::LineEntryLineData& data()
{
    return pnd2lines::MonthlyData();
}

void storePayeesAndLines(sqlite3* db)
{
    bench::storeReturnHeader(db, QStringLiteral("PND2"), kPnd2Return);
    sqlite3_stmt* payee = prepare(db, QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, "
                                                     "PUTUKHARK_VATID, PUTUKHARK_CARDID, PUTUKHARK_ADDRESS, "
                                                     "IS_COMPANY) VALUES (?, ?, ?, ?, ?, '0')"));
    sqlite3_stmt* line = prepare(db, QStringLiteral("INSERT INTO PND2_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, "
                                                    "employee_name, Employee_CARDID, Employee_VATID, bank_book, "
                                                    "Rate_pase, salary_total, employee_total, pnd_date, PND_Case) "
                                                    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    const int rates[] = {3, 5, 10, 15};
    for (int n = 1; n <= kPnd2Payees; ++n) {
        const QString code = QStringLiteral("P%1").arg(n, 4, 10, QLatin1Char('0'));
        const QString name = QStringLiteral("นาง ผู้รับเงิน ลำดับที่%1").arg(n);
        const QString card = QStringLiteral("3200%1").arg(n, 9, 10, QLatin1Char('0'));
        bindText(payee, 1, code);
        bindText(payee, 2, name);
        bindText(payee, 3, QString());
        bindText(payee, 4, card);
        bindText(payee, 5, QStringLiteral("45/%1 ถนนพหลโยธิน กรุงเทพมหานคร").arg(n));
        sqlite3_step(payee);
        sqlite3_reset(payee);
        for (int k = 0; k < kPnd2LinesEach; ++k) {
            const int rate = rates[(n + k) % 4];
            const double income = 8000 + n * 12.25 + k * 100;
            bindText(line, 1, kPnd2Return);
            bindText(line, 2, QString::number((n + k) % 5 + 1));
            bindText(line, 3, code);
            bindText(line, 4, name);
            bindText(line, 5, card);
            bindText(line, 6, QString());
            bindText(line, 7, QStringLiteral("123-4-%1-%2").arg(n, 5, 10, QLatin1Char('0')).arg(k % 4));
            bindText(line, 8, QStringLiteral("%1.00").arg(rate));
            sqlite3_bind_double(line, 9, income);
            sqlite3_bind_double(line, 10, income * rate / 100);
            bindText(line, 11, QStringLiteral("%1/03/69").arg(k * 5 + 1, 2, 10, QLatin1Char('0')));
            sqlite3_bind_int(line, 12, k % 3 + 1);
            sqlite3_step(line);
            sqlite3_reset(line);
        }
    }
    sqlite3_finalize(payee);
    sqlite3_finalize(line);
}

void usePnd2Return()
{
    bench::useFilledDatabase("pnd2return", storePayeesAndLines);
}

const bench::StoredLineReturn storedPnd2Lines{"BM_Pnd2Lines", usePnd2Return, kPnd2Window, data(), kPnd2Return,
                                              kPnd2Lines, lineentry::BoxAllCount};

const LineEntryLines& loaded()
{
    return storedPnd2Lines.loaded();
}

// The header boxes of the loaded return: its totals worked out, the
// withholder, the filing date and the signer.
const bench::MapBoxes& pnd2Boxes()
{
    static const bench::MapBoxes made = [] {
        bench::MapBoxes b{
            {Pnd2Boxes::BoxMonth, QStringLiteral("03")},
            {Pnd2Boxes::BoxYear, QStringLiteral("2569")},
            {Pnd2Boxes::BoxWithholder, QStringLiteral("บริษัท ทดสอบดอกเบี้ย จำกัด")},
            {Pnd2Boxes::BoxNormalFiling, QStringLiteral("1")},
            {Pnd2Boxes::BoxPaper, QStringLiteral("1")},
            {Pnd2Boxes::BoxPayName, QStringLiteral("นางผู้จ่าย ดอกเบี้ย")},
            {Pnd2Boxes::BoxPayPosition, QStringLiteral("ผู้จัดการฝ่ายการเงิน")},
            {Pnd2Boxes::BoxPrintDate, QStringLiteral("07/04/2569")},
            {Pnd2Boxes::BoxSurcharge, QStringLiteral("0.00")},
            {Pnd2Boxes::BoxVatId, QStringLiteral("0105551234567")},
            {Pnd2Boxes::BoxBranch, QStringLiteral("0000")},
            {Pnd2Boxes::BoxId, kPnd2Return},
        };
        loaded().ComputeTotals(b);
        return b;
    }();
    return made;
}

// --- add all payees ------------------------------------------------------------------

void BM_Pnd2Lines_AddAll(benchmark::State& state)
{
    usePnd2Return();
    bench::measureAddAll(state, kPnd2Window, data(), kPnd2Return, kPnd2Payees);
}

void BM_Pnd2Lines_AddAllRawSqlite(benchmark::State& state)
{
    usePnd2Return();
    bench::measureAddAllRaw(state, data().payees, kPnd2Payees);
}

void BM_Pnd2Lines_AddAllRawSqliteShown(benchmark::State& state)
{
    usePnd2Return();
    bench::measureAddAllRawShown(state, kPnd2Window, data(), kPnd2Return, kPnd2Payees);
}

// The same, the payees sorted as the window's query sorts them: each key of
// the order in the Thai text order, as the program's dialect sorts text.
void BM_Pnd2Lines_AddAllRawSqliteShownThaiOrder(benchmark::State& state)
{
    usePnd2Return();
    bench::measureAddAllRawShown(state, kPnd2Window, data(), kPnd2Return, kPnd2Payees, bench::PayeeOrder::ThaiText);
}

// --- pages and print ------------------------------------------------------------------

void BM_Pnd2Pages_CreateRecordset(benchmark::State& state)
{
    usePnd2Return();
    bench::measurePageRows(state, loaded().table(), pnd2Boxes().reader(), pnd2::pageSource(Pnd2Form::PND2), kPnd2Pages);
}

void BM_Pnd2Pages_RawRecordset(benchmark::State& state)
{
    usePnd2Return();
    bench::measureRawPageRows(state, loaded().table(), pnd2::pageSource(Pnd2Form::PND2), kPnd2Pages);
}

lineentry::PrintInput printInput()
{
    return {loaded().table(), pnd2Boxes().reader(), 2};
}

const bool registeredPnd2Return = [] {
    bench::registerLineMeasures(storedPnd2Lines);
    bench::registerMeasures({
        {"BM_Pnd2Lines_AddAll", BM_Pnd2Lines_AddAll},
        {"BM_Pnd2Lines_AddAllRawSqlite", BM_Pnd2Lines_AddAllRawSqlite},
        {"BM_Pnd2Lines_AddAllRawSqliteShown", BM_Pnd2Lines_AddAllRawSqliteShown},
        {"BM_Pnd2Lines_AddAllRawSqliteShownThaiOrder", BM_Pnd2Lines_AddAllRawSqliteShownThaiOrder},
        {"BM_Pnd2Pages_CreateRecordset", BM_Pnd2Pages_CreateRecordset},
        {"BM_Pnd2Pages_RawRecordset", BM_Pnd2Pages_RawRecordset},
    });
    bench::registerPrintMeasures({"BM_Pnd2Print", usePnd2Return, "reportpnd2head.rpt", "reportpnd2detail.rpt",
                                  []() -> const lineentry::PrintSource& { return pnd2::printSource(Pnd2Form::PND2); },
                                  printInput, kPnd2Pages});
    return true;
}();

}  // namespace
