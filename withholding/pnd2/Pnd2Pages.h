#pragma once

#include "withholding/returns/LineEntryPages.h"

// The attachment pages of the PND2 return (monthly) and the PND2K return
// (annual), one page build over two sets of data: seven lines a page and
// 104 columns on PND2, five lines a page and 78 columns on PND2K. Each
// slot holds gid, type, name, cardid, vatid, then on PND2 date, salary/c,
// employee/c, case, rate, bankbook and on PND2K rate ("#,##0.00"),
// address, salary/c, employee/c, case, bankbook; the page columns are
// those of every line-entry return.
namespace pnd2 {

// Which of the two returns.
enum class Pnd2Form { PND2, PND2K };

// Grid columns of a PND2 line.
enum Pnd2Column : int {
    ColSelect = 0,
    ColType = 1,
    ColName = 2,
    ColPayDate = 3,
    ColRate = 4,
    ColIncome = 5,
    ColTax = 6,
    ColCondition = 7,
    ColBank = 8,
    ColReturnId = 9,
    ColEmployeeNo = 10,
    ColCardId = 11,
    ColVatId = 12,
    ColLineId = 13,
};

// Grid columns of a PND2K line (no pay date; the payee's address last).
enum Pnd2kColumn : int {
    KColSelect = 0,
    KColType = 1,
    KColName = 2,
    KColRate = 3,
    KColIncome = 4,
    KColTax = 5,
    KColCondition = 6,
    KColBank = 7,
    KColReturnId = 8,
    KColEmployeeNo = 9,
    KColCardId = 10,
    KColVatId = 11,
    KColLineId = 12,
    KColAddress = 13,
};

// Lines a page: 7 on PND2, 5 on PND2K.
int linesPerPage(Pnd2Form form);

const lineentry::PageSource& pageSource(Pnd2Form form);

// createPages, createRecordset of the window's lines and header boxes.
lineentry::LinePages createPages(Pnd2Form form, const LineTable& lines);
lineentry::PageBuild createRecordset(Pnd2Form form, const LineTable& lines, const lineentry::BoxReader& boxes);

}  // namespace pnd2
