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
    // The four places of the fraction without their trailing zeros.
    static_assert(Scale == 10000);
    quint64 fraction = magnitude % Scale;
    if (fraction != 0) {
        char places[4];
        for (int i = 3; i >= 0; --i) {
            places[i] = char('0' + fraction % 10);
            fraction /= 10;
        }
        qsizetype size = 4;
        while (places[size - 1] == '0')
            --size;
        text += QLatin1Char('.');
        text += QLatin1StringView(places, size);
    }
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
