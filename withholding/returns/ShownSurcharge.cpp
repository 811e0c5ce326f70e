/*
 * Tells an emptied surcharge box from a text that is no amount.
 */
#include "withholding/returns/ShownSurcharge.h"

std::optional<Money> SurchargeOfShownTotal(const QString& text)
{
    if (text.trimmed().isEmpty())
        return Money();
    return Money::tryParse(text);
}
