#pragma once

#include <QString>

// The amounts the forms print in boxes with no room for a sign (wages,
// incomes, taxes, rates, surcharges, contributions) are zero or more: a
// box or cell of one refuses a negative amount, "-0.50" included, with a
// message naming it.

// The text reads as an amount below zero. A text that is no amount is not
// negative (the box's numeric test refuses it).
bool IsNegativeAmount(const QString& text);

// The refusal of a negative amount typed into the box or column `name`.
QString NegativeAmountMessage(const QString& name, const QString& typed);
