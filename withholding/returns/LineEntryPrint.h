#pragma once

#include "core/returns/CoverFiller.h"
#include "core/returns/ReturnPrintPlan.h"
#include "withholding/returns/LineEntryPages.h"

#include <QStringList>

#include <functional>
#include <vector>

class LineTable;

// The print of a line-entry return: its cover filled by name from the
// header boxes, its attachment pages built from the grid, each for the
// viewers of its plan (LineEntryPrintOpener opens them).
namespace lineentry {

// The cover's computed sources, beside the header's columns.
inline const QString PageCountSource = QStringLiteral("pageCount");
// The month picked in the period list as 1 to 12, 0 when none is picked.
inline const QString MonthTickSource = QStringLiteral("monthTick");

struct PrintSource {
    returns::PrintPlan plan;
    const returns::CoverTable* cover = nullptr;
    QStringList headerColumns;  // the header's columns in box order
    const PageSource* pages = nullptr;
    // Readies the pages' report once its rows are bound (none: nothing to do).
    std::function<void(reports::Report& pages)> preparePages;
};

// Readies an attachment layout whose payees' names stand apart from their
// surnames: each page fills PayeeName1 .. and PayeeSurname1 .. of its
// `slotCount` slots from the row's name1 .. (returns::splitPrintedName).
void showPayeeNames(reports::Report& pages, int slotCount);

// What a print shows: the header boxes and the grid's lines as they stand,
// and the month list's pick (0 for January, -1 for none).
struct PrintInput {
    const LineTable& lines;
    BoxReader boxes;
    int monthIndex = -1;
};

// The cover's value of `source`: a header column's box, the page count or
// the month tick. A name none of these is raises error 3265.
QString coverValue(const PrintSource& print, const PrintInput& input, const QString& source, int pageCount);

// The fill of the plan's viewers: the pages are built once, when the
// cover asks for their count or the pages viewer for its rows. `built`
// (may be null) receives that build.
returns::PrintFill printFill(const PrintSource& print, const PrintInput& input,
                             std::shared_ptr<PageBuild> built = nullptr);

}  // namespace lineentry
