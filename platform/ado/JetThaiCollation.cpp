#include "platform/ado/JetThaiCollation.h"

#include "platform/ado/JetTranslator.h"

#include <QCollator>
#include <QLocale>
#include <QStringDecoder>
#include <QVarLengthArray>

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace ado {

namespace {

QCollator thaiCollator()
{
    QCollator collator(QLocale(QLocale::Thai, QLocale::Thailand));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

}  // namespace

namespace thaiorder {

// The places of the printable ASCII characters (blank to "~") in the
// collator's order, read from the collator once. Where two texts, alike
// up to some place (letter case aside), first differ in two such
// characters, or where one ends and the other goes on with one, that
// difference decides their order: each of these characters weighs at the
// first level on its own, and none joins a character before or after it
// into one unit (as a leading Thai vowel joins the consonant after it),
// so the alike part weighs the same in both texts and nothing after the
// difference counts. The collator is asked whether it sorts them so (each
// weighs, and more than the blank that follows a lower one; letters
// differing in case only are equal); when it does not, no order is taken
// from the places.
class AsciiPlaces {
public:
    explicit AsciiPlaces(const QCollator& collator)
    {
        m_place.fill(-1);
        std::vector<char> chars;
        for (char c = ' '; c <= '~'; ++c)
            chars.push_back(c);
        const auto text = [](char c) { return QString(QLatin1Char(c)); };
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        std::stable_sort(chars.begin(), chars.end(),
                         [&](char a, char b) { return collator.compare(text(a), text(b)) < 0; });
        qint8 place = 0;
        for (size_t i = 0; i < chars.size(); ++i) {
            if (i > 0 && collator.compare(text(chars[i - 1]), text(chars[i])) != 0) {
                ++place;
                // The one above weighs more at the first level: a higher
                // character after the lower one does not turn the order.
                if (collator.compare(text(chars[i - 1]) + QStringLiteral("ฮ"), text(chars[i]) + QLatin1Char(' ')) >= 0)
                    return;
            } else if (i > 0 && lower(chars[i - 1]) != lower(chars[i])) {
                return;  // equal, and not one letter in two cases
            }
            m_place[size_t(chars[i])] = place;
        }
        // The lowest weighs too: it comes before the next one even with a
        // higher character after it.
        if (collator.compare(text(chars[0]) + QStringLiteral("ฮ"), text(chars[1])) >= 0)
            return;
        for (char c = 'a'; c <= 'z'; ++c)
            if (m_place[size_t(c)] != m_place[size_t(c - 'a' + 'A')])
                return;
        m_known = true;
    }

    // The order of two texts (UTF-8 bytes or UTF-16 units) where their
    // places decide it.
    template <typename Unit>
    std::optional<int> order(const Unit* a, qsizetype sizeA, const Unit* b, qsizetype sizeB) const
    {
        if (!m_known)
            return std::nullopt;
        constexpr qsizetype perWord = qsizetype(sizeof(quint64) / sizeof(Unit));
        const qsizetype common = std::min(sizeA, sizeB);
        qsizetype i = 0;
        while (true) {
            // Alike units, a word at a time.
            for (; i + perWord <= common; i += perWord) {
                quint64 wordA;
                quint64 wordB;
                std::memcpy(&wordA, a + i, sizeof wordA);
                std::memcpy(&wordB, b + i, sizeof wordB);
                if (wordA != wordB)
                    break;
            }
            while (i < common && a[i] == b[i])
                ++i;
            if (i == common)
                break;
            const int placeA = placeOf(a[i]);
            const int placeB = placeOf(b[i]);
            if (placeA < 0 || placeB < 0)
                return std::nullopt;
            if (placeA != placeB)
                return placeA - placeB;
            ++i;  // a letter in two cases
        }
        if (sizeA == sizeB)
            return 0;
        // The longer goes on: it comes after when what follows weighs.
        if (placeOf(sizeA > sizeB ? a[common] : b[common]) < 0)
            return std::nullopt;
        return sizeA > sizeB ? 1 : -1;
    }

    // Each place + 1, 0 for none; all 0 while the places are not known.
    std::array<quint8, 128> ranks() const
    {
        std::array<quint8, 128> ranks{};
        if (m_known)
            for (size_t c = 0; c < ranks.size(); ++c)
                ranks[c] = quint8(m_place[c] + 1);
        return ranks;
    }

private:
    int placeOf(char c) const { return static_cast<unsigned char>(c) < 128 ? m_place[size_t(c)] : -1; }
    int placeOf(char16_t c) const { return c < 128 ? m_place[size_t(c)] : -1; }

    std::array<qint8, 128> m_place;
    bool m_known = false;
};

const AsciiPlaces& asciiPlaces()
{
    static const AsciiPlaces places(thaiCollator());
    return places;
}

// The same order over UTF-8 text, as the database holds it. Equal keys (a
// sort meets many) are equal, and keys that first differ in printable
// ASCII characters (codes, numbers kept as text, names told apart by a
// number) go in order without the collator (AsciiPlaces); the others are
// read into UTF-16 on the stack for the collator.
int compareUtf8(const QCollator& collator, QByteArrayView a, QByteArrayView b)
{
    if (a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), size_t(a.size())) == 0))
        return 0;
    if (const std::optional<int> order = asciiPlaces().order(a.data(), a.size(), b.data(), b.size()))
        return *order;
    // UTF-8 takes no fewer bytes than UTF-16 takes units.
    QVarLengthArray<QChar, 256> textA(a.size() + 1);
    QVarLengthArray<QChar, 256> textB(b.size() + 1);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar* endA = decoder.appendToBuffer(textA.data(), a);
    const QChar* endB = decoder.appendToBuffer(textB.data(), b);
    return collator.compare(QStringView(textA.data(), endA), QStringView(textB.data(), endB));
}

}  // namespace thaiorder

namespace {

int compareUtf16(void* collator, int sizeA, const void* a, int sizeB, const void* b)
{
    const QStringView textA(static_cast<const QChar*>(a), sizeA / 2);
    const QStringView textB(static_cast<const QChar*>(b), sizeB / 2);
    return static_cast<QCollator*>(collator)->compare(textA, textB);
}

int compareUtf8Keys(void* collator, int sizeA, const void* a, int sizeB, const void* b)
{
    return thaiorder::compareUtf8(*static_cast<const QCollator*>(collator), QByteArrayView(static_cast<const char*>(a), sizeA),
                       QByteArrayView(static_cast<const char*>(b), sizeB));
}

void deleteCollator(void* collator)
{
    delete static_cast<QCollator*>(collator);
}

}  // namespace

void JetThaiCollation::registerOn(sqlite3* db)
{
    // One collator per handle: a handle is used by one thread at a time.
    sqlite3_create_collation_v2(db, JetTranslator::ThaiCollation, SQLITE_UTF16_ALIGNED, new QCollator(thaiCollator()),
                                compareUtf16, deleteCollator);
    sqlite3_create_collation_v2(db, JetTranslator::ThaiCollation, SQLITE_UTF8, new QCollator(thaiCollator()),
                                compareUtf8Keys, deleteCollator);
}

int JetThaiCollation::compare(QStringView a, QStringView b)
{
    int order = 0;
    if (const std::optional<int> known = thaiorder::asciiPlaces().order(a.utf16(), a.size(), b.utf16(), b.size())) {
        order = *known;
    } else {
        thread_local const QCollator collator = thaiCollator();
        order = collator.compare(a, b);
    }
    return order < 0 ? -1 : order > 0 ? 1 : 0;
}

int JetThaiCollation::compareUtf8(QByteArrayView a, QByteArrayView b)
{
    thread_local const QCollator collator = thaiCollator();
    return thaiorder::compareUtf8(collator, a, b);
}

const std::array<quint8, 128>& JetThaiCollation::asciiRanks()
{
    static const std::array<quint8, 128> ranks = thaiorder::asciiPlaces().ranks();
    return ranks;
}

QCollatorSortKey JetThaiCollation::sortKey(const QString& text)
{
    thread_local const QCollator collator = thaiCollator();
    return collator.sortKey(text);
}

}  // namespace ado
