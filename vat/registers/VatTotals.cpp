#include "vat/registers/VatTotals.h"

#include "platform/vb/Error.h"
#include "vat/registers/VatAmounts.h"

namespace vattotals {

Sums sum(const std::vector<VatLine>& rows)
{
    Sums sums;
    for (const VatLine& row : rows) {
        if (row.vat.isEmpty())
            continue;
        sums.value += vatamounts::read(row.value).value_or(Money());
        sums.vat += vatamounts::read(row.vat).value_or(Money());
    }
    return sums;
}

int firstUnreadableRow(const std::vector<VatLine>& rows)
{
    int index = 0;
    for (const VatLine& row : rows) {
        ++index;
        if (row.invoiceNo.isEmpty())
            continue;
        const bool counted = !row.vat.isEmpty();
        const bool valueBad = row.value.isEmpty() ? counted : !vatamounts::read(row.value);
        const bool vatBad = counted && !vatamounts::read(row.vat);
        if (valueBad || vatBad)
            return index;
    }
    return 0;
}

std::optional<Money> vatFromValue(Money valueTotal, const QString& rate)
{
    if (rate.trimmed().isEmpty())
        return std::nullopt;
    try {
        const vb::Currency factor = Money::parseFactor(rate);
        return valueTotal.percent(factor, Money::Rounding::HalfAwayFromZero);
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

}  // namespace vattotals
