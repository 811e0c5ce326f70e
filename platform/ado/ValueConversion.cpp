/*
 * Converts values both ways between the kinds the database stores (null, integer, real, text) and
 * the typed variants the program works with. Reading goes through toVariant, which picks a
 * conversion by field type and falls back to the stored kind when the value does not fit. Writing
 * goes through toStored, which coerces by field type and turns conversion errors into ones that
 * name the field; toBound maps a value by its own type alone. Both directions share the date text
 * format and the Currency rounding, so a change to one side has to be matched on the other.
 * Nothing here keeps state between calls.
 */
#include "platform/ado/ValueConversion.h"

#include "platform/ado/ProviderError.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/StorableText.h"
#include "platform/vb/Strings.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace ado {

namespace {

QString unstorableMessage(const QString& column)
{
    // With no column name the prefix is dropped too, so the message never shows a label with
    // nothing after it.
    return vb::UnstorableTextMessage(column.isEmpty() ? QString() : QStringLiteral("คอลัมน์ ") + column);
}

vb::Variant natural(const SqlValue& value)
{
    switch (value.kind()) {
    case SqlValue::Kind::Null: return vb::Null;
    case SqlValue::Kind::Integer: return wholeVariant(value.integer());
    case SqlValue::Kind::Real: return vb::Variant(value.real());
    case SqlValue::Kind::Text: return vb::Variant(value.text());
    }
    return vb::Null;
}

// An amount as Currency. Amounts are mostly at four decimals already; the
// exact (and slow) decimal rounding is only needed near a half of the last
// place. Raises 6 beyond Currency's range.
vb::Currency currencyOf(double amount)
{
    const double scaled = amount * vb::Currency::Scale;
    // The bound keeps the cast to qint64 below in range. NaN fails the comparison as well, so it
    // goes to fromDouble along with the huge amounts.
    if (std::fabs(scaled) < 9e17) {
        const double whole = std::nearbyint(scaled);
        // The distance from a tie decides the path: 1.23456 scales to 12345.6, is 0.4 from 12346
        // and takes the fast path; 1.23455 scales to about 12345.5, where binary error could tip
        // the rounding, and goes to fromDouble.
        if (std::fabs(std::fabs(scaled - whole) - 0.5) > 1e-6)
            return vb::Currency::fromScaled(qint64(whole));
    }
    return vb::Currency::fromDouble(amount);
}

[[noreturn]] void refuse(const FieldInfo& field, const vb::Variant& value, const vb::Error& why)
{
    const QString shown = value.isString() ? QLatin1Char('"') + value.string() + QLatin1Char('"')
                                           : vb::TextOf(value);
    switch (why.number()) {
    case vb::ErrNo::Overflow: raiseFieldRefusal({FieldRefusalKind::OutOfRange, field.name, shown});
    case vb::ErrNo::TypeMismatch:
        raiseFieldRefusal({field.isDate() ? FieldRefusalKind::NotDate : FieldRefusalKind::NotNumber, field.name, shown});
    default:
        // Both texts go in through a single arg call, so a "%2" inside the shown value is not
        // mistaken for a placeholder.
        raiseAdo(AdoErr::FieldValue,
                 QStringLiteral("The field %2 cannot take the value %1: ").arg(shown, field.name) + why.description());
    }
}

SqlValue storedAmount(vb::Currency amount)
{
    // Whole amounts are stored as integers and the rest as reals: 12.00 is stored as 12, 12.50 as
    // 12.5. toVariant therefore has to accept both kinds for a Currency field.
    if (amount.scaled() % vb::Currency::Scale == 0)
        return SqlValue::integer(amount.scaled() / vb::Currency::Scale);
    return SqlValue::real(amount.toDouble());
}

}  // namespace

QString dateText(const vb::Date& date)
{
    if (!date.hasTime())
        return date.date().toString(QStringLiteral("yyyy-MM-dd"));
    // storedDate parses exactly these two layouts, so they have to change together.
    return date.dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

std::optional<vb::Date> storedDate(const SqlValue& value)
{
    if (value.isNumber())
        return vb::Date::fromSerial(value.number());
    if (value.kind() != SqlValue::Kind::Text)
        return std::nullopt;
    const QString& text = value.text();
    // The length test comes first because the two index accesses rely on it.
    if (text.size() >= 10 && text[4] == QLatin1Char('-') && text[7] == QLatin1Char('-')) {
        const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
        if (day.isValid()) {
            if (text.size() == 10)
                return vb::Date::fromDate(day);
            // Reading starts at index 11, so whatever separates date and time at index 10 is
            // accepted, and anything after the seconds is ignored. "2024-03-05 14:30" fails here
            // and is read by the shorter pattern.
            QTime time = QTime::fromString(text.mid(11, 8), QStringLiteral("HH:mm:ss"));
            if (!time.isValid())
                time = QTime::fromString(text.mid(11, 5), QStringLiteral("HH:mm"));
            if (time.isValid())
                return vb::Date::fromDateTime(QDateTime(day, time));
        }
    }
    // Also reached by text shaped like an ISO date whose day or time turned out invalid.
    return vb::parseDate(text);
}

vb::Variant wholeVariant(qint64 value)
{
    if (value >= std::numeric_limits<qint32>::min() && value <= std::numeric_limits<qint32>::max())
        return vb::Variant(qint32(value));
    // 3000000000 becomes a Double. Doubles hold whole numbers exactly only up to 2^53, so larger
    // ones may be rounded.
    return vb::Variant(double(value));
}

vb::Variant amountVariant(double amount)
{
    try {
        return vb::Variant(currencyOf(amount));
    } catch (const vb::Error&) {
        return vb::Variant(amount);  // beyond Currency's range: keep the number
    }
}

// This list must match the cases of toVariant: a type converted there but reported true here would
// reach readers that skip toVariant unconverted.
bool keepsStoredKind(int type)
{
    // The types toVariant converts; every other one reads as stored.
    switch (type) {
    case adSmallInt:
    case adSingle:
    case adDouble:
    case adCurrency:
    case adBoolean:
    case adDate:
    case adDBTimeStamp: return false;
    default: return true;
    }
}

vb::Variant toVariant(const SqlValue& value, int type)
{
    if (value.isNull())
        return vb::Null;
    switch (type) {
    case adSmallInt:
        // A stored 40000 does not fit, so it leaves the switch and comes back from natural as a
        // Long.
        if (value.kind() == SqlValue::Kind::Integer && value.integer() >= -32768
            && value.integer() <= 32767)
            return vb::Variant(qint16(value.integer()));
        break;
    case adSingle:
        if (value.isNumber())
            return vb::Variant(float(value.number()));
        break;
    case adDouble:
        if (value.isNumber())
            return vb::Variant(value.number());
        break;
    case adCurrency:
        // A whole amount is scaled in integer arithmetic, with no detour through double.
        if (value.kind() == SqlValue::Kind::Integer
            && std::llabs(value.integer()) < std::numeric_limits<qint64>::max() / vb::Currency::Scale)
            return vb::Variant(vb::Currency::fromScaled(value.integer() * vb::Currency::Scale));
        if (value.isNumber())
            return amountVariant(value.number());
        break;
    case adBoolean:
        if (value.isNumber())
            return vb::Variant(value.number() != 0);
        break;
    case adDate:
    case adDBTimeStamp:
        // Text that cannot be read as a date is returned as the text itself, not as an error.
        if (const auto d = storedDate(value))
            return vb::Variant(*d);
        break;
    default:
        break;
    }
    return natural(value);
}

void requireStorable(const SqlValue& value, const QString& column)
{
    if (value.kind() == SqlValue::Kind::Text && vb::HoldsUnstorableCharacter(value.text()))
        raiseAdo(AdoErr::FieldValue, unstorableMessage(column));
}

// A declared size of zero or less means no limit. The refusal carries both lengths and leaves the
// shown value empty.
void requireTextFits(QStringView text, const FieldInfo& field)
{
    // Counted in UTF-16 units, as vb::Len counts.
    if (field.type != adLongVarWChar && field.definedSize > 0 && text.size() > field.definedSize)
        raiseFieldRefusal({FieldRefusalKind::TooLong, field.name, QString(), int(text.size()),
                           int(field.definedSize)});
}

SqlValue toStored(const vb::Variant& value, const FieldInfo& field)
{
    // Tested before the switch, so no conversion below sees Null or Empty.
    if (value.isNull() || value.isEmpty())
        return SqlValue();
    try {
        switch (field.type) {
        case adVarWChar:
        case adVarChar:
        case adChar:
        case adLongVarWChar: {
            QString text = vb::CStr(value);
            if (vb::HoldsUnstorableCharacter(text))
                raiseAdo(AdoErr::FieldValue, unstorableMessage(field.name));
            requireTextFits(text, field);
            return SqlValue::text(std::move(text));
        }
        case adSmallInt: return SqlValue::integer(vb::CInt(value));
        case adInteger:
            // A value that is already a Long skips the general conversion.
            if (const qint32* whole = std::get_if<qint32>(&value.storage()))
                return SqlValue::integer(*whole);
            return SqlValue::integer(vb::CLng(value));
        case adBigInt: {
            const double x = std::nearbyint(vb::CDbl(value));
            // Written as a negated "less than" so that NaN is refused too. The limit lies just
            // under 2^63, which keeps the cast in range.
            if (!(std::fabs(x) < 9.2e18))
                vb::Raise(vb::ErrNo::Overflow);
            return SqlValue::integer(qint64(x));
        }
        case adCurrency:
            // Doubles take currencyOf's faster rounding; its overflow error is caught below and
            // reported with the field's name.
            if (std::holds_alternative<double>(value.storage()))
                return storedAmount(currencyOf(value.number()));
            return storedAmount(vb::CCur(value));
        case adDouble: return SqlValue::real(vb::CDbl(value));
        case adSingle: return SqlValue::real(double(vb::CSng(value)));
        case adBoolean: return SqlValue::integer(vb::CBool(value) ? -1 : 0);
        case adDate:
        case adDBTimeStamp: return SqlValue::text(dateText(vb::CDate(value)));
        default: return toBound(value);
        }
    } catch (const vb::Error& e) {
        // Refusals raised inside the try already name the field, so they pass unchanged; only
        // plain conversion errors are reworded.
        if (e.number() == AdoErr::FieldValue)
            throw;
        refuse(field, value, e);
    }
}

SqlValue toBound(const vb::Variant& value)
{
    return std::visit(
        [](const auto& x) -> SqlValue {
            using T = std::decay_t<decltype(x)>;
            // Empty and Null both bind as SQL Null. The final branch takes what no earlier one
            // matched and stores truth as -1, as toStored does.
            if constexpr (std::is_same_v<T, std::monostate> || std::is_same_v<T, vb::NullValue>)
                return SqlValue();
            else if constexpr (std::is_same_v<T, qint16> || std::is_same_v<T, qint32>)
                return SqlValue::integer(x);
            else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>)
                return SqlValue::real(double(x));
            else if constexpr (std::is_same_v<T, vb::Currency>)
                return storedAmount(x);
            else if constexpr (std::is_same_v<T, vb::Date>)
                return SqlValue::text(dateText(x));
            else if constexpr (std::is_same_v<T, QString>)
                return SqlValue::text(x);
            else
                return SqlValue::integer(x ? -1 : 0);
        },
        value.storage());
}

}  // namespace ado
