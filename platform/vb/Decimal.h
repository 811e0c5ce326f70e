#pragma once

#include <QString>

#include <optional>

namespace vb {

// A number written out in decimal digits, for the conversions that must
// round the way people read a number rather than the way a double stores it.
struct Decimal {
    bool negative = false;
    QString whole = QStringLiteral("0");  // digits, no leading zeros ("0" for none)
    QString fraction;                     // digits after the point, no trailing zeros

    enum class Rounding { HalfEven, HalfAwayFromZero };

    // The double as the run time writes it: 15 significant digits.
    static Decimal fromDouble(double value);
    // Reads number text the way users type it: blanks around, a leading sign,
    // thousands separators "," in the whole part, one ".", an optional
    // exponent. A lone sign or point is not a number.
    static std::optional<Decimal> parse(const QString& text);

    Decimal rounded(int places, Rounding rounding) const;
    bool isZero() const { return whole == QLatin1String("0") && fraction.isEmpty(); }
    double toDouble() const;
    // "-1234.5": no grouping, no trailing zeros.
    QString toPlainString() const;

private:
    void normalise();
};

// The run time's text of a double: at most 15 significant digits, "." as the
// point, no grouping, exponent form for very large or small values
// (82.5 -> "82.5", 1e20 -> "1E+20").
QString doubleToText(double value);

}  // namespace vb
