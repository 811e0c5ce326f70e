#pragma once

#include "withholding/pnd1data/Pnd1Lines.h"
#include "withholding/returns/LineEntryPages.h"

// The PND1 attachment pages: eight lines a page, one income type a page,
// 101 columns (id, vat_id, branch_id, Gtype; per slot gid, type, name,
// cardid, vatid, date, salary/salaryc, employee/employeec, case; then
// salarysum/c, employeesum/c, pay_day, pay_month, pay_year, pay_name,
// pay_position), from the PND1 grid (type 1, name 2, pay date 3, income 4,
// tax 5, condition 6, card id 9, tax id 10) and the header boxes (tax id
// 47, branch 48, payer 12, position 13, filing date 14).
namespace pnd1 {

inline constexpr int LinesPerPage = 8;

// Grid columns of a PND1 line: the lines' own.
using enum pnd1lines::Column;

const lineentry::PageSource& pageSource();

// createPages, createRecordset of the PND1 window's lines and header boxes.
lineentry::LinePages createPages(const LineTable& lines);
lineentry::PageBuild createRecordset(const LineTable& lines, const lineentry::BoxReader& boxes);

}  // namespace pnd1
