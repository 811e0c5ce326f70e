#include "platform/ado/Utf8Bytes.h"

#include <QAnyStringView>
#include <QUtf8StringView>
#include <QVarLengthArray>
#include <QtEndian>

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ado {

namespace {

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed sequence at `at` (1 to 4), or 0 when none
// begins there.
int sequenceAt(const unsigned char* at, const unsigned char* end)
{
    const unsigned char lead = at[0];
    if (lead < 0x80)
        return 1;
    const qsizetype left = end - at;
    if (lead >= 0xC2 && lead <= 0xDF)
        return left >= 2 && isContinuation(at[1]) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        if (left < 3 || !isContinuation(at[1]) || !isContinuation(at[2]))
            return 0;
        if (lead == 0xE0 && at[1] < 0xA0)  // overlong
            return 0;
        if (lead == 0xED && at[1] > 0x9F)  // a surrogate
            return 0;
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        if (left < 4 || !isContinuation(at[1]) || !isContinuation(at[2]) || !isContinuation(at[3]))
            return 0;
        if (lead == 0xF0 && at[1] < 0x90)  // overlong
            return 0;
        if (lead == 0xF4 && at[1] > 0x8F)  // past U+10FFFF
            return 0;
        return 4;
    }
    return 0;
}

bool utf8BytesAllAscii(const unsigned char* at, const unsigned char* end)
{
    quint64 high = 0;
    for (; end - at >= 8; at += 8) {
        quint64 word;
        std::memcpy(&word, at, 8);
        high |= word;
    }
    for (; at < end; ++at)
        high |= *at;
    return (high & 0x8080808080808080ull) == 0;
}

// Widens `size` ASCII bytes into as many UTF-16 units: eight at a time, the
// last eight ending at the last byte (written twice where they overlap).
void widenAscii(const unsigned char* in, qsizetype size, char16_t* out)
{
#if defined(__SSE2__)
    if (size >= 8) {
        const __m128i zero = _mm_setzero_si128();
        for (qsizetype i = 0;; i += 8) {
            if (i + 8 > size)
                i = size - 8;
            const __m128i eight = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(in + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi8(eight, zero));
            if (i + 8 == size)
                return;
        }
    }
#endif
    for (qsizetype i = 0; i < size; ++i)
        out[i] = char16_t(in[i]);
}

}  // namespace

namespace utf8_writing {

// writeUtf8 and writeStorableUtf8 in one: with RefuseZero, U+0000 gives -1
// as a surrogate does.
template <bool RefuseZero>
Q_ALWAYS_INLINE qsizetype write(QStringView text, char* out)
{
    char* o = out;
    const char16_t* units = text.utf16();
    const qsizetype count = text.size();
    for (qsizetype i = 0; i < count; ++i) {
        const char16_t c = units[i];
        if (c < 0x80) {
            if (RefuseZero && c == 0)
                return -1;
            *o++ = char(c);
        } else if (c < 0x800) {
            *o++ = char(0xC0 | (c >> 6));
            *o++ = char(0x80 | (c & 0x3F));
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            return -1;
        } else {
            *o++ = char(0xE0 | (c >> 12));
            *o++ = char(0x80 | ((c >> 6) & 0x3F));
            *o++ = char(0x80 | (c & 0x3F));
        }
    }
    return o - out;
}

}  // namespace utf8_writing

qsizetype writeUtf8(QStringView text, char* out)
{
    return utf8_writing::write<false>(text, out);
}

qsizetype writeStorableUtf8(QStringView text, char* out)
{
    return utf8_writing::write<true>(text, out);
}

qsizetype decodeUtf8(QByteArrayView bytes, char16_t* out)
{
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = at + bytes.size();
    if (bytes.size() >= 3 && at[0] == 0xEF && at[1] == 0xBB && at[2] == 0xBF)
        return -1;
    char16_t* const first = out;
    while (at < end) {
        const unsigned char lead = *at;
        if (lead < 0x80) {
            // A run of ASCII, eight bytes at a time while it lasts.
            while (end - at >= 8) {
                quint64 word;
                std::memcpy(&word, at, sizeof word);
                if (word & 0x8080808080808080ull)
                    break;
                for (int i = 0; i < 8; ++i)
                    out[i] = at[i];
                at += 8;
                out += 8;
            }
            while (at < end && *at < 0x80)
                *out++ = *at++;
            continue;
        }
        if ((lead & 0xF0) == 0xE0) {
            // Three bytes (Thai among them), neither overlong nor a
            // surrogate; read as one word where a fourth byte follows.
            quint32 word;
            if (end - at >= 4) {
                std::memcpy(&word, at, sizeof word);
                word = qFromLittleEndian(word);
            } else if (end - at == 3) {
                word = quint32(at[0]) | (quint32(at[1]) << 8) | (quint32(at[2]) << 16);
            } else {
                return -1;
            }
            if ((word & 0x00C0FEFFu) == 0x0080B8E0u) {
                // Thai (E0 B8 80 to E0 B9 BF), the most of this program's text.
                *out++ = char16_t(0x0E00 | ((word >> 2) & 0x40) | ((word >> 16) & 0x3F));
                at += 3;
                continue;
            }
            if ((word & 0x00C0C000u) != 0x00808000u)
                return -1;
            const auto unit = char16_t(((word & 0x0F) << 12) | ((word >> 2) & 0x0FC0) | ((word >> 16) & 0x3F));
            if (unit < 0x800 || (unit >= 0xD800 && unit <= 0xDFFF))
                return -1;
            *out++ = unit;
            at += 3;
            continue;
        }
        if (sequenceAt(at, end) != 2)
            return -1;
        *out++ = char16_t(((lead & 0x1F) << 6) | (at[1] & 0x3F));
        at += 2;
    }
    return out - first;
}

QString textOfUtf8(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return QString::fromUtf8(bytes);
    // Bytes all below 0x80 (document numbers, codes, dates) are the same
    // characters in Latin-1, whose conversion widens them straight into
    // the text.
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    if (utf8BytesAllAscii(begin, begin + bytes.size())) {
        // Widened straight into a text of that size, as QString::fromLatin1
        // does, without its calls: most such texts are a dozen bytes.
        QString text(bytes.size(), Qt::Uninitialized);
        widenAscii(begin, bytes.size(), reinterpret_cast<char16_t*>(text.data()));
        return text;
    }
    // Checked and decoded in one pass onto the stack (no more units than
    // bytes), then copied into a text that takes no more room than it needs.
    QVarLengthArray<char16_t, 512> units;
    units.resize(bytes.size());
    const qsizetype count = decodeUtf8(bytes, units.data());
    if (count < 0)
        return QString::fromUtf8(bytes);
    return QString(reinterpret_cast<const QChar*>(units.constData()), count);
}

bool keepsUtf8Bytes(QByteArrayView bytes)
{
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = at + bytes.size();
    if (bytes.size() >= 3 && at[0] == 0xEF && at[1] == 0xBB && at[2] == 0xBF)
        return false;
    while (at < end) {
        if (*at < 0x80) {
            ++at;
            continue;
        }
        const int length = sequenceAt(at, end);
        if (length == 0)
            return false;
        at += length;
    }
    return true;
}

bool equalsUtf8(QStringView text, QByteArrayView bytes)
{
    const char16_t* units = text.utf16();
    const qsizetype count = text.size();
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* at = begin;
    const auto* end = at + bytes.size();
    qsizetype i = 0;
    // Each unit is matched with the well-formed sequence of the same
    // character, and a character of one that is another one's tells them
    // apart; what else comes (a surrogate, a character past U+FFFF,
    // malformed bytes, a leading byte order mark) takes Qt's comparison of
    // the whole.
    while (i < count && at < end) {
        const char16_t c = units[i];
        const unsigned char lead = *at;
        if (lead < 0x80) {
            if (c != lead)
                return false;
            ++i;
            ++at;
            continue;
        }
        const int length = sequenceAt(at, end);
        if (length == 0 || length == 4 || (c >= 0xD800 && c <= 0xDFFF))
            break;
        const char32_t decoded = length == 2 ? char32_t(((lead & 0x1F) << 6) | (at[1] & 0x3F))
                                             : char32_t(((lead & 0x0F) << 12) | ((at[1] & 0x3F) << 6) | (at[2] & 0x3F));
        if (decoded == 0xFEFF && at == begin)
            break;
        if (decoded != c)
            return false;
        ++i;
        at += length;
    }
    if (i == count && at == end)
        return true;
    // Past the first character, what is left of one side alone makes at
    // least one unit more of its own.
    if (at != begin && (i == count || at == end) && (i < count || at < end))
        return false;
    return QAnyStringView::equal(text, QUtf8StringView(bytes.data(), bytes.size()));
}

}  // namespace ado
