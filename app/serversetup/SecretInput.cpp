#include "app/serversetup/SecretInput.h"

#include "app/serversetup/SetupError.h"

#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace {

bool fromTerminal()
{
    return isatty(STDIN_FILENO) == 1;
}

// One line of standard input, without its line end; echo off on a terminal.
QString readLine(const QString& prompt)
{
    const bool terminal = fromTerminal();
    termios saved{};
    if (terminal) {
        std::fprintf(stderr, "%s", qPrintable(prompt));
        std::fflush(stderr);
        tcgetattr(STDIN_FILENO, &saved);
        termios quiet = saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    const bool got = static_cast<bool>(std::getline(std::cin, line));
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        std::fprintf(stderr, "\n");
    }
    if (!got)
        throw SetupError(QStringLiteral("Standard input ended before the password (%1).").arg(prompt.trimmed()));
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

}  // namespace

namespace SecretInput {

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
