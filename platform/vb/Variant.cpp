/*
 * Works out a Variant's kind and numeric value from its std::variant storage. type() maps the
 * active alternative to a VarType, and isNumeric() and TypeName() branch on that result, while
 * number() visits the storage directly. A new kind of value therefore has to be added to the
 * storage, the table in type() and each of these branches.
 */
#include "platform/vb/Variant.h"

namespace vb {

VarType Variant::type() const
{
    // Indexed by the position of the alternative in Storage, so both lists must keep the same
    // order. The enum values cannot be used as the index: bool is alternative 9, but
    // VarType::Boolean is 11.
    static constexpr VarType kinds[] = {VarType::Empty,   VarType::Null,   VarType::Integer,
                                        VarType::Long,    VarType::Single, VarType::Double,
                                        VarType::Currency, VarType::Date,  VarType::String,
                                        VarType::Boolean};
    return kinds[m_value.index()];
}

bool Variant::isNumeric() const
{
    // Date counts as not numeric here, although number() gives its serial.
    switch (type()) {
    case VarType::Integer:
    case VarType::Long:
    case VarType::Single:
    case VarType::Double:
    case VarType::Currency:
    case VarType::Boolean:
        return true;
    default:
        return false;
    }
}

double Variant::number() const
{
    // Empty, Null and text give 0.0; text is not parsed, so "12" also gives 0.0.
    return std::visit(
        [](const auto& v) -> double {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, qint16> || std::is_same_v<T, qint32>
                          || std::is_same_v<T, float> || std::is_same_v<T, double>)
                return double(v);
            else if constexpr (std::is_same_v<T, Currency>)
                return v.toDouble();
            else if constexpr (std::is_same_v<T, Date>)
                return v.serial();
            else if constexpr (std::is_same_v<T, bool>)
                return v ? -1.0 : 0.0;
            else
                return 0.0;
        },
        m_value);
}

QString TypeName(const Variant& v)
{
    switch (v.type()) {
    case VarType::Empty: return QStringLiteral("Empty");
    case VarType::Null: return QStringLiteral("Null");
    case VarType::Integer: return QStringLiteral("Integer");
    case VarType::Long: return QStringLiteral("Long");
    case VarType::Single: return QStringLiteral("Single");
    case VarType::Double: return QStringLiteral("Double");
    case VarType::Currency: return QStringLiteral("Currency");
    case VarType::Date: return QStringLiteral("Date");
    case VarType::String: return QStringLiteral("String");
    case VarType::Boolean: return QStringLiteral("Boolean");
    }
    return {};
}

}  // namespace vb
