#include "platform/ado/DistinctTexts.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/JetThaiCollation.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/ThaiTextOrder.h"
#include "platform/ado/Utf8Bytes.h"

#include <algorithm>
#include <cstring>

namespace ado {

namespace distincttexts {

// NOCASE's fold of eight bytes of UTF-8: ASCII capitals in lower case,
// every other byte as it is (a byte of a longer character is 0x80 or more).
inline quint64 foldedWord(quint64 word)
{
    constexpr quint64 kHigh = 0x8080808080808080ull;
    const quint64 low = word & ~kHigh;
    const quint64 fromA = low + 0x3F3F3F3F3F3F3F3Full;  // high bit: 'A' or above
    const quint64 pastZ = low + 0x2525252525252525ull;  // high bit: above 'Z'
    const quint64 capital = fromA & ~pastZ & ~word & kHigh;
    return word | (capital >> 2);
}

// Up to eight bytes from `at`, zeros after the text's end.
inline quint64 wordAt(const char* at, qsizetype left)
{
    quint64 word = 0;
    if (left >= qsizetype(sizeof word))
        std::memcpy(&word, at, sizeof word);
    else
        std::memcpy(&word, at, size_t(left));
    return word;
}

quint64 foldedHash(QByteArrayView text)
{
    quint64 hash = quint64(text.size()) * 0x9E3779B97F4A7C15ull;
    for (qsizetype i = 0; i < text.size(); i += qsizetype(sizeof(quint64))) {
        hash = (hash ^ foldedWord(wordAt(text.data() + i, text.size() - i))) * 0xff51afd7ed558ccdull;
        hash ^= hash >> 29;
    }
    hash *= 0xc4ceb9fe1a85ec53ull;
    hash ^= hash >> 32;
    return hash;
}

bool foldedEqual(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); i += qsizetype(sizeof(quint64))) {
        const quint64 wordA = wordAt(a.data() + i, a.size() - i);
        const quint64 wordB = wordAt(b.data() + i, b.size() - i);
        if (wordA != wordB && foldedWord(wordA) != foldedWord(wordB))
            return false;
    }
    return true;
}

// Whether the server's collation holds `text` equal to the empty text
// (its "x = ''" is true): made only of characters that weigh nothing there,
// as control characters do. A letter, a digit, a blank or other printable
// ASCII character weighs, so the collator is asked about the rare rest.
bool weighsNothing(QStringView text)
{
    for (const QChar c : text) {
        if ((c.unicode() >= 0x20 && c.unicode() < 0x7F) || c.isLetterOrNumber())
            return false;
    }
    return JetThaiCollation::compare(text, QStringView()) == 0;
}

// The texts read so far, each once as NOCASE tells them apart, in the
// order first read: each as well-formed UTF-8 (to tell texts apart and
// put them in order) and as the UTF-16 units it is shown in, in two blocks
// (no text object made for a name until the list is made). A slot holds a
// text's number and the high half of its hash, so that a probe past
// another text reads the slot alone (a table of many thousand names is far
// larger than the cache).
class FoldedTexts {
public:
    struct Text {
        qsizetype bytesAt;
        qsizetype bytes;
        qsizetype unitsAt;
        qsizetype units;
    };
    // The blocks the texts are held in. A window reads its list again at
    // each opening: blocks kept from one reading to the next are there
    // in memory already, where new ones of many megabytes would each cost
    // the system a fault a page. The UTF-16 block alone goes with the
    // list made.
    struct Blocks {
        std::vector<char> bytes;      // the texts' UTF-8, one after another
        std::vector<char16_t> units;  // their UTF-16, one after another
        size_t unitsBefore = 0;       // the size of the block the last list took
        std::vector<Text> texts;
        std::vector<quint64> hashes;  // each text's, for growing
        std::vector<quint64> table;   // the hash's high half | a text's number + 1; 0 for none
    };

    FoldedTexts(Blocks& blocks, const QString& emptyAs)
        : m_emptyAs(emptyAs),
          m_emptyBytes(emptyAs.toUtf8()),
          m_bytes(blocks.bytes),
          m_units(blocks.units),
          m_unitsBefore(blocks.unitsBefore),
          m_texts(blocks.texts),
          m_hashes(blocks.hashes),
          m_slots(blocks.table)
    {
        m_bytes.clear();
        // Room for as many as the last reading's list, made at once: a
        // block grown step by step is copied at each step.
        m_units.clear();
        m_units.reserve(blocks.unitsBefore);
        m_texts.clear();
        m_hashes.clear();
        std::fill(m_slots.begin(), m_slots.end(), 0);
    }

    // Adds the text of non-empty bytes as the engine gives them unless one
    // equal to it is there. Bytes are the text QString::fromUtf8 reads in
    // them (malformed ones, a leading byte order mark); one that reads as
    // empty or, on the server, weighs nothing, is the empty one's stand-in.
    void add(QByteArrayView bytes, bool server)
    {
        const quint64 hash = foldedHash(bytes);
        if (find(bytes, hash))
            return;
        const size_t unitsAt = m_units.size();
        m_units.resize(unitsAt + size_t(bytes.size()));
        const qsizetype count = decodeUtf8(bytes, m_units.data() + unitsAt);
        if (count >= 0) {
            m_units.resize(unitsAt + size_t(count));
            if (server && weighsNothing(QStringView(m_units.data() + unitsAt, count))) {
                m_units.resize(unitsAt);
                addEmpty();
            } else {
                insert(bytes, hash, unitsAt);
            }
            return;
        }
        m_units.resize(unitsAt);
        const QString text = QString::fromUtf8(bytes);
        QByteArray canonical = text.toUtf8();
        // Held as bytes that read back as the text: a byte order mark it
        // begins with takes one before it that the reading drops.
        if (canonical.startsWith("\xEF\xBB\xBF"))
            canonical.prepend("\xEF\xBB\xBF");
        if (text.isEmpty() || (server && weighsNothing(text)))
            addEmpty();
        else if (const quint64 canonicalHash = foldedHash(canonical); !find(canonical, canonicalHash))
            insert(canonical, canonicalHash, appendUnits(text));
    }

    // Adds the stand-in for Null and empty texts unless a text equal to it is there.
    void addEmpty()
    {
        const quint64 hash = foldedHash(m_emptyBytes);
        if (!find(m_emptyBytes, hash))
            insert(m_emptyBytes, hash, appendUnits(m_emptyAs));
    }

    qsizetype size() const { return qsizetype(m_texts.size()); }
    QByteArrayView bytes(qsizetype text) const
    {
        const Text& held = m_texts[size_t(text)];
        return QByteArrayView(m_bytes.data() + held.bytesAt, held.bytes);
    }
    // The texts numbered in `order`, in that order, their units' block
    // handed over: the list is made without a copy of its texts.
    vb::PackedTexts take(const std::vector<quint32>& order)
    {
        std::vector<vb::PackedTexts::Place> places;
        places.reserve(order.size());
        for (const quint32 text : order)
            places.push_back({m_texts[text].unitsAt, m_texts[text].units});
        m_unitsBefore = m_units.size();
        return vb::PackedTexts(std::move(m_units), std::move(places));
    }

private:
    static constexpr quint64 kHighHalf = 0xFFFFFFFF00000000ull;

    bool find(QByteArrayView bytes, quint64 hash) const
    {
        if (m_slots.empty())
            return false;
        const size_t mask = m_slots.size() - 1;
        const quint64 high = hash & kHighHalf;
        for (size_t slot = size_t(hash) & mask;; slot = (slot + 1) & mask) {
            const quint64 held = m_slots[slot];
            if (held == 0)
                return false;
            if ((held & kHighHalf) == high && foldedEqual(this->bytes(qsizetype(held & ~kHighHalf) - 1), bytes))
                return true;
        }
    }

    size_t appendUnits(QStringView text)
    {
        const size_t unitsAt = m_units.size();
        m_units.insert(m_units.end(), text.utf16(), text.utf16() + text.size());
        return unitsAt;
    }

    // A text not there yet, whose units are the last ones from `unitsAt` on.
    void insert(QByteArrayView bytes, quint64 hash, size_t unitsAt)
    {
        if ((m_texts.size() + 1) * 2 > m_slots.size())
            grow();
        place(m_slots, hash, size());
        m_texts.push_back({qsizetype(m_bytes.size()), bytes.size(), qsizetype(unitsAt), qsizetype(m_units.size() - unitsAt)});
        m_hashes.push_back(hash);
        m_bytes.insert(m_bytes.end(), bytes.data(), bytes.data() + bytes.size());
    }

    static void place(std::vector<quint64>& table, quint64 hash, qsizetype text)
    {
        const size_t mask = table.size() - 1;
        size_t slot = size_t(hash) & mask;
        while (table[slot] != 0)
            slot = (slot + 1) & mask;
        table[slot] = (hash & kHighHalf) | (quint64(text) + 1);
    }

    void grow()
    {
        m_slots.assign(std::max<size_t>(64, m_slots.size() * 2), 0);
        for (size_t i = 0; i < m_hashes.size(); ++i)
            place(m_slots, m_hashes[i], qsizetype(i));
    }

    const QString m_emptyAs;
    const QByteArray m_emptyBytes;
    std::vector<char>& m_bytes;
    std::vector<char16_t>& m_units;
    size_t& m_unitsBefore;
    std::vector<Text>& m_texts;
    std::vector<quint64>& m_hashes;
    std::vector<quint64>& m_slots;
};

}  // namespace distincttexts

vb::PackedTexts distinctTexts(Connection& connection, const QString& sql, const std::vector<vb::Variant>& parameters,
                              const QString& emptyAs)
{
    ForwardRead read(connection, sql, parameters);
    // A year's names come one by one rather than as one result of them all.
    read.streamRows();
    const bool server = connection.database()->dialect() == SharedDatabase::Dialect::PostgreSql;
    thread_local distincttexts::FoldedTexts::Blocks blocks;
    distincttexts::FoldedTexts distinct(blocks, emptyAs);
    while (read.next()) {
        const QByteArrayView bytes = read.textBytes(0);
        if (!bytes.isEmpty()) {
            distinct.add(bytes, server);
        } else if (bytes.isNull()) {
            // Null, or a value of another type as text.
            const QString text = read.text(0);
            if (text.isEmpty())
                distinct.addEmpty();
            else
                distinct.add(text.toUtf8(), server);
        } else {
            distinct.addEmpty();
        }
    }

    thread_local std::vector<QByteArrayView> texts;
    texts.clear();
    for (qsizetype i = 0; i < distinct.size(); ++i)
        texts.push_back(distinct.bytes(i));
    std::vector<quint32> order = thaiTextOrder(texts);
    if (server) {
        // The server's DISTINCT keeps one of the texts its collation holds equal.
        size_t kept = 0;
        for (size_t k = 0; k < order.size(); ++k) {
            if (kept > 0 && JetThaiCollation::compareUtf8(texts[order[kept - 1]], texts[order[k]]) == 0)
                continue;
            order[kept++] = order[k];
        }
        order.resize(kept);
    }
    return distinct.take(order);
}

}  // namespace ado
