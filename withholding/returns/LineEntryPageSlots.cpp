/*
 * Builds the slot columns of the attachment pages and gathers a return's choice of them into one
 * page source. Each slot pairs a page column with the grid column that fills it, and pageSourceOf
 * splits the pairs into the shape's columns and the fields read for each line.
 */
#include "withholding/returns/LineEntryPageSlots.h"

#include "withholding/returns/LineReturnHeader.h"

namespace lineentry {

using returns::ColumnKind;

namespace {

// The one name goes to both halves because the page builder finds a field's page column by name
// and raises an error when there is none.
PageSlot pageSlot(const QString& name, ColumnKind kind, int size, int gridColumn,
                  SlotValue value = SlotValue::Text)
{
    return {{name, kind, size}, {name, gridColumn, value}};
}

}  // namespace

PageSlot nameSlot(int gridColumn)
{
    return pageSlot(QStringLiteral("name"), ColumnKind::Text, 100, gridColumn);
}

PageSlot cardIdSlot(int gridColumn)
{
    return pageSlot(QStringLiteral("cardid"), ColumnKind::Text, 20, gridColumn);
}

PageSlot vatIdSlot(int gridColumn)
{
    return pageSlot(QStringLiteral("vatid"), ColumnKind::Text, 20, gridColumn);
}

PageSlot dateSlot(int gridColumn)
{
    return pageSlot(QStringLiteral("date"), ColumnKind::Text, 20, gridColumn);
}

PageSlot addressSlot(int gridColumn, int size)
{
    return pageSlot(QStringLiteral("address"), ColumnKind::Text, size, gridColumn);
}

// The page shape sums the column of this name into salarysum, so the two names must stay the same.
PageSlot salarySlot(int gridColumn)
{
    return pageSlot(QStringLiteral("salary"), ColumnKind::Money, 0, gridColumn, SlotValue::Amount);
}

// Summed by name into employeesum, as salary is into salarysum.
PageSlot employeeSlot(int gridColumn)
{
    return pageSlot(QStringLiteral("employee"), ColumnKind::Money, 0, gridColumn, SlotValue::Amount);
}

PageSlot caseSlot(int gridColumn)
{
    return pageSlot(QStringLiteral("case"), ColumnKind::Text, 1, gridColumn, SlotValue::Condition);
}

PageSlot rateSlot(int gridColumn, SlotValue value)
{
    return pageSlot(QStringLiteral("rate"), ColumnKind::Text, 20, gridColumn, value);
}

PageSlot bankbookSlot(int gridColumn)
{
    return pageSlot(QStringLiteral("bankbook"), ColumnKind::Text, 20, gridColumn);
}

PageSource pageSourceOf(int linesPerPage, int typeColumn, const std::vector<PageSlot>& pieces,
                        const std::vector<QString>& conditions)
{
    std::vector<returns::PageColumn> columns;
    PageSource s;
    for (const PageSlot& slot : pieces) {
        columns.push_back(slot.page);
        s.slotFields.push_back(slot.field);
    }
    // The shape puts gid and type ahead of these columns, so the first piece becomes the third
    // slot column.
    s.shape = lineEntryPageShape(linesPerPage, std::move(columns));
    s.typeColumn = typeColumn;
    // Filled by position: the order must follow the fields of PageBoxes.
    s.boxes = {BoxVatId, BoxBranch, BoxPayName, BoxPayPosition, BoxPrintDate};
    s.conditions = conditions;
    return s;
}

}  // namespace lineentry
