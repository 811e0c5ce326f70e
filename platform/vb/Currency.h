#pragma once

#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

namespace vb {

// A Currency value: a 64-bit integer scaled by 10 000 (four decimals), so
// amounts add up without binary fractions.
class Currency {
public:
    static constexpr qint64 Scale = 10000;

    constexpr Currency() = default;
    static constexpr Currency fromScaled(qint64 scaled) { Currency c; c.m_scaled = scaled; return c; }
    // Rounds to four decimals, halves to even; raises 6 beyond the range.
    static Currency fromDouble(double value);
    // Reads a decimal text ("1,234.5", "-3"); nothing when it is not one.
    static std::optional<Currency> parse(const QString& text);

    constexpr qint64 scaled() const { return m_scaled; }
    double toDouble() const { return double(m_scaled) / Scale; }
    // Plain digits and no trailing zeros: 3 -> "3", 1.5 -> "1.5".
    QString toString() const;

    Currency operator+(Currency o) const;
    Currency operator-(Currency o) const;
    Currency operator-() const { return fromScaled(-m_scaled); }
    Currency& operator+=(Currency o) { return *this = *this + o; }
    Currency& operator-=(Currency o) { return *this = *this - o; }
    constexpr auto operator<=>(const Currency&) const = default;

private:
    qint64 m_scaled = 0;
};

}  // namespace vb
