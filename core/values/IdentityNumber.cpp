#include "core/values/IdentityNumber.h"

#include <algorithm>

bool IsDigitsOnly(const QString& text)
{
    return !text.isEmpty()
        && std::all_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); });
}

bool IsIdentityNumber(const QString& text, int length)
{
    return text.size() == length && IsDigitsOnly(text);
}
