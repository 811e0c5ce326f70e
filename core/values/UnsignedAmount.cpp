#include "core/values/UnsignedAmount.h"

#include "core/values/Money.h"
#include "platform/vb/Convert.h"

#include <algorithm>
#include <optional>

bool IsNegativeAmount(const QString& text)
{
    if (const std::optional<Money> amount = Money::tryParse(text))
        return amount->isNegative();
    // A number the amount reader does not take (the locale's numeric test
    // is wider) tells its sign by its first character; "-0." is no less
    // than zero.
    const bool someDigitNotZero =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c >= QLatin1Char('1') && c <= QLatin1Char('9'); });
    return vb::IsNumeric(text) && text.trimmed().startsWith(QLatin1Char('-')) && someDigitNotZero;
}

QString NegativeAmountMessage(const QString& name, const QString& typed)
{
    return QStringLiteral("%1 \"%2\" เป็นจำนวนติดลบ กรุณาใส่ตัวเลขตั้งแต่ 0 ขึ้นไป").arg(name, typed);
}
