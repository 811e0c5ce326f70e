// A password asked for on a terminal (a pseudo-terminal standing in as
// standard input): the echo is off by the time the prompt shows, so that
// what is typed the moment it appears is never shown, and on again after.
#include "app/serversetup/SecretInput.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

namespace {

bool terminalEchoes(int terminal)
{
    termios now{};
    return ::tcgetattr(terminal, &now) == 0 && (now.c_lflag & ECHO) != 0;
}

TEST(SecretInputTest, TheEchoIsOffBeforeThePromptShowsAndOnAfter)
{
    int master = -1;
    int slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    const int savedInput = ::dup(STDIN_FILENO);
    ASSERT_GE(savedInput, 0);
    ASSERT_EQ(::dup2(slave, STDIN_FILENO), STDIN_FILENO);
    ASSERT_TRUE(terminalEchoes(master));

    std::atomic<bool> shown{false};
    std::atomic<bool> echoedAtPrompt{false};
    SecretInput::setPromptShown([&] {
        echoedAtPrompt = terminalEchoes(master);
        shown = true;
    });
    // Typed once the prompt has shown and the terminal waits for it.
    std::thread typist([&] {
        while (!shown || terminalEchoes(master))
            ::usleep(1000);
        [[maybe_unused]] const ssize_t n = ::write(master, "typed-secret\n", 13);
    });
    const QString password = SecretInput::existing(QStringLiteral("Password: "));
    typist.join();
    SecretInput::setPromptShown(nullptr);
    ::dup2(savedInput, STDIN_FILENO);
    ::close(savedInput);

    EXPECT_FALSE(echoedAtPrompt) << "the prompt showed while the terminal echoed";
    EXPECT_EQ(password, QStringLiteral("typed-secret"));
    EXPECT_TRUE(terminalEchoes(master));
    // What the terminal showed holds no trace of the password.
    QByteArray screen;
    ::fcntl(master, F_SETFL, O_NONBLOCK);
    char buffer[256];
    for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;)
        screen.append(buffer, n);
    EXPECT_FALSE(screen.contains("typed-secret")) << screen.toStdString();
    ::close(slave);
    ::close(master);
}

}  // namespace
