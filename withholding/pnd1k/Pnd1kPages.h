#pragma once

#include "withholding/returns/LineEntryPages.h"

// The PND1K attachment pages: seven lines a page, one income type a page,
// 90 columns (id, vat_id, branch_id, Gtype; per slot gid, type, name,
// cardid, vatid, address, salary/salaryc, employee/employeec, case; then
// salarysum/c, employeesum/c, pay_day, pay_month, pay_year, pay_name,
// pay_position), from the PND1K grid (type 1, name 2, income 4, tax 5,
// condition 6, card id 9, tax id 10, address 12) and the header boxes
// (tax id 47, branch 48, payer 12, position 13, filing date 14).
namespace pnd1k {

inline constexpr int LinesPerPage = 7;

// Grid columns of a PND1K line: those of the monthly return, and the
// employee's address, shown at width 0.
enum GridColumn : int {
    ColSelect = 0,
    ColType = 1,
    ColName = 2,
    ColPayDate = 3,  // kept at width 0, neither stored nor printed
    ColIncome = 4,
    ColTax = 5,
    ColCondition = 6,
    ColReturnId = 7,
    ColEmployeeNo = 8,
    ColCardId = 9,
    ColVatId = 10,
    ColLineId = 11,
    ColAddress = 12,
};
inline constexpr int GridColumnCount = 13;

const lineentry::PageSource& pageSource();

// createPages, createRecordset of the PND1K window's lines and header boxes.
lineentry::LinePages createPages(const LineTable& lines);
lineentry::PageBuild createRecordset(const LineTable& lines, const lineentry::BoxReader& boxes);

}  // namespace pnd1k
