#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace ado {

// Text held as UTF-8 bytes (the engine's cells, bound values), handled
// without making a QString of it where the answer is the one QString's
// own conversions give.

// Writes `text` as UTF-8 at `out`, which has room for three bytes a unit;
// U+0000 becomes a zero byte. Gives the bytes written, or -1 (with `out`
// left undefined) when the text holds a surrogate, whose conversion
// QString::toUtf8 decides (a pair, a lone one).
qsizetype writeUtf8(QStringView text, char* out);
// The same, and -1 also for a text holding U+0000, which no engine
// stores: the bytes of a text that may go into the database as they are.
qsizetype writeStorableUtf8(QStringView text, char* out);

// True when QString::fromUtf8(bytes).toUtf8() gives the same bytes: well
// formed UTF-8 (no overlong form, no surrogate, nothing past U+10FFFF)
// that does not begin with a byte order mark, which fromUtf8 drops.
bool keepsUtf8Bytes(QByteArrayView bytes);

// The UTF-16 units of QString::fromUtf8(bytes) written at `out`, which
// has room for bytes.size() units, and their number, when the bytes are
// well formed, hold no character past U+FFFF and begin with no byte order
// mark; -1 (with `out` left undefined) for any other bytes. Such bytes
// are what toUtf8 gives for those units again.
qsizetype decodeUtf8(QByteArrayView bytes, char16_t* out);

// QString::fromUtf8(bytes), decoded here when the bytes are well formed,
// hold no character past U+FFFF and begin with no byte order mark (Qt's
// own conversion takes many times as long over Thai text); anything else
// through QString::fromUtf8.
QString textOfUtf8(QByteArrayView bytes);

// QAnyStringView::equal(text, QUtf8StringView(bytes)), answered without
// decoding the bytes into a text for the common cases.
bool equalsUtf8(QStringView text, QByteArrayView bytes);

}  // namespace ado
