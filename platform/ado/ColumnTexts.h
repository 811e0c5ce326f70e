#pragma once

#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <vector>

namespace ado {

// The texts met more than once in one column of a record cache. A column
// that repeats itself (a customer's name on each of its invoices, a date, a
// status) keeps each distinct text once: the cache stores its bytes once,
// and every read of it gets one QString shared between the cells instead of
// a conversion and an allocation each. A column whose texts hardly repeat
// (document numbers) stops being looked up after a short start.
//
// Entries are found by the bytes' hash and compared byte for byte; the
// bytes themselves stay where the cache stored them, which never moves.
class ColumnTexts {
public:
    // Entries a column keeps at most (a cell names its entry in 16 bits).
    static constexpr int MaxEntries = 65535;

    static size_t hashOf(const char* bytes, quint32 size);

    // False once the column has shown that its texts seldom repeat.
    bool active() const { return m_active; }
    // The entry of these bytes, or -1; counts the look-up towards deciding
    // whether the column is worth looking up.
    int find(const char* bytes, quint32 size, size_t hash);
    // Adds the bytes the cache has just stored at `stored` (its own place
    // `place` for them); returns the entry, or -1 when the column is full.
    int add(const char* stored, quint32 size, size_t hash, quint64 place);
    quint64 place(int entry) const { return m_entries[size_t(entry)].place; }
    // The entry's text, converted on its first read.
    const QString& text(int entry) const
    {
        const Entry& e = m_entries[size_t(entry)];
        if (!e.converted)
            convert(e);
        return e.text;
    }

private:
    struct Entry {
        const char* bytes;
        size_t hash;
        quint64 place;
        quint32 size;
        mutable bool converted = false;
        mutable QString text;
    };

    void grow();
    static void convert(const Entry& entry);

    std::vector<Entry> m_entries;
    std::vector<quint32> m_buckets;  // 1 + an entry, or 0; a power of two in size
    int m_lookups = 0;
    int m_hits = 0;
    bool m_active = true;
};

}  // namespace ado
