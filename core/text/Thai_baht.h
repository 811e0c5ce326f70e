#pragma once

#include <QString>

class Money;

// The amount in Thai words, ending in baht and satang or in "ถ้วน".
// Negative amounts give ""; amounts beyond 13 whole digits give
// " ค่าเงินมีจำนวนมากเกิน".
// Satang are rounded halves away from zero (0.005 gives one satang).
QString ThaiBahtText(const Money& amount);
// The same for a double, by its 15-digit decimal form. NaN and the
// infinities raise 6.
QString ThaiBahtText(double amount);
