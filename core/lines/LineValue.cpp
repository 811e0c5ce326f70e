#include "core/lines/LineValue.h"

#include <utility>

LineValue::LineValue(QString text) : m_value(std::move(text)) {}

LineValue::LineValue(const Money& amount, LineAmountForm form) : m_value(Amount{amount, form}) {}

LineValue::LineValue(LineCode code) : m_value(code) {}

LineValue::LineValue(const QDate& date)
{
    if (date.isValid())
        m_value = date;
}

LineValue LineValue::unreadable(QString text)
{
    LineValue value;
    value.m_value = Unreadable{std::move(text)};
    return value;
}

bool LineValue::isEmpty() const
{
    if (std::holds_alternative<std::monostate>(m_value))
        return true;
    const QString* text = std::get_if<QString>(&m_value);
    return text && text->isEmpty();
}

bool LineValue::isText() const
{
    return std::holds_alternative<QString>(m_value);
}

bool LineValue::isAmount() const
{
    return std::holds_alternative<Amount>(m_value);
}

bool LineValue::isCode() const
{
    return std::holds_alternative<LineCode>(m_value);
}

bool LineValue::isDate() const
{
    return std::holds_alternative<QDate>(m_value);
}

bool LineValue::isUnreadable() const
{
    return std::holds_alternative<Unreadable>(m_value);
}

QString LineValue::text() const
{
    if (const QString* text = std::get_if<QString>(&m_value))
        return *text;
    if (const Unreadable* kept = std::get_if<Unreadable>(&m_value))
        return kept->text;
    return QString();
}

std::optional<Money> LineValue::amount() const
{
    if (const Amount* held = std::get_if<Amount>(&m_value))
        return held->amount;
    return std::nullopt;
}

LineAmountForm LineValue::amountForm() const
{
    if (const Amount* held = std::get_if<Amount>(&m_value))
        return held->form;
    return LineAmountForm::Satang;
}

std::optional<int> LineValue::code() const
{
    if (const LineCode* code = std::get_if<LineCode>(&m_value))
        return code->value;
    return std::nullopt;
}

std::optional<QDate> LineValue::date() const
{
    if (const QDate* date = std::get_if<QDate>(&m_value))
        return *date;
    return std::nullopt;
}
