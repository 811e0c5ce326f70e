#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstring>
#include <vector>

namespace ado {

// The texts met more than once in one column of a record cache. A column
// that repeats itself (a customer's name on each of its invoices, a date, a
// status) keeps each distinct text once: the cache stores its bytes once,
// and every read of it gets one QString shared between the cells instead of
// a conversion and an allocation each. In a column that has shown that its
// texts repeat, that QString is a lasting one (LastingTexts) while the
// program's budget for them allows: a reader who takes it from row after row
// pays no atomic step to copy it or let it go. A column whose texts seldom repeat
// (document numbers), from its start or from some row on, stops being
// looked up: the look-ups are counted in rounds, and a round that found
// fewer than a quarter of its texts already kept is the column's last.
//
// Entries are found by the bytes' hash and compared byte for byte; the
// bytes themselves stay where the cache stored them, which never moves.
// find and hashOf are inline: a read of a large table calls them for every
// text of every repeating column.
class ColumnTexts {
public:
    // Entries a column keeps at most (a cell names its entry in 16 bits).
    static constexpr int MaxEntries = 65535;
    // Look-ups a round.
    static constexpr int RoundLookups = 1024;

    static size_t hashOf(const char* bytes, quint32 size)
    {
        // Eight bytes at a time, each word taken in by a step that loses
        // nothing of what came before (an exclusive or, then a product by
        // an odd number), in two lanes of alternate words so that a long
        // text waits on half as many products one after another; the
        // lanes are joined and the whole mixed at the end as MurmurHash3
        // finishes: the low bits choose the bucket and the high half is
        // kept in it, so the last mix spreads every byte into both.
        quint64 h = 0x9E3779B97F4A7C15ull ^ size;
        quint64 g = 0xC2B2AE3D27D4EB4Full;
        quint32 left = size;
        for (; left >= 16; left -= 16, bytes += 16) {
            h = (h ^ word(bytes)) * 0xFF51AFD7ED558CCDull;
            g = (g ^ word(bytes + 8)) * 0xC4CEB9FE1A85EC53ull;
        }
        if (left >= 8) {
            h = (h ^ word(bytes)) * 0xFF51AFD7ED558CCDull;
            left -= 8;
            bytes += 8;
        }
        h ^= (g << 29) | (g >> 35);
        quint64 tail = 0;
        if (left > 0 && size >= 8) {
            // The last bytes with the ones before them, in one read; the
            // shift leaves the same word as the bytes alone would make.
            tail = word(bytes + left - 8) >> (8 * (8 - left));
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

    // False once the column has shown that its texts seldom repeat.
    bool active() const { return m_active; }
    // True while the column shows that its texts repeat: a round ended with
    // it still active, or, before the first round ends, a quarter of its
    // look-ups so far found their text.
    bool repeats() const
    {
        return m_active && (m_rounds > 0 || (m_hits > 0 && m_hits * 4 >= m_lookups));
    }
    // The entry of these bytes, or -1; counts the look-up towards deciding
    // whether the column is worth looking up.
    int find(const char* bytes, quint32 size, size_t hash)
    {
        int found = -1;
        if (!m_buckets.empty()) {
            const size_t mask = m_buckets.size() - 1;
            const quint64 high = quint64(hash) & kHighHalf;
            for (size_t i = hash & mask;; i = (i + 1) & mask) {
                const quint64 bucket = m_buckets[i];
                if (bucket == 0)
                    break;
                if ((bucket & kHighHalf) != high)
                    continue;
                const int entry = int(bucket & ~kHighHalf) - 1;
                const Key& k = m_keys[size_t(entry)];
                if (k.size == size && sameBytes(k.bytes, bytes, size)) {
                    found = entry;
                    break;
                }
            }
        }
        m_hits += found >= 0;
        if (++m_lookups == RoundLookups)
            endRound();
        return found;
    }
    // Adds the bytes the cache has just stored at `stored`, where they
    // stay; returns the entry, or -1 when the column is full.
    int add(const char* stored, quint32 size, size_t hash);
    // The entry's bytes, where the cache stored them.
    const char* bytes(int entry) const { return m_keys[size_t(entry)].bytes; }
    qsizetype size(int entry) const { return qsizetype(m_keys[size_t(entry)].size); }
    // The entry's text, converted on its first read.
    const QString& text(int entry) const
    {
        const Text& text = m_texts[size_t(entry)];
        if (!text.converted)
            convert(entry);
        return text.text;
    }

private:
    // What a look-up reads of an entry, apart from its text: a probe
    // touches no QString.
    struct Key {
        const char* bytes;
        quint32 size;
    };

    // A bucket holds the high half of its entry's hash and 1 + the entry in
    // the low half, or 0: a probe past another text reads the bucket alone.
    static constexpr quint64 kHighHalf = 0xFFFFFFFF00000000ull;

    static quint64 word(const char* bytes)
    {
        quint64 w;
        std::memcpy(&w, bytes, 8);
        return w;
    }

public:
    // True when the `size` bytes at `a` and at `b` are the same.
    static bool sameBytes(const char* a, const char* b, quint32 size)
    {
        if (size >= 8) {
            // Word by word, the last word ending at the last byte.
            for (quint32 i = 0; i + 8 < size; i += 8) {
                if (word(a + i) != word(b + i))
                    return false;
            }
            return word(a + size - 8) == word(b + size - 8);
        }
        for (quint32 i = 0; i < size; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }

private:
    void grow();
    void endRound();
    void convert(int entry) const;

    std::vector<Key> m_keys;
    struct Text {
        QString text;
        bool converted = false;
    };
    mutable std::vector<Text> m_texts;  // by entry, converted on first read
    std::vector<quint64> m_buckets;  // a power of two in size
    int m_lookups = 0;  // in this round
    int m_hits = 0;
    int m_rounds = 0;  // ended with the column still active
    bool m_active = true;
};

}  // namespace ado
