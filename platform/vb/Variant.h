#pragma once

#include "platform/vb/Currency.h"
#include "platform/vb/Date.h"

#include <QString>
#include <QtGlobal>

#include <variant>

namespace vb {

// The kinds of value a Variant holds, numbered as the run time numbers them.
enum class VarType {
    Empty = 0,
    Null = 1,
    Integer = 2,
    Long = 3,
    Single = 4,
    Double = 5,
    Currency = 6,
    Date = 7,
    String = 8,
    Boolean = 11,
};

struct NullValue {
    bool operator==(const NullValue&) const = default;
};
inline constexpr NullValue Null{};

// A value whose kind is known only at run time: a database field, a grid
// cell, a property read by name. Empty means never assigned; Null is the
// database's missing value. Booleans are -1 (True) and 0 (False).
class Variant {
public:
    Variant() = default;
    Variant(NullValue) : m_value(NullValue{}) {}
    Variant(qint16 v) : m_value(v) {}
    Variant(qint32 v) : m_value(v) {}
    Variant(float v) : m_value(v) {}
    Variant(double v) : m_value(v) {}
    Variant(Currency v) : m_value(v) {}
    Variant(Date v) : m_value(v) {}
    Variant(const QString& v) : m_value(v) {}
    Variant(QString&& v) : m_value(std::move(v)) {}
    Variant(const char* v) : m_value(QString::fromUtf8(v)) {}
    Variant(bool v) : m_value(v) {}

    VarType type() const;
    bool isEmpty() const { return std::holds_alternative<std::monostate>(m_value); }
    bool isNull() const { return std::holds_alternative<NullValue>(m_value); }
    bool isNumeric() const;  // a number kind (not a numeric text)
    bool isString() const { return std::holds_alternative<QString>(m_value); }
    bool isDate() const { return std::holds_alternative<Date>(m_value); }
    bool isBoolean() const { return std::holds_alternative<bool>(m_value); }

    // Direct access for callers that have checked the kind.
    const QString& string() const { return std::get<QString>(m_value); }
    Date date() const { return std::get<Date>(m_value); }
    Currency currency() const { return std::get<Currency>(m_value); }
    bool boolean() const { return std::get<bool>(m_value); }
    // The value of a number kind (Boolean -1/0, Date its serial) as a double.
    double number() const;

    // Same kind and same value.
    bool operator==(const Variant& other) const { return m_value == other.m_value; }

    using Storage = std::variant<std::monostate, NullValue, qint16, qint32, float, double,
                                 Currency, Date, QString, bool>;
    const Storage& storage() const { return m_value; }

private:
    Storage m_value;
};

// The run time's name of a value's kind ("Empty", "Null", "Integer", ...).
QString TypeName(const Variant& v);

// True for Empty (never assigned), false for Null.
inline bool IsEmpty(const Variant& v) { return v.isEmpty(); }
inline bool IsNull(const Variant& v) { return v.isNull(); }

}  // namespace vb
