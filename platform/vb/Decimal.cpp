#include "platform/vb/Decimal.h"

#include <cmath>
#include <cstdio>

namespace vb {

void Decimal::normalise()
{
    int lead = 0;
    while (lead < whole.size() - 1 && whole.at(lead) == QLatin1Char('0'))
        ++lead;
    whole.remove(0, lead);
    if (whole.isEmpty())
        whole = QStringLiteral("0");
    while (!fraction.isEmpty() && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    if (isZero())
        negative = false;
}

namespace {

// Moves the decimal point of digits "d" (point after `pointPos` digits) into whole/fraction.
Decimal fromDigits(bool negative, const QString& digits, int pointPos)
{
    Decimal d;
    d.negative = negative;
    if (pointPos <= 0) {
        d.whole = QStringLiteral("0");
        d.fraction = QString(-pointPos, QLatin1Char('0')) + digits;
    } else if (pointPos >= digits.size()) {
        d.whole = digits + QString(pointPos - digits.size(), QLatin1Char('0'));
        d.fraction.clear();
    } else {
        d.whole = digits.left(pointPos);
        d.fraction = digits.mid(pointPos);
    }
    return d;
}

}  // namespace

Decimal Decimal::fromDouble(double value)
{
    Decimal d;
    if (!std::isfinite(value) || value == 0)
        return d;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);  // 15 significant digits
    const QString text = QString::fromLatin1(buf);
    const int e = text.indexOf(QLatin1Char('e'));
    QString mantissa = text.left(e);
    const int exponent = text.mid(e + 1).toInt();
    const bool negative = mantissa.startsWith(QLatin1Char('-'));
    if (negative)
        mantissa.remove(0, 1);
    mantissa.remove(QLatin1Char('.'));
    d = fromDigits(negative, mantissa, exponent + 1);
    d.normalise();
    return d;
}

std::optional<Decimal> Decimal::parse(const QString& text)
{
    // [blanks] [sign] [blanks] digits-and-commas [. digits] [e [sign] digits] [blanks]
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    auto skipBlanks = [&] {
        while (p < end && p->isSpace())
            ++p;
    };
    auto isDigit = [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); };

    skipBlanks();
    bool negative = false;
    if (p < end && (*p == QLatin1Char('+') || *p == QLatin1Char('-'))) {
        negative = *p == QLatin1Char('-');
        ++p;
        skipBlanks();
    }
    QString whole;
    if (p < end && isDigit(*p)) {
        while (p < end && (isDigit(*p) || *p == QLatin1Char(','))) {
            if (*p != QLatin1Char(','))
                whole += *p;
            ++p;
        }
    }
    QString fraction;
    if (p < end && *p == QLatin1Char('.')) {
        ++p;
        while (p < end && isDigit(*p))
            fraction += *p++;
    }
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;  // "", "-", "."
    int exponent = 0;
    if (p < end && (*p == QLatin1Char('e') || *p == QLatin1Char('E'))) {
        ++p;
        int sign = 1;
        if (p < end && (*p == QLatin1Char('+') || *p == QLatin1Char('-')))
            sign = *p++ == QLatin1Char('-') ? -1 : 1;
        int digits = 0;
        while (p < end && isDigit(*p) && digits < 4) {
            exponent = exponent * 10 + p->digitValue();
            ++p;
            ++digits;
        }
        if (digits == 0 || digits > 3)
            return std::nullopt;
        exponent *= sign;
    }
    skipBlanks();
    if (p != end)
        return std::nullopt;
    const QString digits = whole + fraction;
    Decimal d = fromDigits(negative, digits, int(whole.size()) + exponent);
    d.normalise();
    return d;
}

Decimal Decimal::rounded(int places, Rounding rounding) const
{
    if (fraction.size() <= places)
        return *this;
    QString digits = whole + fraction.left(places);
    const QChar next = fraction.at(places);
    bool restNonZero = false;
    for (int i = places + 1; i < fraction.size() && !restNonZero; ++i)
        restNonZero = fraction.at(i) != QLatin1Char('0');
    bool up = false;
    if (next > QLatin1Char('5') || (next == QLatin1Char('5') && restNonZero)) {
        up = true;
    } else if (next == QLatin1Char('5')) {
        if (rounding == Rounding::HalfAwayFromZero) {
            up = true;
        } else {
            const int last = digits.back().digitValue();
            up = (last % 2) != 0;
        }
    }
    if (up) {
        int i = int(digits.size()) - 1;
        while (i >= 0) {
            if (digits.at(i) == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
                --i;
            } else {
                digits[i] = QChar(digits.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0)
            digits.prepend(QLatin1Char('1'));
    }
    Decimal d = fromDigits(negative, digits, int(digits.size()) - places);
    d.normalise();
    return d;
}

double Decimal::toDouble() const
{
    return toPlainString().toDouble();
}

QString Decimal::toPlainString() const
{
    QString text = negative ? QStringLiteral("-") : QString();
    text += whole;
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return text;
}

QString doubleToText(double value)
{
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15 || magnitude < 1e-4) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.14E", value);
        QString text = QString::fromLatin1(buf);
        const int e = text.indexOf(QLatin1Char('E'));
        QString mantissa = text.left(e);
        if (mantissa.contains(QLatin1Char('.'))) {
            while (mantissa.endsWith(QLatin1Char('0')))
                mantissa.chop(1);
            if (mantissa.endsWith(QLatin1Char('.')))
                mantissa.chop(1);
        }
        const int exponent = text.mid(e + 1).toInt();
        return mantissa + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+"))
            + QStringLiteral("%1").arg(std::abs(exponent), 2, 10, QLatin1Char('0'));
    }
    return Decimal::fromDouble(value).toPlainString();
}

}  // namespace vb
