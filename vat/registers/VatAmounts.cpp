/*
 * Converts between amount texts and Money, turning the parser's errors into an empty result.
 */
#include "vat/registers/VatAmounts.h"

#include "platform/vb/Error.h"

namespace vatamounts {

std::optional<Money> read(const QString& text)
{
    if (text.trimmed().isEmpty())
        return std::nullopt;
    try {
        return Money::parse(text);
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

QString format(Money amount)
{
    return amount.format();
}

// Unreadable text comes back unchanged, so the user's entry is not lost.
QString formatText(const QString& text)
{
    const std::optional<Money> amount = read(text);
    return amount ? amount->format() : text;
}

bool keepsAmountKey(int keyAscii)
{
    // Code 8 is Backspace, which arrives as a key press too.
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == '-' || keyAscii == '.';
}

}  // namespace vatamounts
