/*
 * Carries numbers and texts between SQLite values, the run time's Variant and the results of SQL
 * functions. Reading switches on the value's storage type, and a text is tried first by a quick
 * scan of its bytes, then by the decimal parser. Number keeps whole values as 64-bit integers
 * apart from reals, and that choice decides the type SQLite gets back.
 */
#include "platform/ado/JetValue.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Decimal.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>

namespace ado {

JetValue::Number JetValue::Number::of(double value)
{
    Number number;
    // The limit lies below 2^63, about 9.22e18, so the cast cannot overflow. 3.0 becomes the
    // integer 3, while 2.5, 1e19, infinities and NaN stay real.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 9.2e18) {
        number.integer = qint64(value);
    } else {
        number.whole = false;
        number.real = value;
    }
    return number;
}

bool JetValue::parseNumber(const QString& text, Number* number)
{
    const std::optional<vb::Decimal> decimal = vb::Decimal::parse(text);
    if (!decimal)
        return false;
    // Eighteen digits always fit a qint64, whose largest value has nineteen; longer numbers become
    // a double and may lose digits.
    if (decimal->fraction.isEmpty() && decimal->whole.size() <= 18) {
        number->whole = true;
        number->integer = decimal->whole.toLongLong() * (decimal->negative ? -1 : 1);
    } else {
        number->whole = false;
        number->real = decimal->toDouble();
    }
    return true;
}

bool JetValue::readPlainNumber(sqlite3_value* value, Number* number)
{
    return readPlainNumber(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value),
                           number);
}

bool JetValue::readPlainNumber(const char* text, int size, Number* number)
{
    int at = text && size > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    const int digitsFrom = at;
    int point = -1;
    for (; at < size; ++at) {
        if (text[at] == '.' && point < 0)
            point = at;
        else if (text[at] < '0' || text[at] > '9')
            return false;
    }
    // For -3.25 this is 5 - 1 - 1 = 3. A lone sign or point leaves 0, and past 15 digits a double
    // may no longer keep each one, so such texts are refused here.
    const int digits = size - digitsFrom - (point >= 0 ? 1 : 0);
    if (digits == 0 || digits > 15)
        return false;
    // std::from_chars accepts a leading minus but no plus.
    const char* first = text + (text[0] == '+' ? 1 : 0);
    if (point < 0) {
        *number = Number{true, 0, 0};
        return std::from_chars(first, text + size, number->integer).ec == std::errc();
    }
    double real = 0;
    if (std::from_chars(first, text + size, real).ec != std::errc())
        return false;
    *number = Number::of(real);
    return true;
}

JetValue::Read JetValue::readNumber(sqlite3_value* value, Number* number)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return Read::Null;
    case SQLITE_INTEGER:
        *number = Number{true, sqlite3_value_int64(value), 0};
        return Read::Number;
    // A real stays real even when it is whole, unlike in Number::of, so 3.0 goes back to SQLite as
    // a real.
    case SQLITE_FLOAT:
        *number = Number{false, 0, sqlite3_value_double(value)};
        return Read::Number;
    default: {
        if (readPlainNumber(value, number))
            return Read::Number;
        const QString t = text(value);
        // Tested before the parser so that blanks are told apart from text that is no number.
        if (t.trimmed().isEmpty())
            return Read::Blank;
        return parseNumber(t, number) ? Read::Number : Read::NotNumber;
    }
    }
}

bool JetValue::isNull(sqlite3_value* value)
{
    return sqlite3_value_type(value) == SQLITE_NULL;
}

vb::Variant JetValue::toVariant(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return vb::Null;
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_value_int64(value);
        // 3000000000 does not fit a 32-bit Long and becomes a Double, which holds whole numbers
        // exactly up to 2^53.
        if (n >= INT32_MIN && n <= INT32_MAX)
            return qint32(n);
        return double(n);
    }
    case SQLITE_FLOAT:
        return sqlite3_value_double(value);
    default:
        return text(value);
    }
}

QString JetValue::text(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(value));
    case SQLITE_FLOAT:
        return vb::doubleToText(sqlite3_value_double(value));
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(value)),
                                 sqlite3_value_bytes(value));
    }
}

QString JetValue::describe(sqlite3_value* value)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        return QStringLiteral("Null");
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return text(value);
    default:
        // The quotes tell the text '12' from the number 12.
        return QLatin1Char('\'') + text(value) + QLatin1Char('\'');
    }
}

void JetValue::setNumber(sqlite3_context* context, const Number& number)
{
    if (number.whole)
        sqlite3_result_int64(context, number.integer);
    else
        sqlite3_result_double(context, number.real);
}

void JetValue::setText(sqlite3_context* context, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    // SQLite has to copy the bytes, as utf8 ends with this call.
    sqlite3_result_text(context, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void JetValue::setVariant(sqlite3_context* context, const vb::Variant& value)
{
    // Strings are tested before numbers, so a string of digits stays text; a numeric 5.0 is
    // answered as the integer 5.
    if (value.isNull() || value.isEmpty())
        sqlite3_result_null(context);
    else if (value.isString())
        setText(context, value.string());
    else if (value.isNumeric())
        setNumber(context, Number::of(value.number()));
    else
        setText(context, vb::CStr(value));
}

}  // namespace ado
