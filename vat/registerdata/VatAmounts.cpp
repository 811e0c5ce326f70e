/*
 * Reads and writes register amounts through Money, so parsing and display follow its rules.
 */
#include "vat/registerdata/VatAmounts.h"

#include "core/text/EditKeys.h"

namespace vatamounts {

std::optional<Money> read(const QString& text)
{
    return Money::tryParse(text);
}

QString format(Money amount)
{
    return amount.format();
}

QString formatText(const QString& text)
{
    const std::optional<Money> amount = read(text);
    return amount ? amount->format() : text;
}

// Keys are judged singly, so "1-2" can be typed; read() is what rejects it.
bool keepsAmountKey(int keyAscii)
{
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == '-' || keyAscii == '.'
           || editkeys::isEditCommand(keyAscii);
}

}  // namespace vatamounts
