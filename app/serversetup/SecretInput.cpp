#include "app/serversetup/SecretInput.h"

#include "app/serversetup/Interruption.h"
#include "app/serversetup/SetupError.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

namespace {

std::function<void()> g_promptShown;

bool fromTerminal()
{
    return isatty(STDIN_FILENO) == 1;
}

// The terminal's echo off for as long as the object lives, on every way
// out (a signal's Interrupted and a failed read too).
class EchoOff {
public:
    EchoOff()
    {
        m_saved = tcgetattr(STDIN_FILENO, &m_settings) == 0;
        if (!m_saved)
            return;
        termios quiet = m_settings;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    ~EchoOff()
    {
        if (m_saved)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_settings);
        // The line end the echo did not show.
        std::fprintf(stderr, "\n");
        std::fflush(stderr);
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    termios m_settings{};
    bool m_saved = false;
};

// Waits until standard input has something to read; raises Interrupted
// when a signal comes first (Interruption's descriptor turns readable).
void awaitInput()
{
    while (true) {
        pollfd waits[] = {{STDIN_FILENO, POLLIN, 0}, {Interruption::wakeDescriptor(), POLLIN, 0}};
        const int ready = ::poll(waits, 2, -1);
        Interruption::throwIfRequested();
        if (ready > 0 && waits[0].revents != 0)
            return;
        if (ready < 0 && errno != EINTR)
            throw SetupError(QStringLiteral("Standard input cannot be read."));
    }
}

// One line of standard input, without its line end; echo off on a
// terminal. Read a byte at a time, so that nothing after the line is taken
// from the next reader.
QString readLine(const QString& prompt)
{
    Interruption::throwIfRequested();
    std::optional<EchoOff> quiet;
    if (fromTerminal()) {
        // The echo goes off before the prompt shows: a password typed the
        // moment the prompt appears is never shown.
        quiet.emplace();
        std::fprintf(stderr, "%s", qPrintable(prompt));
        std::fflush(stderr);
        if (g_promptShown)
            g_promptShown();
    }
    std::string line;
    bool ended = false;
    while (true) {
        awaitInput();
        char c = 0;
        const ssize_t n = ::read(STDIN_FILENO, &c, 1);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0) {
            ended = true;
            break;
        }
        if (c == '\n')
            break;
        line += c;
    }
    quiet.reset();
    if (ended && line.empty())
        throw SetupError(QStringLiteral("Standard input ended before the password (%1).").arg(prompt.trimmed()));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

}  // namespace

namespace SecretInput {

void setPromptShown(std::function<void()> shown)
{
    g_promptShown = std::move(shown);
}

QString existing(const QString& prompt)
{
    return readLine(prompt);
}

QString fresh(const QString& prompt, const std::function<QString(const QString&)>& refusal)
{
    if (!fromTerminal()) {
        const QString password = readLine(prompt);
        if (const QString why = refusal(password); !why.isEmpty())
            throw SetupError(QStringLiteral("%1 %2").arg(prompt.trimmed(), why));
        return password;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString password = readLine(prompt);
        if (const QString why = refusal(password); !why.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(why));
            continue;
        }
        if (readLine(QStringLiteral("Once more: ")) == password)
            return password;
        std::fprintf(stderr, "The two passwords differ; try again.\n");
    }
    throw SetupError(QStringLiteral("No password was given; nothing was created."));
}

}  // namespace SecretInput
