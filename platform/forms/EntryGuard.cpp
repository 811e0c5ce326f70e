#include "platform/forms/EntryGuard.h"

#include "platform/vb/Runtime.h"

#include <QThread>

#include <cstdio>
#include <exception>
#include <vector>

namespace forms {

namespace {

ErrorSink& sink()
{
    static ErrorSink s;
    return s;
}

// The event-loop levels of the entries now running, innermost last.
std::vector<int>& runningEntries()
{
    static std::vector<int> levels;
    return levels;
}

int g_nestedLoops = 0;

// How deep in event loops the current call is: Qt's own loops (exec of a
// dialog, a message box, a menu), DoEvents and the nested loops we mark.
int eventLoopLevel()
{
    const QThread* thread = QThread::currentThread();
    return (thread ? thread->loopLevel() : 0) + vb::DoEventsDepth() + g_nestedLoops;
}

// Marks an entry as running for as long as it lives.
class RunningEntry {
public:
    RunningEntry() : m_level(eventLoopLevel())
    {
        auto& running = runningEntries();
        m_outermost = running.empty() || running.back() < m_level;
        running.push_back(m_level);
    }
    ~RunningEntry() { runningEntries().pop_back(); }
    RunningEntry(const RunningEntry&) = delete;
    RunningEntry& operator=(const RunningEntry&) = delete;

    bool outermost() const { return m_outermost; }

private:
    int m_level;
    bool m_outermost = true;
};

void writeToStandardError(const QString& where, const vb::Error& error)
{
    std::fprintf(stderr, "%s: error %d: %s\n", qPrintable(where), error.number(),
                 qPrintable(error.description()));
}

void report(const EntryPoint& where, std::exception_ptr thrown) noexcept
{
    try {
        const vb::Error error = vb::toError(thrown);
        const QString text = where.text();
        try {
            if (sink())
                sink()(text, error);
            else
                writeToStandardError(text, error);
        } catch (...) {
            // A sink that fails still must not let anything out into Qt.
            writeToStandardError(text, error);
        }
    } catch (...) {
        std::fputs("an error could not be reported\n", stderr);
    }
}

}  // namespace

void guardEntry(const EntryPoint& where, const std::function<void()>& handler)
{
    std::exception_ptr thrown;
    {
        RunningEntry entry;
        if (!entry.outermost()) {
            handler();
            return;
        }
        try {
            handler();
        } catch (const PassesEntryGuard&) {
            throw;
        } catch (...) {
            thrown = std::current_exception();
        }
    }
    // The entry is over: what the sink shows (a message box) takes events
    // as a new loop.
    if (thrown)
        report(where, thrown);
}

void setErrorSink(ErrorSink s)
{
    sink() = std::move(s);
}

NestedEventLoop::NestedEventLoop()
{
    ++g_nestedLoops;
}

NestedEventLoop::~NestedEventLoop()
{
    --g_nestedLoops;
}

}  // namespace forms
