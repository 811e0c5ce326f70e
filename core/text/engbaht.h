#pragma once

#include <QString>

class Money;

// The amount in English words for cheques, ending in "Only" or in a cents
// fraction ("One Thousand Two Hundred Thirty Four And 50/100"). Zero,
// negative amounts and amounts of more than twelve whole digits give "".
// Cents are rounded halves away from zero.
QString EngBahtText(const Money& amount);
// The same for a double, by its 15-digit decimal form. NaN and the
// infinities raise 6.
QString EngBahtText(double amount);
