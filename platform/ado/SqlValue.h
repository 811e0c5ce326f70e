#pragma once

#include <QString>
#include <QtGlobal>

#include <variant>

namespace ado {

// One value as the engine stores it: Null, a 64-bit integer, a double or text.
// Recordsets keep their rows in this form, so that a row's original values
// go back into an optimistic UPDATE exactly as they were read; fields turn
// them into vb::Variant values of their own type when asked.
class SqlValue {
public:
    enum class Kind : quint8 { Null, Integer, Real, Text };

    SqlValue() = default;
    static SqlValue integer(qint64 v) { SqlValue s; s.m_value = v; return s; }
    static SqlValue real(double v) { SqlValue s; s.m_value = v; return s; }
    static SqlValue text(QString v) { SqlValue s; s.m_value = std::move(v); return s; }

    Kind kind() const { return Kind(m_value.index()); }
    bool isNull() const { return kind() == Kind::Null; }
    bool isNumber() const { return kind() == Kind::Integer || kind() == Kind::Real; }
    qint64 integer() const { return std::get<qint64>(m_value); }
    double real() const { return std::get<double>(m_value); }
    const QString& text() const { return std::get<QString>(m_value); }
    // An Integer or Real as a double.
    double number() const { return kind() == Kind::Integer ? double(integer()) : real(); }
    // The value as text: numbers in their plain decimal form, Null empty.
    QString toText() const;

    bool operator==(const SqlValue& other) const { return m_value == other.m_value; }

private:
    std::variant<std::monostate, qint64, double, QString> m_value;
};

}  // namespace ado
