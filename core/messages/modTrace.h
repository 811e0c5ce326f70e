#pragma once

#include <QString>

// The trace writer every layer calls: 10 errors, 20 start and stop, 40
// details and SQL. Its sink discards the text, so the calls cost almost
// nothing and nothing (a password, a customer's data) is ever written out.
void WriteTrace(qint16 level, const QString& text);
void TraceSink(const QString& text);
// Called by the main window at start and stop; nothing to flush.
void TraceFlush();
