#pragma once

#include <QString>

#include <exception>

namespace ado {

// A statement the dialect cannot translate: what is wrong and where. The
// entry points turn it into a vb::Error that quotes the whole statement.
class JetSyntaxError : public std::exception {
public:
    JetSyntaxError(QString reason, int position) : m_reason(std::move(reason)), m_position(position) {}

    const QString& reason() const { return m_reason; }
    int position() const { return m_position; }
    const char* what() const noexcept override { return "statement cannot be translated"; }

private:
    QString m_reason;
    int m_position;
};

}  // namespace ado
