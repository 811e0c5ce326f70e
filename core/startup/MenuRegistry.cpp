/*
 * Keeps the openers in one map by window name; an unknown name gives an empty function, which a
 * caller must test before calling.
 */
#include "core/startup/MenuRegistry.h"

#include <map>

namespace {

std::map<QString, WindowOpener>& Openers()
{
    // Built at the first call, so it exists whenever a registration runs.
    static std::map<QString, WindowOpener> openers;
    return openers;
}

}  // namespace

void RegisterMenuWindow(const QString& windowName, WindowOpener open)
{
    Openers()[windowName] = std::move(open);
}

WindowOpener MenuWindowOpener(const QString& windowName)
{
    const auto it = Openers().find(windowName);
    return it == Openers().end() ? WindowOpener() : it->second;
}
