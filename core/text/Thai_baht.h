#pragma once

#include <QString>

// The amount in Thai words, ending in baht and satang or in "ถ้วน".
// Negative amounts give ""; amounts beyond 13 whole digits give
// " ค่าเงินมีจำนวนมากเกิน".
QString ThaiBahtText(double amount);
