#include "platform/ado/ColumnTexts.h"

#include <cstring>

namespace ado {

namespace {

// After this many look-ups, a column that found fewer than a quarter of
// its texts already kept is looked up no more.
constexpr int kTrialLookups = 1024;

}  // namespace

size_t ColumnTexts::hashOf(const char* bytes, quint32 size)
{
    // Eight bytes at a time, mixed as MurmurHash3 finishes; the low bits
    // choose the bucket, so the last mix spreads every byte into them.
    quint64 h = 0x9E3779B97F4A7C15ull ^ size;
    quint32 left = size;
    for (; left >= 8; left -= 8, bytes += 8) {
        quint64 word;
        std::memcpy(&word, bytes, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    quint64 tail = 0;
    if (left > 0 && size >= 8) {
        // The last bytes with the ones before them, in one read; the
        // shift leaves the same word as the bytes alone would make.
        std::memcpy(&tail, bytes + left - 8, 8);
        tail >>= 8 * (8 - left);
    } else {
        for (quint32 i = 0; i < left; ++i)
            tail |= quint64(quint8(bytes[i])) << (8 * i);
    }
    h ^= tail;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDull;
    h ^= h >> 33;
    h *= 0xC4CEB9FE1A85EC53ull;
    h ^= h >> 33;
    return size_t(h);
}

int ColumnTexts::find(const char* bytes, quint32 size, size_t hash)
{
    int found = -1;
    if (!m_buckets.empty()) {
        const size_t mask = m_buckets.size() - 1;
        for (size_t i = hash & mask; m_buckets[i] != 0; i = (i + 1) & mask) {
            const Entry& e = m_entries[m_buckets[i] - 1];
            if (e.hash == hash && e.size == size && std::memcmp(e.bytes, bytes, size) == 0) {
                found = int(m_buckets[i] - 1);
                break;
            }
        }
    }
    if (m_lookups < kTrialLookups) {
        ++m_lookups;
        if (found >= 0)
            ++m_hits;
        if (m_lookups == kTrialLookups && m_hits * 4 < m_lookups)
            m_active = false;
    }
    return found;
}

int ColumnTexts::add(const char* stored, quint32 size, size_t hash, quint64 place)
{
    if (int(m_entries.size()) >= MaxEntries)
        return -1;
    if ((m_entries.size() + 1) * 2 > m_buckets.size())
        grow();
    m_entries.push_back(Entry{stored, hash, place, size, false, QString()});
    const size_t mask = m_buckets.size() - 1;
    size_t i = hash & mask;
    while (m_buckets[i] != 0)
        i = (i + 1) & mask;
    m_buckets[i] = quint32(m_entries.size());
    return int(m_entries.size()) - 1;
}

void ColumnTexts::grow()
{
    std::vector<quint32> buckets(m_buckets.empty() ? 64 : m_buckets.size() * 2, 0);
    const size_t mask = buckets.size() - 1;
    for (size_t e = 0; e < m_entries.size(); ++e) {
        size_t i = m_entries[e].hash & mask;
        while (buckets[i] != 0)
            i = (i + 1) & mask;
        buckets[i] = quint32(e + 1);
    }
    m_buckets = std::move(buckets);
}

void ColumnTexts::convert(const Entry& entry)
{
    entry.text = QString::fromUtf8(entry.bytes, qsizetype(entry.size));
    entry.converted = true;
}

}  // namespace ado
