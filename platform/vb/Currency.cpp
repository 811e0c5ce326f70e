#include "platform/vb/Currency.h"

#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"

#include <cmath>

namespace vb {

namespace {

std::optional<Currency> fromDecimal(const Decimal& value)
{
    const Decimal d = value.rounded(4, Decimal::Rounding::HalfEven);
    if (d.whole.size() > 15)
        return std::nullopt;
    const QString fraction = d.fraction.leftJustified(4, QLatin1Char('0'));
    bool ok = false;
    const qint64 scaled = (d.whole + fraction).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return Currency::fromScaled(d.negative ? -scaled : scaled);
}

}  // namespace

Currency Currency::fromDouble(double value)
{
    const auto c = fromDecimal(Decimal::fromDouble(value));
    if (!c || !std::isfinite(value))
        Raise(ErrNo::Overflow);
    return *c;
}

std::optional<Currency> Currency::parse(const QString& text)
{
    const auto d = Decimal::parse(text);
    if (!d)
        return std::nullopt;
    const auto c = fromDecimal(*d);
    if (!c)
        Raise(ErrNo::Overflow);
    return c;
}

QString Currency::toString() const
{
    const bool negative = m_scaled < 0;
    const quint64 magnitude = negative ? quint64(0) - quint64(m_scaled) : quint64(m_scaled);
    QString text = QString::number(magnitude / Scale);
    QString fraction = QStringLiteral("%1").arg(magnitude % Scale, 4, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return negative ? QLatin1Char('-') + text : text;
}

Currency Currency::operator+(Currency o) const
{
    qint64 result;
    if (__builtin_add_overflow(m_scaled, o.m_scaled, &result))
        Raise(ErrNo::Overflow);
    return fromScaled(result);
}

Currency Currency::operator-(Currency o) const
{
    qint64 result;
    if (__builtin_sub_overflow(m_scaled, o.m_scaled, &result))
        Raise(ErrNo::Overflow);
    return fromScaled(result);
}

}  // namespace vb
