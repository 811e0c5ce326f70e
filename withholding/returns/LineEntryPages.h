#pragma once

#include "core/data/clsPageType.h"
#include "core/lines/LineTable.h"
#include "core/returns/AttachmentPageRecordset.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace ado {
class Recordset;
}

// The attachment pages of a return whose lines are typed into a grid
// (PND1, PND1K, PND2, PND2K): the lines taken type by type onto pages of
// one income type, a page row each with the page's lines in numbered
// slots, its two sums, the withholder's ids, the filing date and the
// signer. A return states where the values come from as data: the grid
// columns of its slot fields and the header boxes of its page fields.
namespace lineentry {

// The text of header box `box` as the window shows it.
using BoxReader = std::function<QString(int box)>;

// How a slot field takes its grid cell.
enum class SlotValue {
    Text,       // the cell as the grid shows it
    Amount,     // a money cell: an empty cell counts as 0.00
    Condition,  // the condition's code, from "1", when the source's conditions have it
    Rate,       // a rate cell as "#,##0.00" (5 gives 5.00); an empty cell stays empty
};

struct SlotField {
    QString column;  // base name of the slot column: "name", "salary"
    int gridColumn;
    SlotValue value = SlotValue::Text;
};

// The header boxes every page repeats.
struct PageBoxes {
    int vatId = -1;        // vat_id
    int branch = -1;       // branch_id
    int payName = -1;      // pay_name
    int payPosition = -1;  // pay_position
    int printDate = -1;    // pay_day, pay_month, pay_year ("dd/mm/yyyy")
};

// Where one return's pages take their values.
struct PageSource {
    returns::AttachmentPageShape shape;
    int typeColumn = 1;  // the income type's code: 1 .. 5
    std::vector<SlotField> slotFields;
    PageBoxes boxes;
    std::vector<QString> conditions;  // the return's condition texts: code n at position n - 1
};

// The shape of a line-entry return's pages: `slots` line slots a page, the
// page columns id, vat_id, branch_id (5: the branch number's cells, a
// stored shorter branch as it stands), Gtype (100), per slot gid and
// type (100) followed by `slotColumns`, then salarysum/c and
// employeesum/c (the sums of the slots' salary and employee), pay_day,
// pay_month (20), pay_year, pay_name (100) and pay_position (100). Pages
// go by type, "1" to "5".
returns::AttachmentPageShape lineEntryPageShape(int slotsPerPage, std::vector<returns::PageColumn> slotColumns);

// `count` row numbers of `list` ("3:4:9:12") from character position
// `start` (1 = the first character), joined by ":". The caller asks for no
// more numbers than follow `start`.
QString cutPositions(const QString& list, qint16 start, qint16 count);

// The pages of the grid's lines: each with its lines as the grid numbers
// them ("3:4:9", from 1), its number
// over all pages, its type and its number of lines; and the number of
// lines of each page type.
struct LinePages {
    std::vector<clsPageType> pages;
    std::vector<qint16> typeLineCount;  // in the order of the shape's page types
};
LinePages createPages(const LineTable& lines, const PageSource& source);

// The print data of the grid's lines: one row per page, the last one
// current. A line whose amount is no amount or whose condition is none of
// the three, and a filing date that does not split into day, month and
// year, raise vb::Error naming the line or the date: nothing is built.
// Texts longer than their column are cut to it.
struct PageBuild {
    std::shared_ptr<ado::Recordset> rs;
    qint16 pageCount = 0;
    LinePages pages;
    QString lastCondition;  // the condition text of the last line printed
};
PageBuild createRecordset(const LineTable& lines, const BoxReader& boxes, const PageSource& source);

}  // namespace lineentry
