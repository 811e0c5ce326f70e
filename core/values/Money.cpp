/*
 * Reads, rounds and prints amounts held as whole ten-thousandths. Text goes through one scanner,
 * whose outcome the parsing functions turn into a raised error or an empty optional. Factors,
 * rates, divisions and roundings become a 128-bit value for a single helper, which divides once,
 * rounds once by the caller's rule and scales back to four decimals. The narrowing to 64 bits
 * comes last, so a large intermediate raises overflow only when the result itself does not fit.
 */
#include "core/values/Money.h"

#include "platform/vb/Error.h"

#include <limits>

namespace {

using Wide = __int128;

constexpr qint64 kPowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000,
                                   1000000000, 10000000000};

int checkedPlaces(int places)
{
    if (places < 0 || places > 4)
        vb::Raise(vb::ErrNo::InvalidProcedureCall);
    return places;
}

// n / d rounded to a whole number by `rule`; d is not 0.
Wide divideRounded(Wide n, Wide d, Money::Rounding rule)
{
    // A positive divisor lets the sign of n alone tell the direction away from zero, even when the
    // quotient is 0.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    const Wide quotient = n / d;  // toward zero
    const Wide remainder = n % d;  // the sign of n
    if (remainder == 0 || rule == Money::Rounding::Truncate)
        return quotient;
    const Wide twice = (remainder < 0 ? -remainder : remainder) * 2;
    bool away = twice > d;
    // Exactly half: 450 / 100 stays 4 under HalfEven since 4 is even, and becomes 5 under
    // HalfAwayFromZero.
    if (twice == d)
        away = rule == Money::Rounding::HalfAwayFromZero || quotient % 2 != 0;
    if (!away)
        return quotient;
    return n < 0 ? quotient - 1 : quotient + 1;
}

Money checkedMoney(Wide scaled)
{
    if (scaled > std::numeric_limits<qint64>::max() || scaled < std::numeric_limits<qint64>::min())
        vb::Raise(vb::ErrNo::Overflow);
    return Money::fromScaled(qint64(scaled));
}

// `product` is in units of 10^-`decimals` (more than four); the result is
// `product` / `divisor` rounded to `places` decimals by `rule`.
Money scaleDown(Wide product, int decimals, Wide divisor, Money::Rounding rule, int places)
{
    // 7 % of 1,000.00 to two places: the product is 10,000,000 * 70,000 = 700,000,000,000, the
    // unit 10^6 * 100, the quotient 7,000 satang, and times 10^2 gives 700,000, which is 70.00.
    const Wide unit = Wide(kPowersOfTen[decimals - checkedPlaces(places)]) * divisor;
    return checkedMoney(divideRounded(product, unit, rule) * kPowersOfTen[4 - places]);
}

[[noreturn]] void notAnAmount(const QString& text, const char* what)
{
    vb::Raise(vb::ErrNo::TypeMismatch,
              QStringLiteral("\"%1\" is not %2").arg(text, QLatin1String(what)));
}

// Reads decimal text into ten-thousandths; nothing when the text is not a
// number by the rules of Money::parse.
struct Scanned {
    bool ok = false;
    // Set together with ok: the text is a number, but too large for scaled, which then stays 0.
    bool overflow = false;
    qint64 scaled = 0;
};

Scanned scan(const QString& text)
{
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    auto isDigit = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
    auto skipBlanks = [&] {
        while (p < end && p->isSpace())
            ++p;
    };
    Scanned s;
    skipBlanks();
    bool negative = false;
    if (p < end && (p->unicode() == '+' || p->unicode() == '-')) {
        negative = p->unicode() == '-';
        ++p;
        skipBlanks();
    }
    constexpr Wide kLimit = Wide(1) << 64;  // well beyond any qint64, short of Wide's own limit
    Wide value = 0;
    int digits = 0;
    if (p < end && isDigit(*p)) {
        // Commas are dropped wherever they stand after the first digit, without checking groups:
        // "1,23" reads as 123.
        for (; p < end && (isDigit(*p) || p->unicode() == ','); ++p) {
            if (p->unicode() == ',')
                continue;
            ++digits;
            // Past the limit further whole digits are not added: the value is already too large,
            // and 128 bits still hold the four decimals multiplied in below.
            if (value < kLimit)
                value = value * 10 + (p->unicode() - '0');
        }
    }
    int decimals = 0;
    int next = -1;  // the fifth decimal
    bool restNonZero = false;
    if (p < end && p->unicode() == '.') {
        for (++p; p < end && isDigit(*p); ++p) {
            ++digits;
            const int d = p->unicode() - '0';
            if (decimals < 4) {
                value = value * 10 + d;
                ++decimals;
            } else if (next < 0) {
                next = d;
            } else if (d != 0) {
                restNonZero = true;
            }
        }
    }
    skipBlanks();
    // One digit on either side of the point is enough, so ".5" and "5." are read while "." is not;
    // leftover characters reject the text.
    if (digits == 0 || p != end)
        return s;
    s.ok = true;
    // Pads to ten-thousandths: "12.5" is 125 here with one decimal and becomes 125,000.
    for (; decimals < 4; ++decimals)
        value *= 10;
    // Past four decimals: halves to even.
    if (next > 5 || (next == 5 && (restNonZero || value % 2 != 0)))
        ++value;
    // The negative range reaches one further than the positive, so its magnitude may be one
    // larger; it is negated before narrowing.
    if (value > Wide(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0)) {
        s.overflow = true;
        return s;
    }
    s.scaled = qint64(negative ? -value : value);
    return s;
}

}  // namespace

Money Money::fromWhole(qint64 baht)
{
    return checkedMoney(Wide(baht) * Scale);
}

Money Money::fromDouble(double value)
{
    return Money(vb::Currency::fromDouble(value));
}

Money Money::parse(const QString& text)
{
    const Scanned s = scan(text);
    if (!s.ok)
        notAnAmount(text, "an amount");
    if (s.overflow)
        vb::Raise(vb::ErrNo::Overflow);
    return fromScaled(s.scaled);
}

vb::Currency Money::parseFactor(const QString& text)
{
    const Scanned s = scan(text);
    if (!s.ok)
        notAnAmount(text, "a number");
    if (s.overflow)
        vb::Raise(vb::ErrNo::Overflow);
    return vb::Currency::fromScaled(s.scaled);
}

std::optional<Money> Money::tryParse(const QString& text)
{
    const Scanned s = scan(text);
    if (!s.ok || s.overflow)
        return std::nullopt;
    return fromScaled(s.scaled);
}

std::optional<vb::Currency> Money::tryParseFactor(const QString& text)
{
    const Scanned s = scan(text);
    if (!s.ok || s.overflow)
        return std::nullopt;
    return vb::Currency::fromScaled(s.scaled);
}

QString Money::format() const
{
    const qint64 cents = qint64(divideRounded(m_scaled, 100, Rounding::HalfAwayFromZero));
    // The sign is taken after rounding: -0.0049 becomes 0 cents and prints "0.00", while -0.005
    // prints "-0.01".
    const bool negative = cents < 0;
    quint64 magnitude = negative ? quint64(0) - quint64(cents) : quint64(cents);
    // Written backwards: two decimals, the point, then the whole part in groups.
    char buffer[40];
    char* out = buffer + sizeof buffer;
    *--out = char('0' + magnitude % 10);
    magnitude /= 10;
    *--out = char('0' + magnitude % 10);
    magnitude /= 10;
    *--out = '.';
    int inGroup = 0;
    // Runs at least once, so 0.50 keeps its leading 0; a comma is written only when a further
    // digit follows, so 123.00 gets none in front.
    do {
        if (inGroup == 3) {
            *--out = ',';
            inGroup = 0;
        }
        *--out = char('0' + magnitude % 10);
        magnitude /= 10;
        ++inGroup;
    } while (magnitude != 0);
    if (negative)
        *--out = '-';
    return QString::fromLatin1(out, int(buffer + sizeof buffer - out));
}

QString Money::toPlainString() const
{
    return toCurrency().toString();
}

void Money::overflow()
{
    vb::Raise(vb::ErrNo::Overflow);
}

Money Money::operator*(qint64 quantity) const
{
    qint64 result;
    if (__builtin_mul_overflow(m_scaled, quantity, &result))
        vb::Raise(vb::ErrNo::Overflow);
    return fromScaled(result);
}

Money Money::rounded(int places, Rounding rule) const
{
    return scaleDown(m_scaled, 4, 1, rule, places);
}

Money Money::times(vb::Currency factor, Rounding rule, int places) const
{
    return scaleDown(Wide(m_scaled) * factor.scaled(), 8, 1, rule, places);
}

Money Money::percent(vb::Currency rate, Rounding rule, int places) const
{
    return scaleDown(Wide(m_scaled) * rate.scaled(), 8, 100, rule, places);
}

// The rate is a plain integer here, so the product keeps four decimals, not the eight of the
// overload above.
Money Money::percent(qint64 rate, Rounding rule, int places) const
{
    return scaleDown(Wide(m_scaled) * rate, 4, 100, rule, places);
}

Money Money::dividedBy(qint64 divisor, Rounding rule, int places) const
{
    if (divisor == 0)
        vb::Raise(11);
    return scaleDown(m_scaled, 4, divisor, rule, places);
}

Money Money::dividedBy(vb::Currency divisor, Rounding rule, int places) const
{
    if (divisor.scaled() == 0)
        vb::Raise(11);
    // (a / 10^4) / (d / 10^4) = a / d: scale a up to keep the decimals.
    return scaleDown(Wide(m_scaled) * vb::Currency::Scale, 4, divisor.scaled(), rule, places);
}

// Multiplies before dividing, so no ratio is rounded on the way: 107.00 * 100 / 107 gives
// 1,070,000 * 1,000,000 / (100 * 1,070,000) = 10,000 satang, that is 100.00.
Money Money::scaledBy(vb::Currency numerator, vb::Currency denominator, Rounding rule, int places) const
{
    if (denominator.scaled() == 0)
        vb::Raise(11);
    // (a / 10^4) * (n / 10^4) / (d / 10^4) = a * n / 10^4 / d.
    return scaleDown(Wide(m_scaled) * numerator.scaled(), 4, denominator.scaled(), rule, places);
}
