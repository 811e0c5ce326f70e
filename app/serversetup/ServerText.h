#pragma once

#include <QByteArray>
#include <QString>

// Text that came from a server (its messages, libpq's words about what it
// received), made safe to show on a terminal: a control character other
// than a line end, and a byte that is not UTF-8, shows as \xNN, so that a
// server that speaks garbage cannot move the cursor, clear the screen or
// retitle the window.
namespace ServerText {

QString shown(const QByteArray& bytes);
QString shown(const char* bytes);
// The same for text decoded already: its control characters escaped.
QString shown(const QString& text);

}  // namespace ServerText
