/*
 * Decides what a box's text writes to its column: the text is compared with the value as
 * displayed, then a rule for the column's type applies.
 */
#include "core/record/ColumnWrite.h"

#include "platform/ado/AdoConstants.h"
#include "platform/ado/FieldInfo.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Format.h"

std::optional<vb::Variant> ColumnWrite::Value(const ado::FieldInfo& f, const vb::Variant& v, const QString& x,
                                              const QString& dataFormat)
{
    // The database gives an auto-number; a computed column has nowhere to go.
    if (f.autoIncrement || f.baseTable.isEmpty())
        return std::nullopt;
    // With the format #,##0.00, a value of 1234.5 shows as 1,234.50, and that text counts as
    // unchanged.
    const QString shown = dataFormat.isEmpty() || v.isNull() || v.isEmpty() ? vb::TextOf(v)
                                                                            : vb::Format(v, dataFormat);
    const bool differs = x != shown;
    switch (f.type) {
    case ado::adDBTimeStamp:
        if (!differs && !v.isNull())
            return std::nullopt;
        if (vb::IsDate(x))
            return vb::Variant(vb::CDate(vb::Variant(x)));
        return x.isEmpty() ? vb::Variant(vb::Null) : vb::Variant(x);
    case ado::adDate:
        if (!differs)
            return std::nullopt;
        return vb::IsDate(x) ? vb::Variant(vb::CDate(vb::Variant(x))) : vb::Variant(vb::Null);
    default:
        break;
    }
    // A Null column does not stop here even when its box is unchanged, so a long column can go
    // from Null to 0.
    if (!v.isNull() && !differs)
        return std::nullopt;
    if (f.type == ado::adInteger || f.type == ado::adCurrency)
        return vb::IsNumeric(x) ? vb::Variant(x) : vb::Variant(qint32(0));
    return vb::Variant(x);
}
