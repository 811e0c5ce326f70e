#pragma once

#include "core/values/Money.h"
#include "platform/vb/Variant.h"

#include <QString>

// Value helpers shared by the windows.

// True when the value was never assigned or its text without leading and
// trailing blanks is empty; false for Null.
bool IsBlank(const vb::Variant& value);

// A database value as text; Null gives "".
QString NullToEmpty(const vb::Variant& value);

// Rounds a number by its decimal text, halves away from zero (12.5 -> 13).
qint32 RoundHalfUp(double number);

// 0 for Null, blank or non-numeric values; else the value rounded to two
// decimals, halves away from zero, from its exact decimal form (a text as
// written, a Currency as held, a double by its 15 significant digits):
// "1,234.565" gives 1,234.57. Raises 6 beyond Money's range.
Money ToMoney(const vb::Variant& value);

// 0 for blank or non-numeric text; else the text rounded to a whole number.
qint32 ToWholeNumber(const QString& text);

// The stored flag texts: "1" ticked or set, anything else not.
qint16 TextToCheckValue(const QString& text);
bool TextToOptionValue(const QString& text);
