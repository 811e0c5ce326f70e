#pragma once

#include <QString>

// Identity numbers (tax ids, identity-card numbers, social-security
// numbers) are digits and nothing else: no sign, blank, decimal point or
// thousands separator, which the numeric test of amounts would let through.

// The text is not empty and every character is '0' to '9'.
bool IsDigitsOnly(const QString& text);

// The text is exactly `length` digits.
bool IsIdentityNumber(const QString& text, int length = 13);
