#include "platform/vb/Runtime.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>
#include <unistd.h>

namespace vb {

namespace {
int g_beeps = 0;
int g_pointer = vbDefault;
int g_doEventsDepth = 0;
}  // namespace

void DoEvents()
{
    if (!QCoreApplication::instance())
        return;
    ++g_doEventsDepth;
    struct Leave {
        ~Leave() { --g_doEventsDepth; }
    } leave;
    QCoreApplication::processEvents();
}

int DoEventsDepth()
{
    return g_doEventsDepth;
}

void Beep()
{
    ++g_beeps;
    std::fputc('\a', stderr);
}

int BeepCount()
{
    return g_beeps;
}

void SetMousePointer(int pointer)
{
    if (pointer == g_pointer)
        return;
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (gui) {
        if (g_pointer == vbHourglass)
            QGuiApplication::restoreOverrideCursor();
        if (pointer == vbHourglass)
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
    g_pointer = pointer;
}

int MousePointer()
{
    return g_pointer;
}

namespace {

std::vector<std::function<void()>>& endSteps()
{
    static std::vector<std::function<void()>> steps;
    return steps;
}

}  // namespace

void AtEnd(std::function<void()> step)
{
    endSteps().push_back(std::move(step));
}

void RunEndSteps()
{
    for (const auto& step : endSteps()) {
        try {
            step();
        } catch (...) {
            // The end goes on: the other steps still run.
        }
    }
}

void End(int exitCode)
{
    RunEndSteps();
    std::fflush(nullptr);
    ::_exit(exitCode);
}

}  // namespace vb
