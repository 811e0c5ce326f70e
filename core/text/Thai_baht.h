#pragma once

#include <QString>

// The amount in Thai words, ending in baht and satang or in "ถ้วน".
// Negative amounts give ""; amounts beyond 13 whole digits give
// " ค่าเงินมีจำนวนมากเกิน".
// NaN and the infinities raise 6.
QString ThaiBahtText(double amount);
