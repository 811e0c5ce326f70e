#include "core/messages/modTrace.h"

void WriteTrace(qint16, const QString& text)
{
    TraceSink(text);
}

void TraceSink(const QString&)
{
}

void TraceFlush()
{
}
