#include "platform/vb/PackedTexts.h"

#include <algorithm>

namespace vb {

PackedTexts::PackedTexts(std::vector<char16_t>&& units, std::vector<Place>&& places)
    : m_units(std::move(units)), m_places(std::move(places))
{
    qsizetype used = 0;
    for (const Place& place : m_places)
        used += place.size;
    m_unused = std::max<qsizetype>(0, qsizetype(m_units.size()) - used);
}

void PackedTexts::reserve(qsizetype texts, qsizetype units)
{
    m_places.reserve(size_t(texts));
    m_units.reserve(size_t(units));
}

void PackedTexts::appendUnits(QStringView text)
{
    const char16_t* units = text.utf16();
    if (!m_units.empty() && units >= m_units.data() && units < m_units.data() + m_units.size()) {
        // One of the list's own texts: the block may move as it grows.
        const QString copy = text.toString();
        m_units.insert(m_units.end(), copy.utf16(), copy.utf16() + copy.size());
        return;
    }
    m_units.insert(m_units.end(), units, units + text.size());
}

void PackedTexts::append(QStringView text)
{
    const qsizetype at = qsizetype(m_units.size());
    appendUnits(text);
    m_places.push_back({at, text.size()});
}

void PackedTexts::append(const PackedTexts& texts)
{
    if (&texts == this) {
        const PackedTexts copy = texts;
        append(copy);
        return;
    }
    const qsizetype shift = qsizetype(m_units.size());
    m_units.insert(m_units.end(), texts.m_units.begin(), texts.m_units.end());
    m_unused += texts.m_unused;
    m_places.reserve(m_places.size() + texts.m_places.size());
    for (const Place& place : texts.m_places)
        m_places.push_back({place.at + shift, place.size});
}

void PackedTexts::append(PackedTexts&& texts)
{
    if (&texts == this || texts.m_units.size() <= m_units.size()) {
        append(static_cast<const PackedTexts&>(texts));
        return;
    }
    // The list's own few texts go after the block of the many added.
    PackedTexts few = std::move(*this);
    *this = std::move(texts);
    const qsizetype shift = qsizetype(m_units.size());
    m_units.insert(m_units.end(), few.m_units.begin(), few.m_units.end());
    m_unused += few.m_unused;
    for (Place& place : few.m_places)
        place.at += shift;
    m_places.insert(m_places.begin(), few.m_places.begin(), few.m_places.end());
}

void PackedTexts::insertEmpty(qsizetype index, qsizetype count)
{
    m_places.insert(m_places.begin() + index, size_t(count), Place{0, 0});
}

void PackedTexts::remove(qsizetype index, qsizetype count)
{
    qsizetype units = 0;
    for (qsizetype i = index; i < index + count; ++i)
        units += m_places[size_t(i)].size;
    m_places.erase(m_places.begin() + index, m_places.begin() + index + count);
    unused(units);
}

void PackedTexts::replace(qsizetype index, QStringView text)
{
    const qsizetype at = qsizetype(m_units.size());
    const qsizetype old = m_places[size_t(index)].size;
    appendUnits(text);
    m_places[size_t(index)] = {at, text.size()};
    unused(old);
}

void PackedTexts::unused(qsizetype units)
{
    m_unused += units;
    if (m_places.empty()) {
        clear();
        return;
    }
    if (m_unused < 4096 || m_unused * 2 < qsizetype(m_units.size()))
        return;
    std::vector<char16_t> packed;
    packed.reserve(m_units.size() - size_t(m_unused));
    for (Place& place : m_places) {
        const qsizetype at = qsizetype(packed.size());
        packed.insert(packed.end(), m_units.begin() + place.at, m_units.begin() + place.at + place.size);
        place.at = at;
    }
    m_units = std::move(packed);
    m_unused = 0;
}

void PackedTexts::clear()
{
    m_units.clear();
    m_places.clear();
    m_unused = 0;
}

QStringList PackedTexts::toList() const
{
    QStringList list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(at(i));
    return list;
}

PackedTexts PackedTexts::fromList(const QStringList& texts)
{
    PackedTexts packed;
    qsizetype units = 0;
    for (const QString& text : texts)
        units += text.size();
    packed.reserve(texts.size(), units);
    for (const QString& text : texts)
        packed.append(text);
    return packed;
}

}  // namespace vb
