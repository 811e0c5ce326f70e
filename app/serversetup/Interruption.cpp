#include "app/serversetup/Interruption.h"

#include <libpq-fe.h>

#include <atomic>
#include <csignal>
#include <iterator>

namespace {

volatile std::sig_atomic_t g_requested = 0;
std::atomic<PGcancel*> g_cancel{nullptr};
// The signals that end a set-up early: Ctrl-C, SIGTERM, and the hang-up a
// dropped ssh session or closed terminal sends.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_saved[std::size(kSignals)] {};

extern "C" void onSignal(int)
{
    g_requested = 1;
    // PQcancel is safe to call from a signal handler.
    if (PGcancel* cancel = g_cancel.load()) {
        char error[256];
        PQcancel(cancel, error, sizeof error);
    }
}

}  // namespace

Interruption::Interruption()
{
    g_requested = 0;
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &action, &g_saved[i]);
}

Interruption::~Interruption()
{
    watch(nullptr);
    for (size_t i = 0; i < std::size(kSignals); ++i)
        sigaction(kSignals[i], &g_saved[i], nullptr);
}

void Interruption::watch(pg_conn* connection)
{
    PGcancel* old = g_cancel.exchange(connection ? PQgetCancel(connection) : nullptr);
    if (old)
        PQfreeCancel(old);
}

bool Interruption::requested()
{
    return g_requested != 0;
}
