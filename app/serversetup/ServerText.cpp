/*
 * Reads server bytes one UTF-8 sequence at a time, so a bad byte costs only itself and the text
 * after it stays readable. The byte overload of shown passes each valid sequence to the QString
 * overload, which escapes control characters; the pointer overload turns null into empty text.
 */
#include "app/serversetup/ServerText.h"

namespace {

QString escaped(uint code)
{
    return QStringLiteral("\\x%1").arg(code, 2, 16, QLatin1Char('0'));
}

// A character the terminal acts on rather than shows: C0 but the line end,
// DEL, C1.
bool isControl(char32_t c)
{
    // Tab and carriage return count as control characters too.
    return (c < 0x20 && c != '\n') || (c >= 0x7f && c < 0xa0);
}

// The length of the valid UTF-8 sequence at `p` (at most `left` bytes
// long), 0 when none starts there.
int sequenceLength(const unsigned char* p, qsizetype left)
{
    int length = 0;
    char32_t lowest = 0;
    if (p[0] < 0x80)
        return 1;
    if ((p[0] & 0xe0) == 0xc0) {
        length = 2;
        lowest = 0x80;
    } else if ((p[0] & 0xf0) == 0xe0) {
        length = 3;
        lowest = 0x800;
    } else if ((p[0] & 0xf8) == 0xf0) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    // The mask keeps the lead byte's payload bits: for E2 82 AC, length 3 gives 0x0f, and the code
    // grows from 0x2 through 0x82 to 0x20AC.
    char32_t code = p[0] & (0x7f >> length);
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xc0) != 0x80)
            return 0;
        code = (code << 6) | (p[i] & 0x3f);
    }
    // Refuses overlong forms (C0 80 gives 0, below 0x80), surrogates and codes past U+10FFFF.
    if (code < lowest || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        return 0;
    return length;
}

}  // namespace

namespace ServerText {

QString shown(const QByteArray& bytes)
{
    QString text;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size;) {
        const int length = sequenceLength(p + i, size - i);
        if (length == 0) {
            text += escaped(p[i]);
            ++i;
            continue;
        }
        text += shown(QString::fromUtf8(reinterpret_cast<const char*>(p + i), length));
        i += length;
    }
    return text;
}

QString shown(const char* bytes)
{
    return shown(QByteArray(bytes ? bytes : ""));
}

QString shown(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (isControl(c))
            result += escaped(uint(c));
        else
            result += QString::fromUcs4(&c, 1);
    }
    return result;
}

}  // namespace ServerText
