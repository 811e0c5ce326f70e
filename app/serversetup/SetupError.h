#pragma once

#include <QString>

#include <stdexcept>

// A set-up step that failed, with the message shown to the person setting
// up (never a password or a password hash).
class SetupError : public std::runtime_error {
public:
    explicit SetupError(const QString& message)
        : std::runtime_error(message.toStdString()), m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The message of any failure met during set-up: a SetupError's, a
// vb::Error's description, else what() says.
QString describe(const std::exception& e);
