/*
 * Makes and checks stored passwords in two forms. The legacy digest is three arithmetic passes
 * over the password's code page 874 bytes; the present form is a random salt and a PBKDF2 hash
 * written as one text. PasswordMatches picks the form by a leading "$": it either parses the text
 * and derives again with the stored salt and rounds, or makes the digest again. New hashes and the
 * rehash question take their round count from the same place, so a test's override governs both.
 */
#include "shell/passwords/HashCode.h"

#include "platform/vb/CodePage874.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QByteArray>
#include <QStringList>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

// The two constants of the first pass. Small enough that nothing overflows
// for passwords of up to 15 characters.
constexpr qint32 kFirstPassAddend = 7;
constexpr qint32 kFirstPassMultiplier = 31;

}  // namespace

// Worked through for "A" (code 65, n = 1): the first pass gives 1 xor 1 xor 65 * (1 + 65 + 7) =
// 4745, times 31 = 147095, so t1 is "23E97". With m = 5 the second gives 1 + 5 * (1 + 1 + 65 + 50)
// = 586, so t2 is "24A". The third xors 65 with the code of each character of t2: "73", "75" and
// "0", together "73750".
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
        const qint32 a = n ^ i ^ MulLng(c, AddLng(AddLng(n, c), kFirstPassAddend));
        t1 += vb::Hex(MulLng(a, kFirstPassMultiplier));
    }

    const QByteArray t1Bytes = t1.toLatin1();
    const qint32 m = qint32(t1Bytes.size());
    QString t2;
    // t1 has at least one hex digit for each byte of the password, so position i is always inside
    // it.
    for (qint32 i = 1; i <= n; ++i) {
        const qint32 sum = AddLng(AddLng(AddLng(n, i), code(p, i)), code(t1Bytes, i));
        t2 += vb::Hex(AddLng(i, MulLng(m, sum)));
    }

    const QByteArray t2Bytes = t2.toLatin1();
    QString digest;
    qint32 k = 0;
    for (qint32 j = 1; j <= qint32(t2Bytes.size()); ++j) {
        k = k + 1;
        // k goes round the password's bytes, 1 to n. With an empty password t2 is empty too, so
        // the loop never reads p.
        if (k > n)
            k = 1;
        digest += vb::Hex(code(p, k) ^ code(t2Bytes, j));
    }
    return digest;
}

// The salted password hash, over OpenSSL's PBKDF2.

namespace {

const QString kTag = QStringLiteral("$pbkdf2-sha256$");
constexpr int kSaltBytes = 16;
constexpr int kHashBytes = 32;
// A stored count above this is refused rather than run for minutes.
constexpr int kMostIterations = 50'000'000;

int& iterationsOverride()
{
    static int iterations = 0;
    return iterations;
}

int currentIterations()
{
    return iterationsOverride() > 0 ? iterationsOverride() : kPasswordHashIterations;
}

QByteArray base64(const QByteArray& bytes)
{
    return bytes.toBase64(QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals);
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations)
{
    const QByteArray text = password.toUtf8();
    QByteArray hash(kHashBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(text.constData(), int(text.size()),
                          reinterpret_cast<const unsigned char*>(salt.constData()), int(salt.size()),
                          iterations, EVP_sha256(), kHashBytes, reinterpret_cast<unsigned char*>(hash.data()))
        != 1)
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("The password hash could not be made."));
    return hash;
}

// The parts of a stored hash; false when it is not one of ours.
struct StoredHash {
    int iterations = 0;
    QByteArray salt;
    QByteArray hash;
};

bool parse(const QString& stored, StoredHash* out)
{
    if (!stored.startsWith(kTag))
        return false;
    // The tag's closing "$" is cut off with it, so rounds, salt and hash are left: exactly three
    // parts.
    const QStringList parts = stored.mid(kTag.size()).split(QLatin1Char('$'));
    if (parts.size() != 3)
        return false;
    bool ok = false;
    out->iterations = parts.at(0).toInt(&ok);
    if (!ok || out->iterations < 1 || out->iterations > kMostIterations)
        return false;
    const auto options = QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors;
    const auto salt = QByteArray::fromBase64Encoding(parts.at(1).toLatin1(), options);
    const auto hash = QByteArray::fromBase64Encoding(parts.at(2).toLatin1(), options);
    // The check on the hash's length lets PasswordMatches compare kHashBytes bytes without looking
    // at the size again.
    if (!salt || !hash || salt.decoded.size() < 8 || hash.decoded.size() != kHashBytes)
        return false;
    out->salt = salt.decoded;
    out->hash = hash.decoded;
    return true;
}

}  // namespace

QString HashPassword(const QString& password)
{
    if (password.isEmpty())
        return {};
    QByteArray salt(kSaltBytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(salt.data()), kSaltBytes) != 1)
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("No random salt for the password hash."));
    const int iterations = currentIterations();
    return kTag + QString::number(iterations) + QLatin1Char('$') + QString::fromLatin1(base64(salt))
        + QLatin1Char('$') + QString::fromLatin1(base64(derive(password, salt, iterations)));
}

bool PasswordMatches(const QString& password, const QString& stored)
{
    if (stored.isEmpty() || password.isEmpty())
        return false;
    if (stored.startsWith(QLatin1Char('$'))) {
        StoredHash parts;
        if (!parse(stored, &parts))
            return false;
        // The rounds come from the stored text, so older hashes still match after
        // kPasswordHashIterations changes.
        const QByteArray hash = derive(password, parts.salt, parts.iterations);
        return CRYPTO_memcmp(hash.constData(), parts.hash.constData(), kHashBytes) == 0;
    }
    try {
        return stored.compare(EncodePassword(password), Qt::CaseInsensitive) == 0;
    } catch (const vb::Error&) {
        return false;  // a password the legacy digest cannot take was never stored that way
    }
}

bool PasswordNeedsRehash(const QString& stored)
{
    StoredHash parts;
    // parts is read only after a successful parse; a malformed text also counts as needing a new
    // hash.
    return !parse(stored, &parts) || parts.iterations < currentIterations();
}

void SetPasswordHashIterationsForTests(int iterations)
{
    iterationsOverride() = iterations;
}
