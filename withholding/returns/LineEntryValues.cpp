#include "withholding/returns/LineEntryValues.h"

#include "platform/vb/Convert.h"
#include "platform/vb/Variant.h"

#include <optional>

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

QString AmountCellText(const vb::Variant& value)
{
    if (value.isNull())
        return QString();
    const std::optional<Money> amount = AmountOf(value);
    return amount ? amount->format() : vb::TextOf(value);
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
