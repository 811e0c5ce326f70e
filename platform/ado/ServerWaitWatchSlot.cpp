/*
 * Holds one process-wide watch pointer; the setter hands back the one it replaces, so a caller can
 * restore it.
 */
#include "platform/ado/ServerWait.h"

namespace ado {

namespace {
ServerWaitWatch* g_watch = nullptr;
}  // namespace

ServerWaitWatch* setServerWaitWatch(ServerWaitWatch* watch)
{
    ServerWaitWatch* const replaced = g_watch;
    g_watch = watch;
    return replaced;
}

ServerWaitWatch* serverWaitWatch()
{
    return g_watch;
}

}  // namespace ado
