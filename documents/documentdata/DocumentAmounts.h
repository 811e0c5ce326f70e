#pragma once

#include "core/values/Money.h"

#include <QString>

#include <optional>

// The texts of a document's amounts: what the grid cells and the totals
// boxes hold ("#,##0.00") read as Money and written back. Every amount is
// shown rounded to satang, halves away from zero, and every sum or product
// is worked out from those rounded texts.
namespace docamounts {

// An amount or a quantity as typed or stored: blanks around, a leading
// sign, thousands separators, one point. No number (an empty text, a lone
// ".", "1.2.3", letters, beyond the range) gives nothing.
std::optional<Money> read(const QString& text);
// The same, where a text that is no number counts as 0.
Money readOrZero(const QString& text);
// A rate, percent or quantity as a factor, by the same rules.
std::optional<vb::Currency> readFactor(const QString& text);
vb::Currency readFactorOrZero(const QString& text);

// "#,##0.00", rounded to satang halves away from zero.
QString format(Money amount);
// The text in its grid form ("1500" -> "1,500.00"); a text that is no
// number stays as it is.
QString formatText(const QString& text);

// Quantity times unit price, from their texts as the grid shows them
// (each rounded to two decimals first), rounded to satang halves away
// from zero; nothing when either is no number.
std::optional<Money> lineAmount(const QString& quantity, const QString& unitPrice);

}  // namespace docamounts
