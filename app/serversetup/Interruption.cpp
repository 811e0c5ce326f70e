#include "app/serversetup/Interruption.h"

#include <cerrno>
#include <csignal>
#include <iterator>

#include <fcntl.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_requested = 0;
// The pipe whose read end a wait polls: the handler writes a byte into it.
int g_wake[2] = {-1, -1};
int g_depth = 0;
// The signals that end a set-up early: Ctrl-C, SIGTERM, and the hang-up a
// dropped ssh session or closed terminal sends.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_saved[std::size(kSignals)] {};

extern "C" void onSignal(int)
{
    const int savedErrno = errno;
    g_requested = 1;
    // The waits on the server and at a prompt wake, and end themselves.
    if (g_wake[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t written = ::write(g_wake[1], &byte, 1);
    }
    errno = savedErrno;
}

}  // namespace

Interruption::Interruption()
{
    if (g_depth++ > 0)
        return;
    g_requested = 0;
    if (::pipe2(g_wake, O_CLOEXEC | O_NONBLOCK) != 0)
        g_wake[0] = g_wake[1] = -1;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &g_saved[i]);
}

Interruption::~Interruption()
{
    if (--g_depth > 0)
        return;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &g_saved[i], nullptr);
    for (int& end : g_wake) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

bool Interruption::requested()
{
    return g_requested != 0;
}

void Interruption::throwIfRequested()
{
    if (requested())
        throw Interrupted();
}

int Interruption::wakeDescriptor()
{
    return g_wake[0];
}
