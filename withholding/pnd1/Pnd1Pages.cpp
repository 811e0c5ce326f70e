/*
 * States how PND1 lines are laid out on attachment pages and leaves the building of the pages to
 * the shared line-entry code. pageSource() gives the columns of a page, the grid column behind
 * each slot field, the header boxes and the condition texts; createPages() and createRecordset()
 * both pass it on, so both work from one layout.
 */
#include "withholding/pnd1/Pnd1Pages.h"

#include "withholding/returns/LineReturnHeader.h"

namespace pnd1 {

using lineentry::SlotValue;
using returns::ColumnKind;

// The initializer runs on the first call only, and later calls return the same object.
const lineentry::PageSource& pageSource()
{
    static const lineentry::PageSource source = [] {
        lineentry::PageSource s;
        // Names are given here without slot numbers; a page's columns carry them, as in "name1" or
        // "cardid3". The export looks these columns up by text, so a name changed here must change
        // there too.
        s.shape = lineentry::lineEntryPageShape(LinesPerPage, {
                                                                  {QStringLiteral("name"), ColumnKind::Text, 100},
                                                                  {QStringLiteral("cardid"), ColumnKind::Text, 20},
                                                                  {QStringLiteral("vatid"), ColumnKind::Text, 20},
                                                                  {QStringLiteral("date"), ColumnKind::Text, 20},
                                                                  {QStringLiteral("salary"), ColumnKind::Money},
                                                                  {QStringLiteral("employee"), ColumnKind::Money},
                                                                  {QStringLiteral("case"), ColumnKind::Text, 1},
                                                              });
        s.typeColumn = ColType;
        // Each name must match a column of the shape above, and income and tax are marked as
        // amounts because their columns are of the money kind.
        s.slotFields = {
            {QStringLiteral("name"), ColName},
            {QStringLiteral("cardid"), ColCardId},
            {QStringLiteral("vatid"), ColVatId},
            {QStringLiteral("date"), ColPayDate},
            {QStringLiteral("salary"), ColIncome, SlotValue::Amount},
            {QStringLiteral("employee"), ColTax, SlotValue::Amount},
            {QStringLiteral("case"), ColCondition, SlotValue::Condition},
        };
        s.boxes = {lineentry::BoxVatId, lineentry::BoxBranch, lineentry::BoxPayName, lineentry::BoxPayPosition,
                   lineentry::BoxPrintDate};
        // Needed for the "case" field, which is filled as a condition and has room for one
        // character only.
        s.conditions = pnd1lines::Conditions();
        return s;
    }();
    return source;
}

lineentry::LinePages createPages(const LineTable& lines)
{
    return lineentry::createPages(lines, pageSource());
}

lineentry::PageBuild createRecordset(const LineTable& lines, const lineentry::BoxReader& boxes)
{
    return lineentry::createRecordset(lines, boxes, pageSource());
}

}  // namespace pnd1
