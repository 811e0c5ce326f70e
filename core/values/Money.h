#pragma once

#include "platform/vb/Currency.h"

#include <QString>
#include <QtGlobal>

#include <compare>
#include <optional>

// An amount of money, exact: a 64-bit integer of ten-thousandths (four
// decimals, as vb::Currency holds it). Sums and differences are exact;
// whatever drops decimals (a rate, a division, a rounding to satang or to
// whole baht) names its rounding rule. Arithmetic beyond the 64-bit range
// raises the run time's overflow error (6) instead of wrapping.
//
// Texts: `parse` reads what users type and what the database stores
// ("1,234.56", "-1234.5", " 7 "); a text that is no amount raises a type
// mismatch (13) naming the text. `format` writes "#,##0.00" exactly as
// vb::Format does for the same value.
class Money {
public:
    static constexpr qint64 Scale = 10000;

    enum class Rounding {
        HalfAwayFromZero,  // what Format and the printed forms do: 4.515 -> 4.52, -0.005 -> -0.01
        HalfEven,          // what CCur and CLng do: 2.5 -> 2, 3.5 -> 4
        Truncate,          // toward zero: 4.519 -> 4.51
    };

    constexpr Money() = default;
    constexpr explicit Money(vb::Currency value) : m_scaled(value.scaled()) {}
    static constexpr Money fromScaled(qint64 scaled) { return Money(vb::Currency::fromScaled(scaled)); }
    // Whole baht.
    static Money fromWhole(qint64 baht);
    // A double from the edges (a Variant, a legacy caller): its 15-digit
    // decimal form, rounded to four decimals halves to even, as CCur does.
    static Money fromDouble(double value);

    // Reads an amount: blanks around, a leading sign, thousands separators
    // "," after the first digit, one "."; more than four decimals round to
    // four halves to even (as CCur). Blank text, exponents and anything else
    // raise vb::Error 13 naming the text; amounts beyond the range raise 6.
    static Money parse(const QString& text);
    // A rate, quantity or other factor written in decimals ("7", "3.00",
    // "1,250.5"), read exactly by the same rules as `parse`.
    static vb::Currency parseFactor(const QString& text);
    // The same, giving nothing for a text that is blank, no amount or
    // beyond the range, for boxes and cells that may hold anything.
    static std::optional<Money> tryParse(const QString& text);
    static std::optional<vb::Currency> tryParseFactor(const QString& text);

    constexpr qint64 scaled() const { return m_scaled; }
    constexpr vb::Currency toCurrency() const { return vb::Currency::fromScaled(m_scaled); }
    // For the edges that still take a double (never for further sums).
    double toDouble() const { return double(m_scaled) / Scale; }
    constexpr bool isZero() const { return m_scaled == 0; }
    constexpr bool isNegative() const { return m_scaled < 0; }

    // "#,##0.00": grouped thousands, two decimals rounded halves away from
    // zero, a leading "-" only when something non-zero is shown.
    QString format() const;
    // Plain digits, no grouping, no trailing zeros: 123.5 -> "123.5", 3 -> "3".
    QString toPlainString() const;

    // Inline: sums run over every line of every document.
    Money operator+(Money o) const
    {
        qint64 result;
        if (__builtin_add_overflow(m_scaled, o.m_scaled, &result)) [[unlikely]]
            overflow();
        return fromScaled(result);
    }
    Money operator-(Money o) const
    {
        qint64 result;
        if (__builtin_sub_overflow(m_scaled, o.m_scaled, &result)) [[unlikely]]
            overflow();
        return fromScaled(result);
    }
    Money operator-() const { return Money() - *this; }
    Money& operator+=(Money o) { return *this = *this + o; }
    Money& operator-=(Money o) { return *this = *this - o; }
    // Times a whole quantity: exact.
    Money operator*(qint64 quantity) const;

    // Rounded to `places` decimals (0 to 4) by `rule`.
    Money rounded(int places, Rounding rule) const;
    // This amount times a factor, rounded once to `places` decimals by `rule`
    // (quantity x unit price: price.times(quantity, HalfAwayFromZero)).
    Money times(vb::Currency factor, Rounding rule, int places = 2) const;
    // `rate` percent of this amount, rounded once to `places` decimals by
    // `rule` (VAT 7 % of 1,000.00: amount.percent(7, ...) = 70.00).
    Money percent(vb::Currency rate, Rounding rule, int places = 2) const;
    Money percent(qint64 rate, Rounding rule, int places = 2) const;
    // Divided by a whole number or a factor, rounded to `places` decimals by
    // `rule`; a zero divisor raises 11.
    Money dividedBy(qint64 divisor, Rounding rule, int places = 2) const;
    Money dividedBy(vb::Currency divisor, Rounding rule, int places = 2) const;
    // This amount times `numerator` / `denominator`, rounded once to
    // `places` decimals by `rule` (an amount taken at one rate, moved to
    // another); a zero denominator raises 11.
    Money scaledBy(vb::Currency numerator, vb::Currency denominator, Rounding rule, int places = 2) const;

    constexpr auto operator<=>(const Money&) const = default;

private:
    // Raises the run time's overflow error (6).
    [[noreturn]] static void overflow();

    qint64 m_scaled = 0;
};
