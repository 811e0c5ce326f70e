/*
 * Passes each trace line to an optional listener and then to a sink that drops it. The listener is
 * a function-local static, built on first use.
 */
#include "core/messages/modTrace.h"

namespace {

TraceListener& listener()
{
    static TraceListener current;
    return current;
}

}  // namespace

void WriteTrace(qint16 level, const QString& text)
{
    if (listener())
        listener()(level, text);
    TraceSink(text);
}

void SetTraceListener(TraceListener next)
{
    listener() = std::move(next);
}

void TraceSink(const QString&)
{
}

void TraceFlush()
{
}
