/*
 * Builds one shell command while the program is still in a normal state, then hooks it to exit,
 * std::terminate and the ending signals. The constructor fills the globals first and registers the
 * hooks last, as the handlers read those globals. Every hook and the destructor lead to clean(),
 * where an atomic flag lets the first caller run the command and turns later ones away.
 */
#include "RunCleanup.h"

#include <QByteArray>
#include <QDir>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

namespace {

// Made before any handler is installed, read only after: a handler neither
// allocates nor builds a text.
QByteArray gServerFolder;
QByteArray gCommand;
char gShell[] = "/bin/sh";
char gDashC[] = "-c";
char* gArguments[] = {gShell, gDashC, nullptr, nullptr};
std::atomic<bool> gInstalled{false};
std::atomic<bool> gCleaned{false};
std::terminate_handler gPreviousTerminate = nullptr;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

QByteArray quoted(const QByteArray& text)
{
    QByteArray out = text;
    // A quote closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
    out.replace('\'', "'\\''");
    return '\'' + out + '\'';
}

void onEndingSignal(int number)
{
    RunCleanup::clean();
    // Ended as the signal ends a program, its status the signal's.
    std::signal(number, SIG_DFL);
    // The signal is blocked while its handler runs, so this one stays pending and takes effect on
    // return.
    std::raise(number);
}

void onTerminate()
{
    RunCleanup::clean();
    if (gPreviousTerminate)
        gPreviousTerminate();
    std::abort();
}

void atExit()
{
    RunCleanup::clean();
}

}  // namespace

RunCleanup::RunCleanup()
{
    if (gInstalled.exchange(true))
        throw std::logic_error("one RunCleanup per program");
    const QByteArray base = QDir::tempPath().toLocal8Bit();
    QByteArray pattern = base + "/kestrova-bench-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make the run's folder under " + base.toStdString());
    // The server's user (the tests run as root) makes the cluster in it.
    chmod(pattern.constData(), 0711);
    qputenv("TMPDIR", pattern);
    gServerFolder = pattern + "/pg";
    const QByteArray script = QByteArray(KESTROVA_SOURCE_DIR) + "/tools/pg-test-instance";
    // The semicolon lets rm run even when the stop fails.
    gCommand = quoted(script) + " stop " + quoted(gServerFolder) + " >/dev/null 2>&1; rm -rf -- "
               + quoted(pattern);
    // Points into gCommand's own buffer, so gCommand must not change from here on.
    gArguments[2] = gCommand.data();

    std::atexit(atExit);
    gPreviousTerminate = std::set_terminate(onTerminate);
    struct sigaction action {};
    action.sa_handler = onEndingSignal;
    sigemptyset(&action.sa_mask);
    for (const int number : kEndingSignals) {
        // A signal the caller ignores (nohup, a background job) stays so.
        struct sigaction before {};
        sigaction(number, nullptr, &before);
        if (before.sa_handler != SIG_IGN)
            sigaction(number, &action, nullptr);
    }
}

RunCleanup::~RunCleanup()
{
    clean();
}

QString RunCleanup::serverFolder()
{
    return QString::fromLocal8Bit(gServerFolder);
}

void RunCleanup::clean() noexcept
{
    if (!gInstalled || gCleaned.exchange(true))
        return;
    // A handler can interrupt code that is about to read errno.
    const int saved = errno;
    const pid_t child = vfork();
    // The vfork child borrows the parent's memory, so it may only exec or _exit.
    if (child == 0) {
        execve(gShell, gArguments, environ);
        _exit(127);
    }
    if (child > 0) {
        int status = 0;
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    errno = saved;
}

}  // namespace bench
