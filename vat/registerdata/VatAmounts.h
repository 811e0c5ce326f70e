#pragma once

#include "core/values/Money.h"

#include <QString>

#include <optional>

// The texts of a register's amounts: grid cells and total boxes hold
// "#,##0.00" texts, read back as Money with the separators ignored.
namespace vatamounts {

// Blanks around, a leading sign, thousands separators, one point. An empty
// text, "1-2", "--5", letters or an amount beyond the range give nothing.
std::optional<Money> read(const QString& text);
// "#,##0.00", halves away from zero.
QString format(Money amount);
// A text in its shown form ("1234.5" -> "1,234.50"); empty stays empty and
// a text that is no number stays as it is.
QString formatText(const QString& text);
// The keys an amount box keeps: digits, Backspace, "-" and ".", and the
// box's own Ctrl+A, Ctrl+C, Ctrl+V and Ctrl+X.
bool keepsAmountKey(int keyAscii);

}  // namespace vatamounts
