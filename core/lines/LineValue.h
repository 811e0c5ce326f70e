#pragma once

#include "core/values/Money.h"

#include <QDate>
#include <QString>

#include <optional>
#include <variant>

// A code that a List column's entry carries (an income type, a condition):
// the line holds the code, the view shows the entry's text for it.
struct LineCode {
    int value = 0;
    friend bool operator==(const LineCode&, const LineCode&) = default;
};

// How a cell shows an amount: to the satang ("#,##0.00"), the default, or
// in whole baht ("#,##0"), as the code that makes the line chooses (an
// amount computed in whole baht, say, beside others read to the satang).
enum class LineAmountForm {
    Satang,
    WholeBaht,
};

// What a line holds in one cell: nothing, a text, an amount (with the form
// it shows in), a code or a date. A text read from storage for an amount,
// code or date column that reads as none of them is held as it was read
// (`unreadable`): the view shows it and the save writes it back unchanged,
// and a total over it is refused, never counted as nought.
class LineValue {
public:
    LineValue() = default;
    LineValue(QString text);
    LineValue(const char16_t* text) : LineValue(QString::fromUtf16(text)) {}
    LineValue(const Money& amount, LineAmountForm form = LineAmountForm::Satang);
    // An amount to the satang read from `shown`, a text that is exactly
    // what its cell shows for it ("#,##0.00"): the cell shows the text
    // kept, without writing the amount again. The kept text is no part of
    // the value: two amounts are equal by amount and form alone.
    static LineValue readAmount(const Money& amount, QString shown);
    LineValue(LineCode code);
    LineValue(const QDate& date);
    static LineValue unreadable(QString text);

    // Empty: nothing, or an empty text.
    bool isEmpty() const;
    bool isText() const;
    bool isAmount() const;
    bool isCode() const;
    bool isDate() const;
    bool isUnreadable() const;

    // The held text (a text or an unreadable one); empty otherwise.
    QString text() const;
    std::optional<Money> amount() const;
    // The text an amount read by readAmount keeps (what its cell shows);
    // null for any other value.
    const QString* keptAmountText() const;
    // The form an amount shows in; Satang for any other value.
    LineAmountForm amountForm() const;
    std::optional<int> code() const;
    std::optional<QDate> date() const;
    // The amount or code held, in place; null for any other value. For the
    // loops over every line (totals), which read no copy on the way.
    const Money* heldAmount() const;
    const int* heldCode() const;

    friend bool operator==(const LineValue&, const LineValue&) = default;

private:
    struct Amount {
        Money amount;
        LineAmountForm form = LineAmountForm::Satang;
        // lineAmountText(amount, form) when it was read so; empty otherwise.
        QString shown = {};
        friend bool operator==(const Amount& a, const Amount& b) { return a.amount == b.amount && a.form == b.form; }
    };
    struct Unreadable {
        QString text;
        friend bool operator==(const Unreadable&, const Unreadable&) = default;
    };
    std::variant<std::monostate, QString, Amount, LineCode, QDate, Unreadable> m_value;
};

// The accessors are read for every cell a grid shows or a total adds up:
// defined here, so that the compiler sees through them.
inline bool LineValue::isEmpty() const
{
    if (std::holds_alternative<std::monostate>(m_value))
        return true;
    const QString* text = std::get_if<QString>(&m_value);
    return text && text->isEmpty();
}

inline bool LineValue::isText() const { return std::holds_alternative<QString>(m_value); }
inline bool LineValue::isAmount() const { return std::holds_alternative<Amount>(m_value); }
inline bool LineValue::isCode() const { return std::holds_alternative<LineCode>(m_value); }
inline bool LineValue::isDate() const { return std::holds_alternative<QDate>(m_value); }
inline bool LineValue::isUnreadable() const { return std::holds_alternative<Unreadable>(m_value); }

inline QString LineValue::text() const
{
    if (const QString* text = std::get_if<QString>(&m_value))
        return *text;
    if (const Unreadable* kept = std::get_if<Unreadable>(&m_value))
        return kept->text;
    return QString();
}

inline std::optional<Money> LineValue::amount() const
{
    if (const Amount* held = std::get_if<Amount>(&m_value))
        return held->amount;
    return std::nullopt;
}

inline const QString* LineValue::keptAmountText() const
{
    const Amount* held = std::get_if<Amount>(&m_value);
    return held && !held->shown.isNull() ? &held->shown : nullptr;
}

inline LineAmountForm LineValue::amountForm() const
{
    if (const Amount* held = std::get_if<Amount>(&m_value))
        return held->form;
    return LineAmountForm::Satang;
}

inline std::optional<int> LineValue::code() const
{
    if (const LineCode* code = std::get_if<LineCode>(&m_value))
        return code->value;
    return std::nullopt;
}

inline const Money* LineValue::heldAmount() const
{
    const Amount* held = std::get_if<Amount>(&m_value);
    return held ? &held->amount : nullptr;
}

inline const int* LineValue::heldCode() const
{
    const LineCode* code = std::get_if<LineCode>(&m_value);
    return code ? &code->value : nullptr;
}

inline std::optional<QDate> LineValue::date() const
{
    if (const QDate* date = std::get_if<QDate>(&m_value))
        return *date;
    return std::nullopt;
}
