#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

namespace vb {

// A list of texts held in one block of UTF-16, each text's place beside
// it: a list of many thousand names costs two allocations where a
// QStringList costs one a name, and a text is made a QString only when
// it is asked for. Replacing or removing a text leaves its units unused
// in the block until they make up half of it, when the block is packed
// anew.
class PackedTexts {
public:
    // A text's place in the block: its first unit and its length.
    struct Place {
        qsizetype at;
        qsizetype size;
    };

    PackedTexts() = default;
    // The texts at `places` in `units`, the block taken as it is.
    PackedTexts(std::vector<char16_t>&& units, std::vector<Place>&& places);

    qsizetype size() const { return qsizetype(m_places.size()); }
    bool isEmpty() const { return m_places.empty(); }
    // The text at `index` (0 to size() - 1), valid until the list changes.
    QStringView view(qsizetype index) const
    {
        const Place& place = m_places[size_t(index)];
        return QStringView(m_units.data() + place.at, place.size);
    }
    QString at(qsizetype index) const { return view(index).toString(); }

    void reserve(qsizetype texts, qsizetype units);
    void append(QStringView text);
    void append(const PackedTexts& texts);
    // As append, taking over the larger of the two blocks.
    void append(PackedTexts&& texts);
    // `count` empty texts before `index` (0 to size()).
    void insertEmpty(qsizetype index, qsizetype count);
    void remove(qsizetype index, qsizetype count);
    void replace(qsizetype index, QStringView text);
    void clear();

    QStringList toList() const;
    static PackedTexts fromList(const QStringList& texts);

private:
    void appendUnits(QStringView text);
    void unused(qsizetype units);

    std::vector<char16_t> m_units;
    std::vector<Place> m_places;
    qsizetype m_unused = 0;  // units of the block no text takes
};

}  // namespace vb
