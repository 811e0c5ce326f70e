#include "app/serversetup/Interruption.h"

#include <libpq-fe.h>

#include <atomic>
#include <csignal>

namespace {

volatile std::sig_atomic_t g_requested = 0;
std::atomic<PGcancel*> g_cancel{nullptr};
struct sigaction g_savedInt {};
struct sigaction g_savedTerm {};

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
    sigaction(SIGINT, &action, &g_savedInt);
    sigaction(SIGTERM, &action, &g_savedTerm);
}

Interruption::~Interruption()
{
    watch(nullptr);
    sigaction(SIGINT, &g_savedInt, nullptr);
    sigaction(SIGTERM, &g_savedTerm, nullptr);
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
