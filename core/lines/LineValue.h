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
    // The form an amount shows in; Satang for any other value.
    LineAmountForm amountForm() const;
    std::optional<int> code() const;
    std::optional<QDate> date() const;

    friend bool operator==(const LineValue&, const LineValue&) = default;

private:
    struct Amount {
        Money amount;
        LineAmountForm form = LineAmountForm::Satang;
        friend bool operator==(const Amount&, const Amount&) = default;
    };
    struct Unreadable {
        QString text;
        friend bool operator==(const Unreadable&, const Unreadable&) = default;
    };
    std::variant<std::monostate, QString, Amount, LineCode, QDate, Unreadable> m_value;
};
