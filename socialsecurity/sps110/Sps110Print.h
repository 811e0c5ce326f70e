#pragma once

#include "core/returns/AttachmentPageRecordset.h"
#include "core/returns/CoverFiller.h"
#include "core/returns/ReturnPrintPlan.h"
#include "socialsecurity/sps110/Sps110Boxes.h"
#include "socialsecurity/sps110/Sps110Contribution.h"

#include <memory>
#include <vector>

class LineTable;

namespace ado {
class Recordset;
}

namespace sps110 {

// What the SPS1-10 print reads of the window: the header boxes, the text
// of the month list, the employee grid, the company's wage limits and the
// number of lines saved with the return shown.
struct PrintSource {
    BoxReader box;
    QString monthName;
    const LineTable& grid;
    CompanyWageLimits limits;
    int savedLineCount = 0;
};

// Ten employees to an attachment page.
inline constexpr int EmployeesPerPage = 10;
// Pages for `lines` lines: a part page counts as one; none for none.
int pageCountFor(int lines);

// Part 1 (the form, filled by name) in its viewer, then part 2 (the
// attachment pages) in its own.
const returns::PrintPlan& sps110PrintPlan();

// The form's objects, in the order they are written: the employer block
// (its branch name none for the head office), the rate, the branch number's six cells, the four totals in baht and
// satang, the grand total in words, the period, the filing date, the
// signer, the account number's ten cells (always written, so a shorter
// number leaves the last cells empty), the medium details, the page and
// line counts, and the medium marks PicT1 to PicT4.
const returns::CoverTable& sps110CoverTable();
// The value of a cover source: a column of SPS110 by its box, or one of
// MONTH_NAME, BRANCH_NAME (the branch's name as printed), PAGES, REC_COUNT
// and BOOKBANK_CELL1 to BOOKBANK_CELL10.
QString coverValue(const PrintSource& source, const QString& name);

// The attachment page: page number, account, branch, employer and period;
// ten slots of gid, name, cardid, salary (baht and satang) and pay; the
// page's wage total in baht and satang, its contribution total in baht,
// and the filing date and signer.
const returns::AttachmentPageShape& sps110PageShape();

// The "pay" text of a line: its contribution as a whole number (halves to
// even), after " (<limit> X <rate>%) " when its wage lies below the floor
// or above the ceiling. A limit the company does not set is not tested.
QString payText(const Money& wage, const Money& contribution, const CompanyWageLimits& limits,
                const QString& rateText);

// The attachment pages of the ticked lines, in grid order, numbered
// without gaps across pages; each wage as its cell shows it. Raises
// vb::Error naming the line or box it cannot read (a wage or contribution
// that is empty or a stored text that is no amount, a filing date without
// three parts).
std::shared_ptr<ado::Recordset> createRecordset(const PrintSource& source);

// Fills the plan's viewers: the cover from sps110CoverTable, the pages
// from createRecordset, checked against the fields the pages' layout
// binds (a field the rows lack stops the print, naming it). The fill holds
// a copy of `source`; the grid it names must outlive the fill.
returns::PrintFill printFill(const PrintSource& source);

}  // namespace sps110
