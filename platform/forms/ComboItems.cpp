/*
 * A flat list model that keeps texts and values in two parallel stores. The value store may be
 * shorter than the text store but never longer, and a row beyond its end simply has no value.
 * Inserting and removing shift both stores alike, between the begin and end calls by which Qt
 * keeps the view and the current index in step.
 */
#include "platform/forms/ComboItems.h"

namespace forms {

bool ComboItems::holds(const QModelIndex& index) const
{
    // Asked for no entry too (the current one when none is selected).
    return index.isValid() && index.model() == this && index.column() == 0 && index.row() >= 0
        && index.row() < m_texts.size();
}

int ComboItems::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_texts.size());
}

QVariant ComboItems::data(const QModelIndex& index, int role) const
{
    if (!holds(index))
        return QVariant();
    const int row = index.row();
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return m_texts.at(row);
    if (role == Qt::UserRole && size_t(row) < m_values.size())
        return m_values[size_t(row)];
    return QVariant();
}

bool ComboItems::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!holds(index))
        return false;
    const int row = index.row();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        m_texts.replace(row, value.toString());
    } else if (role == Qt::UserRole) {
        // Grows just far enough: a value for row 4 in an empty store makes 5 slots, the first 4
        // without a value.
        if (size_t(row) >= m_values.size())
            m_values.resize(size_t(row) + 1);
        m_values[size_t(row)] = value;
    } else {
        return false;
    }
    emit dataChanged(index, index, {role});
    return true;
}

bool ComboItems::insertRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || row > m_texts.size() || count <= 0)
        return false;
    beginInsertRows(parent, row, row + count - 1);
    m_texts.insertEmpty(row, count);
    // Values at or after the new rows move along with their texts. If the store ends before `row`,
    // there is nothing to move.
    if (size_t(row) < m_values.size())
        m_values.insert(m_values.begin() + row, size_t(count), QVariant());
    endInsertRows();
    return true;
}

bool ComboItems::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_texts.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_texts.remove(row, count);
    // The end is cut to the store's size: with 3 values, removing 4 rows from row 2 erases slot 2
    // only.
    if (size_t(row) < m_values.size())
        m_values.erase(m_values.begin() + row, m_values.begin() + std::min(m_values.size(), size_t(row + count)));
    endRemoveRows();
    return true;
}

void ComboItems::append(vb::PackedTexts&& texts)
{
    // An empty block would announce a range whose last row lies before its first.
    if (texts.isEmpty())
        return;
    const int first = int(m_texts.size());
    beginInsertRows(QModelIndex(), first, first + int(texts.size()) - 1);
    m_texts.append(std::move(texts));
    endInsertRows();
}

}  // namespace forms
