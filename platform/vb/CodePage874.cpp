/*
 * Converts between UTF-16 text and code page 874 bytes with two lookup tables, filled on first use
 * and only read afterwards. Both encoders write one byte for each UTF-16 unit, so positions in
 * text and bytes match, and a surrogate pair becomes two question marks. A zero in the reverse
 * table means the code page has no such character, which is why the encoders test for U+0000
 * separately. Asc and Chr use the same tables for a single character.
 */
#include "platform/vb/CodePage874.h"

#include "platform/vb/Error.h"

#include <iconv.h>

#include <array>

namespace vb {

namespace cp874 {

namespace {

constexpr unsigned char kTickByte = 0xFE;
const iconv_t kBadIconv = reinterpret_cast<iconv_t>(-1);

// One table each way, built once through iconv. The upper half of the code
// page is 128 bytes, so the tables are tiny and lookups need no locking.
struct Tables {
    std::array<char16_t, 256> toUnicode{};
    std::array<unsigned char, 65536> fromUnicode{};  // 0 = not in the code page

    Tables()
    {
        iconv_t cd = iconv_open("UTF-16LE", "CP874");
        for (int b = 0; b < 256; ++b) {
            // Stands unless a branch below finds a mapping; when iconv offers no converter, only
            // the bytes below 0x80 and the tick mark are mapped.
            char16_t u = 0xFFFD;
            if (b < 0x80) {
                u = char16_t(b);
            } else if (b == kTickByte) {
                u = TickMark;
            } else if (cd != kBadIconv) {
                char in = char(b);
                char out[4];
                char* inPtr = &in;
                char* outPtr = out;
                size_t inLeft = 1;
                size_t outLeft = sizeof out;
                iconv(cd, nullptr, nullptr, nullptr, nullptr);
                // Exactly one UTF-16 unit must come out: two of the four bytes used, two left.
                // Byte 0xA1 gives 01 0E, low byte first, which joins to U+0E01.
                if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && outLeft == 2)
                    u = char16_t(uchar(out[0]) | (uchar(out[1]) << 8));
            }
            toUnicode[b] = u;
            // U+FFFD marks undefined bytes, so it must not encode back to one of them.
            if (u != 0xFFFD && b != 0)
                fromUnicode[u] = uchar(b);
        }
        if (cd != kBadIconv)
            iconv_close(cd);
    }

    static unsigned char uchar(char c) { return static_cast<unsigned char>(c); }
};

const Tables& tables()
{
    static const Tables t;
    return t;
}

}  // namespace

QByteArray encode(const QString& text)
{
    const Tables& t = tables();
    // A byte a UTF-16 unit, written in place: appending byte by byte costs
    // more than the lookups.
    QByteArray out(text.size(), Qt::Uninitialized);
    char* to = out.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const unsigned char b = t.fromUnicode[u];
        *to++ = u == 0 ? '\0' : b ? char(b) : '?';
    }
    return out;
}

qsizetype appendEncoded(QStringView text, QByteArray& out)
{
    const Tables& t = tables();
    const qsizetype start = out.size();
    out.resize(start + text.size());
    char* to = out.data() + start;
    qsizetype first = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        const unsigned char b = t.fromUnicode[u];
        if (b == 0 && u != 0 && first < 0)
            first = i;
        *to++ = u == 0 ? '\0' : b ? char(b) : '?';
    }
    return first;
}

qsizetype firstUnencodable(QStringView text, QStringView refused)
{
    const Tables& t = tables();
    // The refused characters below 128 (the usual ones) as bits, the
    // others compared one by one.
    quint64 low[2] = {0, 0};
    bool others = false;
    for (const QChar r : refused) {
        if (r.unicode() < 128)
            low[r.unicode() / 64] |= quint64(1) << (r.unicode() % 64);
        else
            others = true;
    }
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        // ASCII is always in the code page, so the bits alone decide here. A refused "|" (124) is
        // bit 60 of low[1].
        if (u < 128) {
            if (low[u / 64] & (quint64(1) << (u % 64)))
                return i;
            continue;
        }
        if (t.fromUnicode[u] == 0 || (others && refused.contains(QChar(u))))
            return i;
    }
    return -1;
}

QString decode(const QByteArray& bytes)
{
    const Tables& t = tables();
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out.append(QChar(t.toUnicode[static_cast<unsigned char>(b)]));
    return out;
}

}  // namespace cp874

int Asc(const QString& s)
{
    if (s.isEmpty())
        Raise(ErrNo::InvalidProcedureCall);
    // The unsigned cast keeps bytes of the upper half at 128 to 255 instead of negative. A
    // character the code page lacks gives 63, the question mark.
    return static_cast<unsigned char>(cp874::encode(s.left(1)).at(0));
}

QString Chr(int code)
{
    if (code < 0 || code > 255)
        Raise(ErrNo::InvalidProcedureCall);
    return cp874::decode(QByteArray(1, char(code)));
}

}  // namespace vb
