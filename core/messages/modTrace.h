#pragma once

#include <QString>

#include <functional>

// The trace writer every layer calls: 10 errors, 20 start and stop, 40
// details and SQL. Its sink discards the text, so the calls cost almost
// nothing and nothing (a password, a customer's data) is ever written out.
void WriteTrace(qint16 level, const QString& text);
void TraceSink(const QString& text);
// A listener that is given every line as well (a test's, to read what a
// failure leaves in the trace); an empty one ends it.
using TraceListener = std::function<void(qint16 level, const QString& text)>;
void SetTraceListener(TraceListener listener);
// Called by the main window at start and stop; nothing to flush.
void TraceFlush();
