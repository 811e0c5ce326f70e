#pragma once

#include <QString>

#include <functional>

// Passwords read for the set-up: on a terminal, asked for without echo
// (a new one twice); otherwise one line of standard input each, in the
// order they are asked for. Raises SetupError when standard input ends
// first or a terminal's two entries keep differing.
namespace SecretInput {

// A password that exists already (the server's).
QString existing(const QString& prompt);

// A new password; `refusal` says why one cannot be used ("" when it can),
// and a terminal asks again.
QString fresh(const QString& prompt, const std::function<QString(const QString&)>& refusal);

// Called each time a prompt has shown on a terminal, for a watch on the
// terminal's state at that moment; none by default.
void setPromptShown(std::function<void()> shown);

}  // namespace SecretInput
