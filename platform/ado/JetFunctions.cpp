#include "platform/ado/JetFunctions.h"

#include "platform/ado/FieldInfo.h"
#include "platform/ado/JetColumnTypes.h"
#include "platform/ado/JetUtf8Text.h"
#include "platform/ado/JetValue.h"
#include "platform/ado/Utf8Bytes.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Date.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"
#include "platform/vb/Strings.h"

#include <sqlite3.h>

#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace ado {

namespace {

using Number = JetValue::Number;
using Read = JetValue::Read;

// The old engine's words for the run-time errors a function can meet.
QString messageOf(int number)
{
    switch (number) {
    case vb::ErrNo::TypeMismatch:
        return QStringLiteral("Data type mismatch in criteria expression");
    case vb::ErrNo::Overflow:
        return QStringLiteral("Overflow");
    case vb::ErrNo::InvalidUseOfNull:
        return QStringLiteral("Invalid use of Null");
    case vb::ErrNo::InvalidProcedureCall:
        return QStringLiteral("Invalid procedure call or argument");
    case 11:
        return QStringLiteral("Division by zero");
    default:
        return vb::standardDescription(number);
    }
}

void failWith(sqlite3_context* context, const QString& message)
{
    const QByteArray utf8 = message.toUtf8();
    sqlite3_result_error(context, utf8.constData(), int(utf8.size()));
}

// A number for arithmetic: Null and blank text give nothing (the result is
// Null); a text that is no number is a type mismatch.
bool operand(sqlite3_value* value, Number* number)
{
    switch (JetValue::readNumber(value, number)) {
    case Read::Number:
        return true;
    case Read::Null:
    case Read::Blank:
        return false;
    case Read::NotNumber:
        break;
    }
    vb::Raise(vb::ErrNo::TypeMismatch);
}

// CLng and CInt: halves to even, beyond the range an overflow, Null and a
// text that is no number failing. Plain numbers are read here directly;
// anything else goes through the run time's own conversion.
template <typename T>
T whole(sqlite3_value* value)
{
    const int type = sqlite3_value_type(value);
    Number number;
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT
        || (type == SQLITE_TEXT && JetValue::readPlainNumber(value, &number))) {
        if (type != SQLITE_TEXT && JetValue::readNumber(value, &number) != Read::Number)
            vb::Raise(vb::ErrNo::TypeMismatch);
        const double x = number.whole ? double(number.integer) : std::nearbyint(number.real);
        if (!(x >= double(std::numeric_limits<T>::min()) && x <= double(std::numeric_limits<T>::max())))
            vb::Raise(vb::ErrNo::Overflow);
        return number.whole ? T(number.integer) : T(x);
    }
    if constexpr (sizeof(T) == 2)
        return vb::CInt(JetValue::toVariant(value));
    else
        return vb::CLng(JetValue::toVariant(value));
}

qint32 wholeArgument(sqlite3_value* value)
{
    return whole<qint32>(value);
}

// A date from a value: a serial number, a text "yyyy-mm-dd[ hh:mm:ss]" as
// CDate gives it, or a day-first text.
vb::Date dateOf(sqlite3_value* value)
{
    const int type = sqlite3_value_type(value);
    if (type == SQLITE_NULL)
        vb::Raise(vb::ErrNo::InvalidUseOfNull);
    if (type == SQLITE_INTEGER || type == SQLITE_FLOAT)
        return vb::Date::fromSerial(sqlite3_value_double(value));
    const QString text = JetValue::text(value).trimmed();
    if (text.size() >= 10 && text.at(4) == u'-') {
        const QDateTime dateTime = QDateTime::fromString(text, Qt::ISODate);
        if (dateTime.isValid())
            return vb::Date::fromDateTime(dateTime);
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            return vb::Date::fromDate(date);
    }
    if (const std::optional<vb::Date> date = vb::parseDate(text))
        return *date;
    vb::Raise(vb::ErrNo::TypeMismatch);
}

// ---------------------------------------------------------------- conversions

void clng(sqlite3_context* context, int, sqlite3_value** argv)
{
    sqlite3_result_int64(context, whole<qint32>(argv[0]));
}

void cint(sqlite3_context* context, int, sqlite3_value** argv)
{
    sqlite3_result_int64(context, whole<qint16>(argv[0]));
}

void intPart(sqlite3_context* context, int, sqlite3_value** argv)
{
    Number number;
    switch (JetValue::readNumber(argv[0], &number)) {
    case Read::Null:
        sqlite3_result_null(context);
        return;
    case Read::Number:
        JetValue::setNumber(context, number.whole ? number : Number::of(std::floor(number.real)));
        return;
    case Read::Blank:
    case Read::NotNumber:
        vb::Raise(vb::ErrNo::TypeMismatch);
    }
}

// The run time's Val: the number at the start of a text, blanks anywhere
// skipped, "&H" and "&O" prefixes read; 0 when there is none.
void val(sqlite3_context* context, int, sqlite3_value** argv)
{
    Number number;
    if (JetValue::isNull(argv[0]))
        vb::Raise(vb::ErrNo::InvalidUseOfNull);
    if (sqlite3_value_type(argv[0]) != SQLITE_TEXT && JetValue::readNumber(argv[0], &number) == Read::Number) {
        JetValue::setNumber(context, number);
        return;
    }
    // A text that is a plain number, the usual one ("03", "12.50"), is
    // read without a QString; its value is the one the long way gives.
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT && JetValue::readPlainNumber(argv[0], &number)) {
        JetValue::setNumber(context, Number::of(number.toDouble()));
        return;
    }
    QString text = JetValue::text(argv[0]);
    text.remove(QLatin1Char(' ')).remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
    if (text.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)
        || text.startsWith(QLatin1String("&O"), Qt::CaseInsensitive)) {
        const int base = text.at(1).toUpper() == u'H' ? 16 : 8;
        const QLatin1String digits = base == 16 ? QLatin1String("0123456789abcdefABCDEF") : QLatin1String("01234567");
        qsizetype end = 2;
        while (end < text.size() && digits.contains(text.at(end)))
            ++end;
        sqlite3_result_int64(context, QStringView(text).mid(2, end - 2).toLongLong(nullptr, base));
        return;
    }
    qsizetype end = 0;
    auto digits = [&] {
        const qsizetype from = end;
        while (end < text.size() && text.at(end) >= u'0' && text.at(end) <= u'9')
            ++end;
        return end > from;
    };
    if (end < text.size() && (text.at(end) == u'-' || text.at(end) == u'+'))
        ++end;
    bool any = digits();
    if (end < text.size() && text.at(end) == u'.') {
        ++end;
        any = digits() || any;
    }
    if (any && end < text.size() && QStringLiteral("eEdD").contains(text.at(end))) {
        const qsizetype mark = end++;
        if (end < text.size() && (text.at(end) == u'-' || text.at(end) == u'+'))
            ++end;
        if (!digits())
            end = mark;
    }
    QString prefix = any ? text.left(end) : QString();
    prefix.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    JetValue::setNumber(context, Number::of(any ? prefix.toDouble() : 0));
}

void format(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (JetValue::isNull(argv[0])) {
        sqlite3_result_null(context);
        return;
    }
    const QString pattern = argc > 1 ? JetValue::text(argv[1]) : QString();
    JetValue::setText(context, vb::Format(JetValue::toVariant(argv[0]), pattern));
}

void cdate(sqlite3_context* context, int, sqlite3_value** argv)
{
    const vb::Date date = dateOf(argv[0]);
    const QString pattern = date.hasTime() ? QStringLiteral("yyyy-MM-dd hh:mm:ss") : QStringLiteral("yyyy-MM-dd");
    JetValue::setText(context, date.dateTime().toString(pattern));
}

template <int (vb::Date::*part)() const>
void datePart(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (JetValue::isNull(argv[0]))
        sqlite3_result_null(context);
    else
        sqlite3_result_int(context, (dateOf(argv[0]).*part)());
}

// ---------------------------------------------------------------- text

// Mid, Left, Right and Len count characters as the run time does (UTF-16
// units); a start below 1 or a negative length is an invalid call. The
// jet_*_number forms answer a part that is a number as that number, for a
// comparison with a bare number ("03" = 3) in one call.
template <bool asNumber>
void mid(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    if (JetValue::isNull(argv[0])) {
        sqlite3_result_null(context);
        return;
    }
    const qint32 start = wholeArgument(argv[1]);
    const qint32 count = argc > 2 ? wholeArgument(argv[2]) : -1;
    if (start < 1 || (argc > 2 && count < 0))
        vb::Raise(vb::ErrNo::InvalidProcedureCall);
    JetUtf8Text(argv[0]).setSlice(context, start - 1, count, asNumber);
}

// The length argument of Left and Right: a whole number, never negative.
qint32 lengthArgument(sqlite3_value* value)
{
    const qint32 count = wholeArgument(value);
    if (count < 0)
        vb::Raise(vb::ErrNo::InvalidProcedureCall);
    return count;
}

template <bool asNumber>
void left(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (JetValue::isNull(argv[0])) {
        sqlite3_result_null(context);
        return;
    }
    JetUtf8Text(argv[0]).setSlice(context, 0, lengthArgument(argv[1]), asNumber);
}

template <bool asNumber>
void right(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (JetValue::isNull(argv[0])) {
        sqlite3_result_null(context);
        return;
    }
    const qint32 count = lengthArgument(argv[1]);
    const JetUtf8Text text(argv[0]);
    text.setSlice(context, std::max<qint64>(0, text.length() - count), -1, asNumber);
}

void len(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (JetValue::isNull(argv[0]))
        sqlite3_result_null(context);
    else
        sqlite3_result_int64(context, JetUtf8Text(argv[0]).length());
}

// A Null or a text whose bytes come back the same through a QString
// (keepsUtf8Bytes): joined as bytes, it joins as the texts do.
bool joinsAsBytes(sqlite3_value* value, QByteArrayView* bytes)
{
    switch (sqlite3_value_type(value)) {
    case SQLITE_NULL:
        *bytes = {};
        return true;
    case SQLITE_TEXT:
        *bytes = QByteArrayView(reinterpret_cast<const char*>(sqlite3_value_text(value)), sqlite3_value_bytes(value));
        return keepsUtf8Bytes(*bytes);
    default:
        return false;
    }
}

void concat(sqlite3_context* context, int, sqlite3_value** argv)
{
    // Texts join as their bytes, without a QString on the way: a sort
    // by "val(NUMBER & '')" joins two for every row.
    QByteArrayView left;
    QByteArrayView right;
    if (joinsAsBytes(argv[0], &left) && joinsAsBytes(argv[1], &right)) {
        const qsizetype size = left.size() + right.size();
        if (size == 0) {
            sqlite3_result_text(context, "", 0, SQLITE_STATIC);
            return;
        }
        auto* joined = static_cast<char*>(sqlite3_malloc64(sqlite3_uint64(size) + 1));
        if (joined) {
            if (!left.isEmpty())
                std::memcpy(joined, left.data(), size_t(left.size()));
            if (!right.isEmpty())
                std::memcpy(joined + left.size(), right.data(), size_t(right.size()));
            joined[size] = '\0';
            sqlite3_result_text64(context, joined, sqlite3_uint64(size), sqlite3_free, SQLITE_UTF8);
            return;
        }
    }
    JetValue::setText(context, JetValue::text(argv[0]) + JetValue::text(argv[1]));
}

// ---------------------------------------------------------------- comparison and arithmetic

// A value compared with a number: a text that reads as a number becomes
// that number; any other text stays text, which SQLite, like the run time,
// puts after every number.
void cmpnum(sqlite3_context* context, int, sqlite3_value** argv)
{
    Number number;
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT && JetValue::readNumber(argv[0], &number) == Read::Number)
        JetValue::setNumber(context, number);
    else
        sqlite3_result_value(context, argv[0]);
}

void setSum(sqlite3_context* context, const Number& a, const Number& b, bool subtract)
{
    qint64 whole = 0;
    if (a.whole && b.whole
        && !(subtract ? __builtin_sub_overflow(a.integer, b.integer, &whole)
                      : __builtin_add_overflow(a.integer, b.integer, &whole))) {
        sqlite3_result_int64(context, whole);
        return;
    }
    const double x = subtract ? a.toDouble() - b.toDouble() : a.toDouble() + b.toDouble();
    sqlite3_result_double(context, x);
}

// "+": two texts join, anything else adds as numbers.
void add(sqlite3_context* context, int, sqlite3_value** argv)
{
    if (JetValue::isNull(argv[0]) || JetValue::isNull(argv[1])) {
        sqlite3_result_null(context);
        return;
    }
    if (sqlite3_value_type(argv[0]) == SQLITE_TEXT && sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
        concat(context, 2, argv);
        return;
    }
    Number a, b;
    if (operand(argv[0], &a) && operand(argv[1], &b))
        setSum(context, a, b, false);
    else
        sqlite3_result_null(context);
}

void subtract(sqlite3_context* context, int, sqlite3_value** argv)
{
    Number a, b;
    if (operand(argv[0], &a) && operand(argv[1], &b))
        setSum(context, a, b, true);
    else
        sqlite3_result_null(context);
}

void multiply(sqlite3_context* context, int, sqlite3_value** argv)
{
    Number a, b;
    if (!operand(argv[0], &a) || !operand(argv[1], &b)) {
        sqlite3_result_null(context);
        return;
    }
    qint64 whole = 0;
    if (a.whole && b.whole && !__builtin_mul_overflow(a.integer, b.integer, &whole))
        sqlite3_result_int64(context, whole);
    else
        sqlite3_result_double(context, a.toDouble() * b.toDouble());
}

void divide(sqlite3_context* context, int, sqlite3_value** argv)
{
    Number a, b;
    if (!operand(argv[0], &a) || !operand(argv[1], &b)) {
        sqlite3_result_null(context);
        return;
    }
    if (b.toDouble() == 0)
        vb::Raise(11);
    sqlite3_result_double(context, a.toDouble() / b.toDouble());
}

void negate(sqlite3_context* context, int, sqlite3_value** argv)
{
    Number a;
    if (!operand(argv[0], &a))
        sqlite3_result_null(context);
    else if (a.whole && a.integer != INT64_MIN)
        sqlite3_result_int64(context, -a.integer);
    else
        sqlite3_result_double(context, -a.toDouble());
}

// ---------------------------------------------------------------- storing

// The length in UTF-16 units of well-formed UTF-8, or -1 for anything
// else (an overlong form, a surrogate, a cut or stray byte).
qint64 utf16LengthOf(const unsigned char* text, int bytes)
{
    qint64 units = 0;
    for (int i = 0; i < bytes;) {
        const unsigned char b = text[i];
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            ++i;
            ++units;
            continue;
        }
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
            c = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            c = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            c = b & 0x07;
        } else {
            return -1;
        }
        if (i + extra >= bytes)
            return -1;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = text[i + k];
            if ((next & 0xC0) != 0x80)
                return -1;
            c = (c << 6) | (next & 0x3F);
        }
        const bool overlongOrSurrogate = extra == 2 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF));
        if (overlongOrSurrogate || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)))
            return -1;
        units += extra == 3 ? 2 : 1;
        i += extra + 1;
    }
    return units;
}

// jet_store(value, 'Table', 'Column'): the value as the column's type takes
// it. Texts read as numbers for a numeric column ("1,234.50", "10"), rounded
// as the type rounds; a blank text stores Null there; a text that is no
// number fails. A text longer than a text column's declared size fails.
void store(sqlite3_context* context, int, sqlite3_value** argv)
{
    const FieldInfo& column = static_cast<JetColumnTypes*>(sqlite3_user_data(context))->of(argv[1], argv[2]);
    const auto label = [argv] { return JetValue::text(argv[1]) + QLatin1Char('.') + JetValue::text(argv[2]); };
    if (JetValue::isNull(argv[0]) || column.type == 0 || column.isDate()) {
        sqlite3_result_value(context, argv[0]);
        return;
    }
    if (column.isText() && sqlite3_value_type(argv[0]) == SQLITE_TEXT) {
        // Well-formed text goes in as it is, measured without a copy; one
        // that begins with a byte order mark takes the long way, which
        // drops the mark.
        const auto* bytes = sqlite3_value_text(argv[0]);
        const int size = sqlite3_value_bytes(argv[0]);
        const bool byteOrderMark = size >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF;
        const qint64 units = byteOrderMark ? -1 : utf16LengthOf(bytes, size);
        if (units >= 0 && (column.type == adLongVarWChar || units <= column.definedSize)) {
            sqlite3_result_value(context, argv[0]);
            return;
        }
    }
    if (column.isText()) {
        const QString text = JetValue::text(argv[0]);
        if (column.type != adLongVarWChar && text.size() > column.definedSize) {
            failWith(context, QStringLiteral("The field %1 is too small to accept the amount of data you "
                                             "attempted to add: %2 characters, at most %3.")
                                  .arg(label())
                                  .arg(text.size())
                                  .arg(column.definedSize));
            return;
        }
        JetValue::setText(context, text);
        return;
    }
    Number number;
    switch (JetValue::readNumber(argv[0], &number)) {
    case Read::Null:
    case Read::Blank:
        sqlite3_result_null(context);
        return;
    case Read::NotNumber:
        failWith(context, QStringLiteral("Data type mismatch in criteria expression: %1 cannot be stored in the "
                                         "number column %2.")
                              .arg(JetValue::describe(argv[0]), label()));
        return;
    case Read::Number:
        break;
    }
    const double x = number.toDouble();
    switch (column.type) {
    case adSmallInt:
        sqlite3_result_int(context, number.whole && number.integer >= -32768 && number.integer <= 32767
                                        ? int(number.integer)
                                        : vb::CInt(x));
        return;
    case adInteger:
        sqlite3_result_int64(context, number.whole && number.integer >= INT32_MIN && number.integer <= INT32_MAX
                                          ? number.integer
                                          : vb::CLng(x));
        return;
    case adBoolean:
        sqlite3_result_int(context, x != 0 ? -1 : 0);
        return;
    case adCurrency: {
        if (number.whole) {
            sqlite3_result_int64(context, number.integer);
            return;
        }
        const vb::Currency money = vb::Currency::fromDouble(x);
        if (money.scaled() % vb::Currency::Scale == 0)
            sqlite3_result_int64(context, money.scaled() / vb::Currency::Scale);
        else
            sqlite3_result_double(context, money.toDouble());
        return;
    }
    default:
        JetValue::setNumber(context, number);
        return;
    }
}

void failNow(sqlite3_context* context, int, sqlite3_value** argv)
{
    failWith(context, JetValue::text(argv[0]));
}

// ---------------------------------------------------------------- aggregates

// Sum: numbers and number texts ("1,234.50"); Null and blank texts are
// left out; a text that is no number fails. Money adds up exactly to four
// decimals.
struct SumState {
    bool any;
    bool fraction;
    bool inexact;
    bool overflow;
    qint64 whole;
    qint64 scaled;
    double real;
};

void sumStep(sqlite3_context* context, int, sqlite3_value** argv)
{
    auto* state = static_cast<SumState*>(sqlite3_aggregate_context(context, sizeof(SumState)));
    if (!state)
        return;
    Number number;
    switch (JetValue::readNumber(argv[0], &number)) {
    case Read::Null:
    case Read::Blank:
        return;
    case Read::NotNumber:
        failWith(context, messageOf(vb::ErrNo::TypeMismatch) + QStringLiteral(" (Sum of %1)")
                              .arg(JetValue::describe(argv[0])));
        return;
    case Read::Number:
        break;
    }
    state->any = true;
    const double x = number.toDouble();
    state->real += x;
    if (number.whole) {
        state->overflow = state->overflow || __builtin_add_overflow(state->whole, number.integer, &state->whole);
    } else {
        state->fraction = true;
    }
    const double scaled = x * vb::Currency::Scale;
    const double rounded = std::nearbyint(scaled);
    state->inexact = state->inexact || std::fabs(scaled - rounded) > 1e-3 || std::fabs(rounded) > 9e17
        || __builtin_add_overflow(state->scaled, qint64(rounded), &state->scaled);
}

void sumFinal(sqlite3_context* context)
{
    auto* state = static_cast<SumState*>(sqlite3_aggregate_context(context, 0));
    if (!state || !state->any)
        sqlite3_result_null(context);
    else if (!state->fraction && !state->overflow)
        sqlite3_result_int64(context, state->whole);
    else if (!state->inexact)
        sqlite3_result_double(context, double(state->scaled) / vb::Currency::Scale);
    else
        sqlite3_result_double(context, state->real);
}

// The value of a scalar subquery, which must find one row at most.
struct SingleState {
    int rows;
    sqlite3_value* value;
};

void singleStep(sqlite3_context* context, int, sqlite3_value** argv)
{
    auto* state = static_cast<SingleState*>(sqlite3_aggregate_context(context, sizeof(SingleState)));
    if (!state)
        return;
    if (++state->rows > 1) {
        failWith(context, QStringLiteral("At most one record can be returned by this subquery."));
        return;
    }
    state->value = sqlite3_value_dup(argv[0]);
}

void singleFinal(sqlite3_context* context)
{
    auto* state = static_cast<SingleState*>(sqlite3_aggregate_context(context, 0));
    if (state && state->value) {
        sqlite3_result_value(context, state->value);
        sqlite3_value_free(state->value);
        state->value = nullptr;
    } else {
        sqlite3_result_null(context);
    }
}

// ---------------------------------------------------------------- registration

using Body = void (*)(sqlite3_context*, int, sqlite3_value**);

struct Scalar {
    const char* name;
    const char* jetName;  // for messages
    int args;
    Body body;
};

const Scalar scalars[] = {
    {"jet_clng", "CLng", 1, clng},
    {"jet_cint", "CInt", 1, cint},
    {"jet_int", "Int", 1, intPart},
    {"jet_val", "Val", 1, val},
    {"jet_format", "Format", 1, format},
    {"jet_format", "Format", 2, format},
    {"jet_cdate", "CDate", 1, cdate},
    {"jet_day", "Day", 1, datePart<&vb::Date::day>},
    {"jet_month", "Month", 1, datePart<&vb::Date::month>},
    {"jet_mid", "Mid", 2, mid<false>},
    {"jet_mid", "Mid", 3, mid<false>},
    {"jet_left", "Left", 2, left<false>},
    {"jet_right", "Right", 2, right<false>},
    {"jet_mid_number", "Mid", 2, mid<true>},
    {"jet_mid_number", "Mid", 3, mid<true>},
    {"jet_left_number", "Left", 2, left<true>},
    {"jet_right_number", "Right", 2, right<true>},
    {"jet_len", "Len", 1, len},
    {"jet_concat", "&", 2, concat},
    {"jet_cmpnum", "=", 1, cmpnum},
    {"jet_add", "+", 2, add},
    {"jet_sub", "-", 2, subtract},
    {"jet_mul", "*", 2, multiply},
    {"jet_div", "/", 2, divide},
    {"jet_neg", "-", 1, negate},
    {"jet_fail", "fail", 1, failNow},
};

// Fails the statement with the old engine's message for `error` and the
// call that met it.
void failFrom(sqlite3_context* context, const vb::Error& error, const char* jetName, int argc, sqlite3_value** argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << JetValue::describe(argv[i]);
    failWith(context, QStringLiteral("%1 (%2(%3))")
                          .arg(messageOf(error.number()), QLatin1String(jetName), args.join(QLatin1String(", "))));
}

// Runs a function body; a run-time error it raises fails the statement
// with the old engine's message and the call that failed.
void guardedScalar(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    const auto* scalar = static_cast<const Scalar*>(sqlite3_user_data(context));
    try {
        scalar->body(context, argc, argv);
    } catch (const vb::Error& error) {
        failFrom(context, error, scalar->jetName, argc, argv);
    }
}

// jet_store, whose user data is the connection's column types.
void guardedStore(sqlite3_context* context, int argc, sqlite3_value** argv)
{
    try {
        store(context, argc, argv);
    } catch (const vb::Error& error) {
        failFrom(context, error, "store", argc, argv);
    }
}

}  // namespace

void JetFunctions::registerOn(sqlite3* db)
{
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    for (const Scalar& scalar : scalars) {
        sqlite3_create_function_v2(db, scalar.name, scalar.args, flags, const_cast<Scalar*>(&scalar), guardedScalar,
                                   nullptr, nullptr, nullptr);
    }
    JetColumnTypes* types = JetColumnTypes::create(db);
    if (sqlite3_create_function_v2(db, "jet_store", 3, flags, types, guardedStore, nullptr, nullptr,
                                   &JetColumnTypes::destroyOnClose)
        == SQLITE_OK)
        types->watch();
    sqlite3_create_function_v2(db, "jet_sum", 1, flags, nullptr, nullptr, sumStep, sumFinal, nullptr);
    sqlite3_create_function_v2(db, "jet_single", 1, flags, nullptr, nullptr, singleStep, singleFinal, nullptr);
}

}  // namespace ado
