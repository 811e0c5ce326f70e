/*
 * Adds up a register's line table, finds the line that blocks a save, and works out VAT from a
 * value total and a rate text.
 */
#include "vat/registerdata/VatTotals.h"

#include "core/lines/LineTable.h"
#include "platform/vb/Error.h"
#include "vat/registerdata/VatLineColumns.h"

namespace vattotals {

Sums sum(const LineTable& lines)
{
    Sums sums;
    for (int l = 0; l < lines.lineCount(); ++l) {
        // An empty VAT cell keeps the line's value out as well, so both sums cover the same lines.
        if (lines.value(l, VatLineColumns::ColVat).isEmpty())
            continue;
        sums.value += lines.amount(l, VatLineColumns::ColValue);
        sums.vat += lines.amount(l, VatLineColumns::ColVat);
    }
    return sums;
}

int firstUnreadableRow(const LineTable& lines)
{
    for (int l = 0; l < lines.lineCount(); ++l) {
        if (lines.isBlank(l))
            continue;
        const LineValue& value = lines.value(l, VatLineColumns::ColValue);
        const LineValue& vat = lines.value(l, VatLineColumns::ColVat);
        const bool counted = !vat.isEmpty();
        // With value "100" and no VAT the line passes; with VAT "7" and no value it is refused; a
        // value "abc" is refused either way.
        const bool valueBad = value.isEmpty() ? counted : value.isUnreadable();
        const bool vatBad = counted && vat.isUnreadable();
        if (valueBad || vatBad)
            return l + 1;
    }
    return 0;
}

std::optional<Money> vatFromValue(Money valueTotal, const QString& rate)
{
    if (rate.trimmed().isEmpty())
        return std::nullopt;
    // A rate of "7" on 1000.00 gives 70.00; the error for an unreadable rate becomes an empty
    // result.
    try {
        const vb::Currency factor = Money::parseFactor(rate);
        return valueTotal.percent(factor, Money::Rounding::HalfAwayFromZero);
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

}  // namespace vattotals
