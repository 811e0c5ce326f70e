/*
 * Builds cell values: the constructor or factory used fixes which alternative the variant holds,
 * and so which accessor answers.
 */
#include "core/lines/LineValue.h"

#include <utility>

LineValue::LineValue(QString text) : m_value(std::move(text)) {}

LineValue::LineValue(const Money& amount, LineAmountForm form) : m_value(Amount{amount, form}) {}

LineValue LineValue::readAmount(const Money& amount, QString shown)
{
    LineValue value;
    value.m_value = Amount{amount, LineAmountForm::Satang, std::move(shown)};
    return value;
}

LineValue::LineValue(LineCode code) : m_value(code) {}

LineValue::LineValue(const QDate& date)
{
    // An invalid date leaves the value empty, so a cell never holds one.
    if (date.isValid())
        m_value = date;
}

LineValue LineValue::unreadable(QString text)
{
    LineValue value;
    value.m_value = Unreadable{std::move(text)};
    return value;
}
