#include "platform/ado/DistinctTexts.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/JetThaiCollation.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/Utf8Bytes.h"

#include <algorithm>
#include <numeric>

namespace ado {

namespace distincttexts {

// NOCASE's fold: ASCII letters in lower case, every other unit as it is.
inline char16_t folded(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c;
}

quint64 foldedHash(QStringView text)
{
    quint64 hash = 14695981039346656037ull;  // FNV-1a
    const char16_t* units = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i)
        hash = (hash ^ folded(units[i])) * 1099511628211ull;
    // FNV's low bits hardly tell apart texts that differ near their end;
    // the table takes its slot from them: the high ones mixed in.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

bool foldedEqual(QStringView a, QStringView b)
{
    if (a.size() != b.size())
        return false;
    const char16_t* unitsA = a.utf16();
    const char16_t* unitsB = b.utf16();
    for (qsizetype i = 0; i < a.size(); ++i)
        if (unitsA[i] != unitsB[i] && folded(unitsA[i]) != folded(unitsB[i]))
            return false;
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
// order first read. A slot holds a text's number and the high half of its
// hash, so that a probe past another text reads the slot alone (a table
// of many thousand names is far larger than the cache).
class FoldedTexts {
public:
    // Adds the text unless one equal to it is there.
    void add(QString text)
    {
        const quint64 hash = foldedHash(text);
        if (size_t(m_texts.size() + 1) * 2 > m_slots.size())
            grow();
        const size_t mask = m_slots.size() - 1;
        const quint64 high = hash & kHighHalf;
        for (size_t slot = size_t(hash) & mask;; slot = (slot + 1) & mask) {
            const quint64 held = m_slots[slot];
            if (held == 0) {
                m_slots[slot] = high | (quint64(m_texts.size()) + 1);
                m_texts.append(std::move(text));
                m_hashes.push_back(hash);
                return;
            }
            if ((held & kHighHalf) == high && foldedEqual(m_texts[qsizetype(held & ~kHighHalf) - 1], text))
                return;
        }
    }

    QStringList& texts() { return m_texts; }

private:
    static constexpr quint64 kHighHalf = 0xFFFFFFFF00000000ull;

    void grow()
    {
        std::vector<quint64> table(std::max<size_t>(64, m_slots.size() * 2), 0);
        const size_t mask = table.size() - 1;
        for (qsizetype i = 0; i < m_texts.size(); ++i) {
            const quint64 hash = m_hashes[size_t(i)];
            size_t slot = size_t(hash) & mask;
            while (table[slot] != 0)
                slot = (slot + 1) & mask;
            table[slot] = (hash & kHighHalf) | (quint64(i) + 1);
        }
        m_slots = std::move(table);
    }

    QStringList m_texts;
    std::vector<quint64> m_hashes;  // each text's, for growing
    std::vector<quint64> m_slots;   // the hash's high half | a text's number + 1; 0 for none
};

}  // namespace distincttexts

QStringList distinctTexts(Connection& connection, const QString& sql, const std::vector<vb::Variant>& parameters,
                          const QString& emptyAs)
{
    ForwardRead read(connection, sql, parameters);
    const bool server = connection.database()->dialect() == SharedDatabase::Dialect::PostgreSql;
    distincttexts::FoldedTexts distinct;
    while (read.next()) {
        const QByteArrayView bytes = read.textBytes(0);
        QString text = !bytes.isEmpty() ? textOfUtf8(bytes) : bytes.isNull() ? read.text(0) : QString();
        if (text.isEmpty() || (server && distincttexts::weighsNothing(text)))
            distinct.add(emptyAs);
        else
            distinct.add(std::move(text));
    }
    QStringList& texts = distinct.texts();

    std::vector<quint32> order(size_t(texts.size()));
    std::iota(order.begin(), order.end(), quint32(0));
    const QStringList& sorting = texts;
    std::stable_sort(order.begin(), order.end(), [&sorting](quint32 a, quint32 b) {
        return JetThaiCollation::compare(sorting[a], sorting[b]) < 0;
    });
    // Into that order where they are (no second list of them): each cycle
    // of the order walked once, its place k taking the text from order[k].
    std::vector<bool> placed(order.size(), false);
    for (size_t start = 0; start < order.size(); ++start) {
        if (placed[start])
            continue;
        QString first = std::move(texts[qsizetype(start)]);
        size_t k = start;
        while (order[k] != start) {
            texts[qsizetype(k)] = std::move(texts[qsizetype(order[k])]);
            placed[k] = true;
            k = order[k];
        }
        texts[qsizetype(k)] = std::move(first);
        placed[k] = true;
    }
    if (connection.database()->dialect() == SharedDatabase::Dialect::PostgreSql) {
        // The server's DISTINCT keeps one of the texts its collation holds equal.
        qsizetype kept = 0;
        for (qsizetype k = 0; k < texts.size(); ++k) {
            if (kept > 0 && JetThaiCollation::compare(texts[kept - 1], texts[k]) == 0)
                continue;
            if (kept != k)
                texts[kept] = std::move(texts[k]);
            ++kept;
        }
        texts.resize(kept);
    }
    return std::move(texts);
}

}  // namespace ado
