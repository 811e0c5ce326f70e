#include "withholding/returns/LineEntryValues.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Variant.h"

#include <optional>
#include <variant>

namespace lineentry {

QString CellText(const vb::Variant& value)
{
    return value.isNull() ? QString() : vb::TextOf(value);
}

std::optional<Money> AmountOf(const vb::Variant& value)
{
    if (value.isNull())
        return std::nullopt;
    if (value.type() == vb::VarType::Currency)
        return Money(value.currency());
    return Money::tryParse(vb::TextOf(value));
}

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Whether a text is already what Money::format writes: a "-" only before
// something non-zero, grouped digits without a leading zero, two decimals.
bool isPrintedAmount(const QString& text)
{
    const qsizetype size = text.size();
    const qsizetype first = size > 0 && text[0] == QLatin1Char('-') ? 1 : 0;
    const qsizetype point = size - 3;
    if (point <= first || text[point] != QLatin1Char('.') || !isDigit(text[size - 2]) || !isDigit(text[size - 1]))
        return false;
    // The whole part from its last digit back: a "," before every third digit.
    qsizetype fromRight = 0;
    for (qsizetype at = point - 1; at >= first; --at, ++fromRight) {
        if (fromRight % 4 == 3 ? text[at] != QLatin1Char(',') : !isDigit(text[at]))
            return false;
    }
    if (fromRight % 4 == 0 || (text[first] == QLatin1Char('0') && fromRight > 1))
        return false;
    const bool zero = fromRight == 1 && text[first] == QLatin1Char('0') && text[size - 2] == QLatin1Char('0') &&
                      text[size - 1] == QLatin1Char('0');
    return !(first == 1 && zero);
}

}  // namespace

QString AmountCellText(const vb::Variant& value)
{
    if (value.isNull())
        return QString();
    // A stored text in its printed form reads back as itself.
    if (value.isString() && isPrintedAmount(value.string()))
        return value.string();
    const std::optional<Money> amount = AmountOf(value);
    return amount ? amount->format() : vb::TextOf(value);
}

LineValue AmountCellValue(const vb::Variant& value)
{
    // The amount AmountCellText's text reads back as, without the text: a
    // printed text read as it stands, any other amount to the satang as
    // Money::format rounds it.
    if (value.isNull())
        return {};
    if (value.isString() && isPrintedAmount(value.string())) {
        if (const std::optional<Money> amount = Money::tryParse(value.string()))
            return *amount;
        return LineValue::unreadable(value.string());
    }
    if (const std::optional<Money> amount = AmountOf(value))
        return amount->rounded(2, Money::Rounding::HalfAwayFromZero);
    const QString text = vb::TextOf(value);
    if (text.isEmpty())
        return {};
    return LineValue::unreadable(text);
}

LineValue CodeCellValue(const std::vector<QString>& texts, const vb::Variant& value)
{
    if (value.isNull())
        return {};
    // A whole number field's code is taken as it is, not through its text.
    if (const qint32* whole = std::get_if<qint32>(&value.storage()))
        return LineCode{*whole};
    if (const qint16* small = std::get_if<qint16>(&value.storage()))
        return LineCode{*small};
    const QString text = CellText(value);
    if (text.isEmpty())
        return {};
    bool ok = false;
    const int code = text.trimmed().toInt(&ok);
    const bool listed = ok && code >= 1 && code <= int(texts.size()) && !texts[size_t(code - 1)].isEmpty();
    if (listed || (ok && text == QString::number(code)))
        return LineCode{code};
    return LineValue::unreadable(text);
}

QString StoredText(const LineValue& value)
{
    if (const std::optional<Money> amount = value.amount())
        return amount->format();
    if (const std::optional<int> code = value.code())
        return QString::number(*code);
    return value.text();
}

std::optional<Money> HeldAmount(const LineValue& value)
{
    if (value.isText())
        return Money::tryParse(value.text());
    return value.amount();
}

const std::vector<QString>& IncomeTypeTexts()
{
    static const std::vector<QString> texts = {
        QStringLiteral("ประเภท 1"), QStringLiteral("ประเภท 2"), QStringLiteral("ประเภท 3"),
        QStringLiteral("ประเภท 4"), QStringLiteral("ประเภท 5"),
    };
    return texts;
}

const std::vector<QString>& ConditionTexts()
{
    static const std::vector<QString> texts = {
        QStringLiteral("หักภาษี ณ ที่จ่าย"),
        QStringLiteral("ออกให้ตลอดไป"),
        QStringLiteral("ออกให้ครั้งเดียว"),
    };
    return texts;
}

}  // namespace lineentry
