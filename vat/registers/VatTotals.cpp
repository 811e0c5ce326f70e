/*
 * Sums a register's lines, finds the first row a save must refuse and works out VAT from a rate,
 * all without state of its own.
 */
#include "vat/registers/VatTotals.h"

#include "core/linegrid/LineGridView.h"
#include "core/lines/LineTable.h"
#include "platform/vb/Error.h"
#include "vat/registers/VatLineGrid.h"

namespace vattotals {

Sums sum(const LineTable& lines)
{
    Sums sums;
    for (int l = 0; l < lines.lineCount(); ++l) {
        if (lines.value(l, VatLineGrid::ColVat).isEmpty())
            continue;
        sums.value += lines.amount(l, VatLineGrid::ColValue);
        sums.vat += lines.amount(l, VatLineGrid::ColVat);
    }
    return sums;
}

int firstUnreadableRow(const LineTable& lines)
{
    for (int l = 0; l < lines.lineCount(); ++l) {
        if (lines.isBlank(l))
            continue;
        const LineValue& value = lines.value(l, VatLineGrid::ColValue);
        const LineValue& vat = lines.value(l, VatLineGrid::ColVat);
        const bool counted = !vat.isEmpty();
        // An empty value is bad only beside a filled VAT cell, but an unreadable one is bad even
        // with VAT empty, on a line that sum() skips.
        const bool valueBad = value.isEmpty() ? counted : value.isUnreadable();
        const bool vatBad = counted && vat.isUnreadable();
        if (valueBad || vatBad)
            return lineGridRow(l);
    }
    return 0;
}

std::optional<Money> vatFromValue(Money valueTotal, const QString& rate)
{
    if (rate.trimmed().isEmpty())
        return std::nullopt;
    try {
        const vb::Currency factor = Money::parseFactor(rate);
        // A tie moves away from zero: 1,000.50 at 7 percent is 70.035 and gives 70.04.
        return valueTotal.percent(factor, Money::Rounding::HalfAwayFromZero);
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

}  // namespace vattotals
