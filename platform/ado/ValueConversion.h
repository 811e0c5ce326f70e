#pragma once

#include "platform/ado/FieldInfo.h"
#include "platform/ado/SqlValue.h"
#include "platform/vb/Variant.h"

#include <optional>

namespace ado {

// The field's value as the windows see it: a stored value turned into the
// kind of the field's type (Currency for 6, Date for 7 and 135, Boolean for
// 11, ...). A stored value that does not fit the type keeps its own kind.
vb::Variant toVariant(const SqlValue& value, int type);
// True when toVariant gives every stored value of that type its own kind
// (text as text, a whole number as wholeVariant, a real as a double), so
// that a reader may skip it.
bool keepsStoredKind(int type);
// A stored whole number as its own kind: Long where it fits, else Double.
vb::Variant wholeVariant(qint64 value);
// A stored number of an amount field (6) as toVariant gives it: Currency,
// or the number itself beyond Currency's range.
vb::Variant amountVariant(double amount);

// What assigning `value` to the field stores. A formatted number ("1,234.50")
// into a numeric field is stored as that number; text that is no number, a
// number out of the field's range, text longer than the field's size and
// text holding U+0000 raise a vb::Error naming the field. Null and Empty store Null.
SqlValue toStored(const vb::Variant& value, const FieldInfo& field);

// Refuses (FieldValue) a text longer than the declared size of the text
// field, as toStored refuses it.
void requireTextFits(QStringView text, const FieldInfo& field);

// Refuses (FieldValue) a text holding U+0000, which neither engine can
// store whole; `column` names the column in the message when it is known.
void requireStorable(const SqlValue& value, const QString& column = {});

// A value bound to a "?" placeholder as it stands: numbers as numbers,
// Currency as its amount, dates as date text, Boolean as -1/0.
SqlValue toBound(const vb::Variant& value);

// Dates and date-times are stored as ISO text: "yyyy-mm-dd" for a date
// alone, "yyyy-mm-dd hh:mm:ss" with a time, so that they sort and compare
// in order inside SQL.
QString dateText(const vb::Date& date);
// A stored date: ISO text, day-first text, or a day serial number.
std::optional<vb::Date> storedDate(const SqlValue& value);

}  // namespace ado
