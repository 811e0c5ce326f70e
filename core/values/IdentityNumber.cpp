/*
 * Accepts only non-empty runs of ASCII digits, so Thai digits such as "๑" fail, and can require an
 * exact length.
 */
#include "core/values/IdentityNumber.h"

#include <algorithm>

bool IsDigitsOnly(const QString& text)
{
    const auto digit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), digit);
}

bool IsIdentityNumber(const QString& text, int length)
{
    return text.size() == length && IsDigitsOnly(text);
}
