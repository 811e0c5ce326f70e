#include "documents/documentdata/DocumentAmounts.h"

namespace docamounts {

namespace {

constexpr auto kHalfAway = Money::Rounding::HalfAwayFromZero;

}  // namespace

std::optional<Money> read(const QString& text)
{
    // No number, or one past the largest amount: nothing, with no error
    // raised on the way (an empty box is read at every total).
    return Money::tryParse(text);
}

Money readOrZero(const QString& text)
{
    return read(text).value_or(Money());
}

std::optional<vb::Currency> readFactor(const QString& text)
{
    return Money::tryParseFactor(text);
}

vb::Currency readFactorOrZero(const QString& text)
{
    return readFactor(text).value_or(vb::Currency());
}

QString format(Money amount)
{
    return amount.rounded(2, kHalfAway).format();
}

QString formatText(const QString& text)
{
    const std::optional<Money> amount = read(text);
    return amount ? format(*amount) : text;
}

std::optional<Money> lineAmount(const QString& quantity, const QString& unitPrice)
{
    const std::optional<Money> q = read(quantity);
    const std::optional<Money> p = read(unitPrice);
    if (!q || !p)
        return std::nullopt;
    // The texts the grid shows: each rounded to satang before the product.
    const Money shownQuantity = q->rounded(2, kHalfAway);
    const Money shownPrice = p->rounded(2, kHalfAway);
    return shownPrice.times(shownQuantity.toCurrency(), kHalfAway);
}

}  // namespace docamounts
