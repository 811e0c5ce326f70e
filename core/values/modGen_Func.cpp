#include "core/values/modGen_Func.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

bool IsBlank(const vb::Variant& value)
{
    if (value.isEmpty())
        return true;
    if (value.isNull())
        return false;
    return vb::Trim(vb::CStr(value)).isEmpty();
}

QString NullToEmpty(const vb::Variant& value)
{
    return vb::TextOf(value);
}

qint32 RoundHalfUp(double number)
{
    // Works on the number's text, so 82.5 (as written) rounds up even where
    // its binary value lies a hair below.
    const bool negative = number < 0;
    const QString text = vb::CStr(negative ? -number : number);
    const int point = text.indexOf(QLatin1Char('.'));
    qint32 result;
    if (point < 0) {
        result = vb::CLng(text);
    } else {
        result = vb::CLng(text.left(point));
        if (vb::CDbl(QStringLiteral("0") + text.mid(point)) >= 0.5)
            result = vb::AddLng(result, 1);
    }
    return negative ? -result : result;
}

Money ToMoney(const vb::Variant& value)
{
    if (value.isNull() || IsBlank(value) || !vb::IsNumeric(value))
        return {};
    if (std::holds_alternative<vb::Currency>(value.storage()))
        return Money(value.currency()).rounded(2, Money::Rounding::HalfAwayFromZero);
    // Rounded once, at two decimals, from every digit the value has.
    std::optional<vb::Decimal> exact =
        value.isString() ? vb::Decimal::parse(value.string()) : vb::Decimal::fromDouble(value.number());
    if (!exact)
        return {};
    return Money::parse(exact->rounded(2, vb::Decimal::Rounding::HalfAwayFromZero).toPlainString());
}

qint32 ToWholeNumber(const QString& text)
{
    if (IsBlank(text) || !vb::IsNumeric(text))
        return 0;
    return vb::CLng(vb::Format(text, QStringLiteral("#########0")));
}

qint16 TextToCheckValue(const QString& text)
{
    return text == QLatin1String("1") ? 1 : 0;
}

bool TextToOptionValue(const QString& text)
{
    return text == QLatin1String("1");
}
