#include "platform/ado/ThaiTextOrder.h"

#include "platform/ado/JetThaiCollation.h"
#include "platform/ado/Utf8Bytes.h"

#include <QCollatorSortKey>
#include <QString>

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>

namespace ado {

namespace thaitextorder {

// A group of texts this small is put in order by comparing them in pairs.
constexpr size_t kComparedGroup = 4;
// Pairs compared one after another up to this many texts, without a buffer.
constexpr size_t kInsertedGroup = 16;
// A group whose ranks cannot order it goes by the collator's keys from
// this many texts: a key a text costs less than the comparisons.
constexpr size_t kKeyedGroup = 40;

// What a text has at a place: its end, a ranked character (its rank), or
// a byte the collator must weigh (kUnranked + the byte).
constexpr quint16 kEnd = 0;
constexpr quint16 kUnranked = 256;
// Every kind below this one is the end or a rank.
constexpr size_t kRanked = 128;

// Puts the texts' numbers in order a group at a time. A group's texts are
// alike (letter case aside) up to a place, and stand in the order given;
// where they all go on alike there, the place moves on; where they differ
// in ranked characters or end, each character's texts go together in the
// order of the ranks, keeping their order (texts that end there are alike
// but for letter case), and are put in order from the next place on; where
// any differs in another character, the collator orders the group, a
// stable sort keeping the order given for texts it holds equal.
class Sorter {
public:
    explicit Sorter(const std::vector<QByteArrayView>& texts)
        : m_texts(texts),
          m_ranks(JetThaiCollation::asciiRanks()),
          m_order(texts.size()),
          m_moved(texts.size()),
          m_kinds(texts.size())
    {
        std::iota(m_order.begin(), m_order.end(), quint32(0));
    }

    std::vector<quint32> sorted()
    {
        sortGroup(0, m_order.size(), 0);
        return std::move(m_order);
    }

private:
    quint16 kindAt(quint32 text, qsizetype place) const
    {
        const QByteArrayView bytes = m_texts[text];
        if (place >= bytes.size())
            return kEnd;
        const auto byte = static_cast<unsigned char>(bytes[place]);
        if (byte < m_ranks.size() && m_ranks[byte] != 0)
            return m_ranks[byte];
        return quint16(kUnranked + byte);
    }

    // The first place from `place` on where a text of the group differs
    // from the group's first one or ends; the texts all reach `place`.
    qsizetype alikeUpTo(size_t begin, size_t end, qsizetype place) const
    {
        const QByteArrayView first = m_texts[m_order[begin]];
        qsizetype alike = first.size();
        for (size_t i = begin + 1; i < end && alike > place; ++i) {
            const QByteArrayView text = m_texts[m_order[i]];
            const qsizetype limit = std::min(alike, text.size());
            qsizetype k = place;
            for (; k + qsizetype(sizeof(quint64)) <= limit; k += qsizetype(sizeof(quint64))) {
                quint64 wordA;
                quint64 wordB;
                std::memcpy(&wordA, first.data() + k, sizeof wordA);
                std::memcpy(&wordB, text.data() + k, sizeof wordB);
                if (wordA != wordB)
                    break;
            }
            while (k < limit && first[k] == text[k])
                ++k;
            alike = k;
        }
        return alike;
    }

    void sortGroup(size_t begin, size_t end, qsizetype place)
    {
        while (end - begin > 1) {
            if (end - begin <= kComparedGroup) {
                byComparing(begin, end);
                return;
            }
            place = alikeUpTo(begin, end, place);
            quint16 low = kUnranked + 0xFF;
            quint16 high = kEnd;
            for (size_t i = begin; i < end; ++i) {
                const quint16 kind = kindAt(m_order[i], place);
                m_kinds[i] = kind;
                low = std::min(low, kind);
                high = std::max(high, kind);
            }
            if (low == high) {
                if (low == kEnd)
                    return;  // texts alike but for letter case, as they stand
                ++place;     // letters in two cases
                continue;
            }
            if (high >= kUnranked) {
                byCollator(begin, end);
                return;
            }
            // Each kind's texts together, in the order of the kinds; each
            // kind's in the order they stood.
            std::array<size_t, kRanked + 1> starts;
            std::fill(starts.begin() + low, starts.begin() + high + 2, 0);
            for (size_t i = begin; i < end; ++i)
                ++starts[size_t(m_kinds[i]) + 1];
            for (size_t kind = size_t(low) + 1; kind <= size_t(high) + 1; ++kind)
                starts[kind] += starts[kind - 1];
            for (size_t i = begin; i < end; ++i)
                m_moved[begin + starts[m_kinds[i]]++] = m_order[i];
            std::copy(m_moved.begin() + qsizetype(begin), m_moved.begin() + qsizetype(end),
                      m_order.begin() + qsizetype(begin));
            // starts[kind] is now where the kind's texts end.
            size_t from = begin;
            for (size_t kind = low; kind <= high; ++kind) {
                const size_t to = begin + starts[kind];
                if (to - from > 1 && kind != kEnd)
                    sortGroup(from, to, place + 1);
                from = to;
            }
            return;
        }
    }

    // By the collation's comparisons, texts it holds equal in the order
    // given.
    void byComparing(size_t begin, size_t end)
    {
        const auto before = [this](quint32 a, quint32 b) {
            return JetThaiCollation::compareUtf8(m_texts[a], m_texts[b]) < 0;
        };
        if (end - begin > kInsertedGroup) {
            std::stable_sort(m_order.begin() + qsizetype(begin), m_order.begin() + qsizetype(end), before);
            return;
        }
        for (size_t i = begin + 1; i < end; ++i) {
            const quint32 text = m_order[i];
            size_t k = i;
            for (; k > begin && before(text, m_order[k - 1]); --k)
                m_order[k] = m_order[k - 1];
            m_order[k] = text;
        }
    }

    void byCollator(size_t begin, size_t end)
    {
        if (end - begin < kKeyedGroup) {
            byComparing(begin, end);
            return;
        }
        struct Keyed {
            QCollatorSortKey key;
            quint32 text;
            bool empty;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(end - begin);
        for (size_t i = begin; i < end; ++i) {
            const QByteArrayView bytes = m_texts[m_order[i]];
            keyed.push_back({JetThaiCollation::sortKey(textOfUtf8(bytes)), m_order[i], bytes.isEmpty()});
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
            if (a.empty || b.empty)
                return a.empty && !b.empty;
            return a.key.compare(b.key) < 0;
        });
        for (size_t i = begin; i < end; ++i)
            m_order[i] = keyed[i - begin].text;
    }

    const std::vector<QByteArrayView>& m_texts;
    const std::array<quint8, 128>& m_ranks;
    std::vector<quint32> m_order;
    std::vector<quint32> m_moved;  // a group's numbers while they move
    std::vector<quint16> m_kinds;  // each number's kind at its group's place
};

}  // namespace thaitextorder

std::vector<quint32> thaiTextOrder(const std::vector<QByteArrayView>& texts)
{
    return thaitextorder::Sorter(texts).sorted();
}

}  // namespace ado
