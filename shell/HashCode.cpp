/*
 * Turns a password into hexadecimal text in three passes, each reading the text the one before it
 * built. The result is compared with a stored digest, so the code page 874 bytes, the positions
 * counted from 1 and the order of the operations must not change.
 */
#include "shell/HashCode.h"

#include "platform/vb/CodePage874.h"
#include "platform/vb/Convert.h"

namespace {

// The two constants of the first pass. Small enough that nothing overflows
// for passwords of up to 15 characters.
constexpr qint32 kFirstPassAddend = 7;
constexpr qint32 kFirstPassMultiplier = 31;

}  // namespace

QString EncodePassword(const QString& password)
{
    using vb::AddLng;
    using vb::MulLng;
    const QByteArray p = vb::cp874::encode(password);
    const qint32 n = qint32(p.size());
    auto code = [](const QByteArray& text, qint32 position) {
        return qint32(static_cast<unsigned char>(text.at(position - 1)));
    };

    QString t1;
    for (qint32 i = 1; i <= n; ++i) {
        const qint32 c = code(p, i);
        // For "A" (n = 1, c = 65): 1 ^ 1 ^ 65 * (1 + 65 + 7) = 4745, times 31 is 147095, which
        // adds "23E97".
        const qint32 a = n ^ i ^ MulLng(c, AddLng(AddLng(n, c), kFirstPassAddend));
        t1 += vb::Hex(MulLng(a, kFirstPassMultiplier));
    }

    const QByteArray t1Bytes = t1.toLatin1();
    const qint32 m = qint32(t1Bytes.size());
    QString t2;
    for (qint32 i = 1; i <= n; ++i) {
        // Position i exists in t1Bytes because each password byte added at least one digit to t1.
        const qint32 sum = AddLng(AddLng(AddLng(n, i), code(p, i)), code(t1Bytes, i));
        t2 += vb::Hex(AddLng(i, MulLng(m, sum)));
    }

    const QByteArray t2Bytes = t2.toLatin1();
    QString digest;
    qint32 k = 0;
    for (qint32 j = 1; j <= qint32(t2Bytes.size()); ++j) {
        // Walks the password bytes in a circle, as t2 is at least as long as the password.
        k = k + 1;
        if (k > n)
            k = 1;
        digest += vb::Hex(code(p, k) ^ code(t2Bytes, j));
    }
    return digest;
}
