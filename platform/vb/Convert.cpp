/*
 * Converts Variant values to numbers, dates and text, and does whole-number arithmetic that raises
 * an error instead of wrapping around. CSng, CDbl, CBool and toWhole for values other than
 * Currency go through toNumber, which settles Null, Empty and text in one place. Currency has its
 * own path in toWhole and CCur, so it is not turned into a double before it is rounded or
 * returned. Halves round to the even neighbour in toWhole and Round alike.
 */
#include "platform/vb/Convert.h"

#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"

#include <cfenv>
#include <cmath>
#include <limits>

namespace vb {

namespace {

// These do not return, so a branch that owes a value may end on one of them, as the Null case of
// CStr does.
[[noreturn]] void nullError() { Raise(ErrNo::InvalidUseOfNull); }
[[noreturn]] void mismatch() { Raise(ErrNo::TypeMismatch); }
[[noreturn]] void overflow() { Raise(ErrNo::Overflow); }

double numberOfText(const QString& text)
{
    const auto d = Decimal::parse(text);
    if (!d)
        mismatch();
    // "1e309" reads as a number but no double holds it.
    const double x = d->toDouble();
    if (!std::isfinite(x))
        overflow();
    return x;
}

// A value for conversion to a number: Empty is 0, Null raises, text must read as a number.
double toNumber(const Variant& v)
{
    if (v.isNull())
        nullError();
    if (v.isEmpty())
        return 0;
    if (v.isString()) {
        const QString& s = v.string();
        // The two words are tried before the number, in upper or lower case, so CInt of "true" is
        // -1.
        if (s.trimmed().compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
            return -1;
        if (s.trimmed().compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
            return 0;
        return numberOfText(s);
    }
    return v.number();
}

template <typename T>
T toWhole(const Variant& v)
{
    double x;
    if (std::holds_alternative<Currency>(v.storage())) {
        // Rounded as a decimal: 2.5 gives 2 and 3.5 gives 4.
        x = Decimal::parse(v.currency().toString())->rounded(0, Decimal::Rounding::HalfEven).toDouble();
    } else {
        x = toNumber(v);
        if (!std::isfinite(x))
            overflow();
        x = std::nearbyint(x);  // the default rounding mode: halves to even
    }
    // Checked after rounding and before the cast, which is undefined out of range. For qint16,
    // 32767.5 rounds to 32768 and raises, while -32768.5 rounds to -32768 and fits.
    if (x < double(std::numeric_limits<T>::min()) || x > double(std::numeric_limits<T>::max()))
        overflow();
    return T(x);
}

}  // namespace

qint16 CInt(const Variant& v) { return toWhole<qint16>(v); }
qint32 CLng(const Variant& v) { return toWhole<qint32>(v); }

float CSng(const Variant& v)
{
    const double x = toNumber(v);
    // Compared while still a double, because a value too large for a float must raise rather than
    // be narrowed.
    if (std::fabs(x) > double(std::numeric_limits<float>::max()))
        overflow();
    return float(x);
}

double CDbl(const Variant& v)
{
    return toNumber(v);
}

Currency CCur(const Variant& v)
{
    if (v.isNull())
        nullError();
    if (v.isEmpty())
        return Currency();
    if (std::holds_alternative<Currency>(v.storage()))
        return v.currency();
    if (v.isString()) {
        const auto c = Currency::parse(v.string());
        if (!c)
            mismatch();
        return *c;
    }
    return Currency::fromDouble(v.number());
}

bool CBool(const Variant& v)
{
    return toNumber(v) != 0;
}

Date CDate(const Variant& v)
{
    if (v.isNull())
        nullError();
    if (v.isDate()) {
        if (!v.date().isValid())
            overflow();
        return v.date();
    }
    if (v.isString()) {
        if (const auto d = parseDate(v.string()))
            return *d;
        mismatch();
    }
    // Empty gets this far too, and toNumber makes it 0.
    return Date::fromNumber(toNumber(v));
}

QString CStr(const Variant& v)
{
    return std::visit(
        [](const auto& x) -> QString {
            using T = std::decay_t<decltype(x)>;
            // The branch is picked by the stored type at compile time. A float is written with
            // seven significant digits, so 0.1 held as a float reads 0.1 and not 0.10000000149.
            if constexpr (std::is_same_v<T, std::monostate>)
                return QString();
            else if constexpr (std::is_same_v<T, NullValue>)
                nullError();
            else if constexpr (std::is_same_v<T, qint16> || std::is_same_v<T, qint32>)
                return QString::number(x);
            else if constexpr (std::is_same_v<T, float>)
                return QString::number(double(x), 'g', 7);
            else if constexpr (std::is_same_v<T, double>)
                return doubleToText(x);
            else if constexpr (std::is_same_v<T, Currency>)
                return x.toString();
            else if constexpr (std::is_same_v<T, Date>)
                return x.toString();
            else if constexpr (std::is_same_v<T, QString>)
                return x;
            else
                return x ? QStringLiteral("True") : QStringLiteral("False");
        },
        v.storage());
}

QString TextOf(const Variant& v)
{
    return v.isNull() ? QString() : CStr(v);
}

QString Concat(std::initializer_list<Variant> parts)
{
    QString text;
    for (const Variant& p : parts)
        text += TextOf(p);
    return text;
}

bool IsNumeric(const QString& text)
{
    return Decimal::parse(text).has_value();
}

bool IsNumeric(const Variant& v)
{
    if (v.isString())
        return IsNumeric(v.string());
    return v.isNumeric();
}

bool IsDate(const QString& text)
{
    return parseDate(text).has_value();
}

bool IsDate(const Variant& v)
{
    // Numbers fail this test, though CDate converts them.
    if (v.isDate())
        return true;
    return v.isString() && IsDate(v.string());
}

// Int goes down and Fix goes toward zero: -2.5 gives -3 and -2.
double Int(double x) { return std::floor(x); }
double Fix(double x) { return std::trunc(x); }

double Round(double x, int places)
{
    if (places < 0)
        Raise(ErrNo::InvalidProcedureCall);
    return Decimal::fromDouble(x).rounded(places, Decimal::Rounding::HalfEven).toDouble();
}

QString Hex(qint64 v)
{
    // A negative value is cut to its low 32 bits, so -1 reads FFFFFFFF; the others keep all 64.
    const quint64 bits = v < 0 ? quint64(quint32(qint32(v))) : quint64(v);
    return QString::number(bits, 16).toUpper();
}

namespace {

// Runs a builtin that reports overflow, raising 6 when it does.
template <typename T, typename Op>
T checked(T a, T b, Op op)
{
    T r;
    if (op(a, b, &r))
        overflow();
    return r;
}

}  // namespace

qint16 AddInt(qint16 a, qint16 b)
{
    // The sum must fit qint16 itself: 32767 + 1 raises, though plain C++ would add the two as int
    // and hold 32768.
    return checked(a, b, [](qint16 x, qint16 y, qint16* r) { return __builtin_add_overflow(x, y, r); });
}

qint32 AddLng(qint32 a, qint32 b)
{
    return checked(a, b, [](qint32 x, qint32 y, qint32* r) { return __builtin_add_overflow(x, y, r); });
}

qint32 SubLng(qint32 a, qint32 b)
{
    return checked(a, b, [](qint32 x, qint32 y, qint32* r) { return __builtin_sub_overflow(x, y, r); });
}

qint32 MulLng(qint32 a, qint32 b)
{
    return checked(a, b, [](qint32 x, qint32 y, qint32* r) { return __builtin_mul_overflow(x, y, r); });
}

qint32 Mod(qint32 a, qint32 b)
{
    if (b == 0)
        Raise(11);
    // The sign follows the dividend: -7 and 3 give -1.
    return a % b;
}

}  // namespace vb
