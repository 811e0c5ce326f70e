#include "withholding/pnd1k/Pnd1kPages.h"

#include "withholding/pnd1k/Pnd1kLines.h"

namespace pnd1k {

const lineentry::PageSource& pageSource()
{
    // The monthly return's pages with seven slots, each holding the
    // employee's address where the monthly slot holds the pay date.
    static const lineentry::PageSource source = [] {
        lineentry::PageSource s = pnd1::pageSource();
        s.shape.slotsPerPage = LinesPerPage;
        for (returns::PageColumn& column : s.shape.slotColumns) {
            if (column.name == QLatin1String("date"))
                column = {QStringLiteral("address"), returns::ColumnKind::Text, 200};
        }
        for (lineentry::SlotField& field : s.slotFields) {
            if (field.column == QLatin1String("date"))
                field = {QStringLiteral("address"), pnd1klines::ColAddress};
        }
        return s;
    }();
    return source;
}

}  // namespace pnd1k
