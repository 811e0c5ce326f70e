#include "withholding/returns/LineEntryValues.h"

#include "core/values/Money.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Variant.h"

#include <optional>

namespace lineentry {

QString CellText(const vb::Variant& value)
{
    return value.isNull() ? QString() : vb::TextOf(value);
}

QString AmountCellText(const vb::Variant& value)
{
    if (value.isNull())
        return QString();
    if (value.type() == vb::VarType::Currency)
        return Money(value.currency()).format();
    const QString text = vb::TextOf(value);
    const std::optional<Money> amount = Money::tryParse(text);
    return amount ? amount->format() : text;
}

}  // namespace lineentry
