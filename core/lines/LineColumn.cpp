#include "core/lines/LineColumn.h"

#include "core/lines/LineValue.h"
#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "platform/vb/Format.h"

#include <QStringList>

namespace {

// Years up to this one are Christian, later ones Buddhist; a Buddhist year
// is the Christian one plus the offset.
constexpr int kLineLastChristianYear = 2500;
constexpr int kLineBuddhistOffset = 543;

// A number of one to `most` digits, nothing else.
std::optional<int> digitsOf(const QString& text, int most)
{
    if (text.isEmpty() || text.size() > most)
        return std::nullopt;
    int value = 0;
    for (const QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

// The amount of a text that is exactly what Money::format writes for it
// ("#,##0.00": a "-" only before a non-zero amount, no leading zero, every
// group of three after a comma, two decimals); nothing for any other text,
// which goes the long way through the parser. Whole parts of more than 14
// digits take the long way too, so that the sum below cannot overflow.
std::optional<Money> lineShownSatangAmountOf(const QString& text)
{
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    const bool negative = p < end && p->unicode() == '-';
    if (negative)
        ++p;
    const auto digit = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9' ? int(c.unicode() - '0') : -1; };
    qint64 cents = 0;
    int wholeDigits = 0;
    int inGroup = 0;
    for (; p < end && p->unicode() != '.'; ++p) {
        if (p->unicode() == ',') {
            // A comma closes a first group of one to three digits, or a full one.
            if (inGroup == 0 || (wholeDigits > inGroup && inGroup != 3))
                return std::nullopt;
            inGroup = 0;
            continue;
        }
        const int d = digit(*p);
        if (d < 0 || inGroup == 3 || ++wholeDigits > 14 || (wholeDigits == 2 && cents == 0))
            return std::nullopt;
        ++inGroup;
        cents = cents * 10 + d;
    }
    // The last group is full unless it is the only one.
    if (inGroup == 0 || (wholeDigits > inGroup && inGroup != 3))
        return std::nullopt;
    if (end - p != 3)
        return std::nullopt;
    const int tenths = digit(p[1]);
    const int hundredths = digit(p[2]);
    if (tenths < 0 || hundredths < 0)
        return std::nullopt;
    cents = cents * 100 + tenths * 10 + hundredths;
    if (negative && cents == 0)
        return std::nullopt;
    return Money::fromScaled((negative ? -cents : cents) * (Money::Scale / 100));
}

}  // namespace

std::optional<Money> lineAmountOf(const QString& text)
{
    return Money::tryParse(text);
}

Money lineShownAmount(const Money& amount, LineAmountForm form)
{
    return amount.rounded(form == LineAmountForm::WholeBaht ? 0 : 2, Money::Rounding::HalfAwayFromZero);
}

QString lineAmountText(const Money& amount, LineAmountForm form)
{
    if (form == LineAmountForm::WholeBaht)
        return vb::Format(amount.toCurrency(), QStringLiteral("#,##0"));
    return amount.format();
}

std::optional<int> lineCodeOf(const LineColumn& column, const QString& text)
{
    for (const LineListEntry& entry : column.entries) {
        if (entry.text == text)
            return entry.code;
    }
    bool ok = false;
    const int code = text.toInt(&ok);
    if (ok && QString::number(code) == text)
        return code;
    return std::nullopt;
}

std::optional<QDate> lineDateOf(const QString& text)
{
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 3)
        return std::nullopt;
    const std::optional<int> day = digitsOf(parts[0], 2);
    const std::optional<int> month = digitsOf(parts[1], 2);
    std::optional<int> year;
    if (parts[2].size() == 2) {
        // Two digits: a Buddhist year of the 26th century ("67": 2567).
        if (const std::optional<int> yy = digitsOf(parts[2], 2))
            year = 2500 + *yy - kLineBuddhistOffset;
    } else if (const std::optional<int> yyyy = digitsOf(parts[2], 4); yyyy && parts[2].size() == 4) {
        year = *yyyy <= kLineLastChristianYear ? *yyyy : *yyyy - kLineBuddhistOffset;
    }
    if (!day || !month || !year)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString lineCellText(const LineColumn& column, const LineValue& value)
{
    if (const std::optional<Money> amount = value.amount()) {
        if (const QString* kept = value.keptAmountText())
            return *kept;
        return lineAmountText(*amount, value.amountForm());
    }
    if (const std::optional<int> code = value.code()) {
        for (const LineListEntry& entry : column.entries) {
            if (entry.code == *code)
                return entry.text;
        }
        return QString::number(*code);
    }
    if (const std::optional<QDate> date = value.date()) {
        QString stored = date->toString(QStringLiteral("dd/MM/")) + QString::number(date->year() + kLineBuddhistOffset);
        return FormatDateText(stored, column.dateMode);
    }
    return value.text();
}

LineValue lineCellValue(const LineColumn& column, const QString& text)
{
    if (text.isEmpty())
        return LineValue();
    switch (column.format) {
    case LineFormat::Text:
        return LineValue(text);
    case LineFormat::Amount:
        // A text as the cell would show its amount is kept to be shown.
        if (const std::optional<Money> amount = lineShownSatangAmountOf(text))
            return LineValue::readAmount(*amount, text);
        if (const std::optional<Money> amount = lineAmountOf(text))
            return LineValue(lineShownAmount(*amount));
        break;
    case LineFormat::Code:
        if (const std::optional<int> code = lineCodeOf(column, text))
            return LineValue(LineCode{*code});
        break;
    case LineFormat::Date:
        // Only a date that shows again exactly as it was read: any other
        // text is kept as read, so that it is written back unchanged.
        if (const std::optional<QDate> date = lineDateOf(text)) {
            LineValue value(*date);
            if (lineCellText(column, value) == text)
                return value;
        }
        break;
    }
    return LineValue::unreadable(text);
}
