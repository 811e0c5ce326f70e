#include "platform/ado/ColumnTexts.h"

#include "platform/ado/LastingTexts.h"
#include "platform/ado/Utf8Bytes.h"

namespace ado {

int ColumnTexts::add(const char* stored, quint32 size, size_t hash)
{
    if (int(m_keys.size()) >= MaxEntries)
        return -1;
    // At most a quarter of the buckets full: a look-up mostly finds its
    // text, or an empty bucket, at the first bucket it reads.
    if ((m_keys.size() + 1) * 4 > m_buckets.size())
        grow();
    m_keys.push_back(Key{stored, size});
    m_texts.emplace_back();
    const size_t mask = m_buckets.size() - 1;
    size_t i = hash & mask;
    while (m_buckets[i] != 0)
        i = (i + 1) & mask;
    m_buckets[i] = (quint64(hash) & kHighHalf) | quint64(m_keys.size());
    return int(m_keys.size()) - 1;
}

void ColumnTexts::grow()
{
    // The entries' hashes are not kept: each is worked out again from its
    // bytes, which a column grows too seldom to miss.
    std::vector<quint64> buckets(m_buckets.empty() ? 64 : m_buckets.size() * 2, 0);
    const size_t mask = buckets.size() - 1;
    for (size_t e = 0; e < m_keys.size(); ++e) {
        const size_t hash = hashOf(m_keys[e].bytes, m_keys[e].size);
        size_t i = hash & mask;
        while (buckets[i] != 0)
            i = (i + 1) & mask;
        buckets[i] = (quint64(hash) & kHighHalf) | quint64(e + 1);
    }
    m_buckets = std::move(buckets);
}

void ColumnTexts::endRound()
{
    if (m_hits * 4 < m_lookups)
        m_active = false;
    else
        ++m_rounds;
    m_lookups = 0;
    m_hits = 0;
}

void ColumnTexts::convert(int entry) const
{
    const Key& key = m_keys[size_t(entry)];
    Text& text = m_texts[size_t(entry)];
    // Read from row after row, and most often let go at once: a lasting
    // text costs neither the copy nor its end an atomic step. The texts a
    // column kept before it showed that they seldom repeat are converted
    // as their own, so as not to spend the program's budget on them.
    const QByteArrayView bytes(key.bytes, qsizetype(key.size));
    text.text = repeats() ? LastingTexts::program().text(bytes) : textOfUtf8(bytes);
    text.converted = true;
}

}  // namespace ado
