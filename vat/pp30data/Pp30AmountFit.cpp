/*
 * Refuses amounts that the printed form cannot show whole. firstOversized goes through the items
 * in order and asks oversizedRefusal about each; an empty text means no objection, so the scan
 * stops at the first item that returns a message. Callers pass in the measure of the form, which
 * shippedForm supplies.
 */
#include "vat/pp30data/Pp30AmountFit.h"

#include "core/returns/FormAmountFit.h"
#include "vat/pp30data/Pp30PrintData.h"

namespace pp30amounts {

const QString FormName = QStringLiteral("ภ.พ.30");

returns::FormAmountFit shippedForm()
{
    return returns::FormAmountFit::shipped(QStringLiteral("reportpp30.rpt"));
}

Money LargestAmount()
{
    return *Money::tryParse(QStringLiteral("99,999,999,999.99"));
}

QString oversizedRefusal(const returns::FormAmountFit& form, int item, const QString& text)
{
    const std::optional<Money> amount = Money::tryParse(text);
    if (!amount)
        return {};
    // Rounded before it is measured, because the printed figure is what must fit:
    // 99,999,999,999.995 becomes 100,000,000,000.00 and is refused.
    const Money printed = amount->rounded(2, Money::Rounding::HalfAwayFromZero);
    const Money size = printed.isNegative() ? -printed : printed;
    if (size <= LargestAmount() && form.printsWhole(pp30print::formBox(item), printed))
        return {};
    return returns::OversizedFormAmountMessage(pp30computation::caption(item), text, FormName);
}

std::optional<Pp30Fault> firstOversized(const returns::FormAmountFit& form, const Pp30Items& items)
{
    for (int item = 1; item <= 16; ++item) {
        const QString refusal = oversizedRefusal(form, item, items[item]);
        if (!refusal.isEmpty())
            return Pp30Fault{item, refusal};
    }
    return std::nullopt;
}

}  // namespace pp30amounts
