#pragma once

#include <QString>

// The amount in English words for cheques, ending in "Only" or in a cents
// fraction ("One Thousand Two Hundred Thirty Four And 50/100"). Zero,
// negative amounts and amounts of twelve whole digits or more give "".
// NaN and the infinities raise 6.
QString EngBahtText(double amount);
