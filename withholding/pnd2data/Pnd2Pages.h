#pragma once

#include "withholding/pnd2data/Pnd2Lines.h"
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

// Grid columns of a PND2 and a PND2K line: the lines' own.
using enum pnd2lines::Column;
using enum pnd2lines::KColumn;

// Lines a page: 7 on PND2, 5 on PND2K.
int linesPerPage(Pnd2Form form);

const lineentry::PageSource& pageSource(Pnd2Form form);

// createPages, createRecordset of the window's lines and header boxes.
lineentry::LinePages createPages(Pnd2Form form, const LineTable& lines);
lineentry::PageBuild createRecordset(Pnd2Form form, const LineTable& lines, const lineentry::BoxReader& boxes);

}  // namespace pnd2
