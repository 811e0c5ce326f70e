#pragma once

#include "core/returns/AttachmentPageRecordset.h"
#include "core/returns/CoverFiller.h"
#include "core/returns/ReportViewerMember.h"
#include "core/returns/ReturnPrintPlan.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class LineTable;

namespace ado {
class Recordset;
}

// The print of the SPS1-03/1 and SPS6-09 forms: one report each, its text
// objects filled by name from the header boxes and its rows bound to
// pages of seven employees. The two differ only by the data below.
namespace twinprint {

// Seven employees to a page.
inline constexpr int EmployeesPerPage = 7;

// Where a slot field of a page takes its value from.
enum class SlotSource {
    Cell,    // the text of one grid column
    Reason,  // the number (1..) of the first reason column holding the tick mark; 0: none
};

struct SlotField {
    returns::PageColumn column;  // base name, kind and size
    SlotSource source = SlotSource::Cell;
    int gridColumn = 0;          // Cell: the column; Reason: the first reason column
};

// What one of the two forms prints: its viewer, the kind of its running
// line number ("gid": a text on SPS1-03/1, an integer on SPS6-09), the
// other fields of a slot in their order and where they come from, and the
// grid's tick and reason columns.
struct TwinPrintForm {
    ReportViewerMember viewer;
    returns::PageColumn lineNumber;
    std::vector<SlotField> slotFields;
    int tickColumn = 0;
    int reasonColumns = 0;  // how many reason columns follow the first one named
};

const TwinPrintForm& sps1031PrintForm();
const TwinPrintForm& sps609PrintForm();

// The header's text of a box (twinform::Box).
using BoxReader = std::function<QString(int box)>;

// What the print reads of a twin window: its header boxes and its grid.
struct PrintSource {
    BoxReader box;
    const LineTable& grid;
};

// The number of lines whose tick column holds the tick mark exactly.
int CountTickedRows(const LineTable& grid, int tickColumn = 0);
// The reason of an SPS6-09 line (from 0): the number (1 to `count`) of the
// first of the `count` columns from `firstColumn` that holds the tick
// mark; 0 when none does.
int GetTerminationReason(const LineTable& grid, int line, int firstColumn = 4, int count = 6);

// The header's objects: branch name (none for the head office), telephone
// and the address parts A4 to A10 each only when it is not empty (the
// layout keeps its own text otherwise); the signer, the position and the
// three parts of the filing date always.
const returns::CoverTable& twinCoverTable();
// The text of a cover source (a header column by name, or the branch name
// as printed) from the boxes.
QString coverValue(const BoxReader& box, const QString& name);

// The shape of a form's page rows: "bookbank", "branch", "companyname",
// the seven slots and "pay_postcode"; no page number.
returns::AttachmentPageShape pageShape(const TwinPrintForm& form);

// The page rows of the ticked lines of the grid, in grid order (as many as
// CountTickedRows gives), seven to a page, the line number running across pages from 1;
// the slots the last page leaves over stay Null. No line: no row.
std::shared_ptr<ado::Recordset> createRecordset(const TwinPrintForm& form, const PrintSource& source);

}  // namespace twinprint
