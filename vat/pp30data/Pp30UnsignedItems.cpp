/*
 * Refuses negative amounts in the items that must be zero or more, leaving the sign test and the
 * message's wording to the shared amount helpers.
 */
#include "vat/pp30data/Pp30UnsignedItems.h"

#include "core/values/UnsignedAmount.h"

#include <algorithm>

namespace pp30signs {

bool isUnsigned(int item)
{
    return std::find(UnsignedItems.begin(), UnsignedItems.end(), item) != UnsignedItems.end();
}

QString negativeRefusal(int item, const QString& text)
{
    if (!isUnsigned(item) || !IsNegativeAmount(text))
        return {};
    return NegativeAmountMessage(pp30computation::caption(item), text);
}

std::optional<Pp30Fault> firstNegative(const Pp30Items& items)
{
    // The list's order decides which fault is told: with items 3 and 7 both negative, item 3 is
    // returned.
    for (int item : UnsignedItems) {
        const QString refusal = negativeRefusal(item, items[item]);
        if (!refusal.isEmpty())
            return Pp30Fault{item, refusal};
    }
    return std::nullopt;
}

}  // namespace pp30signs
