#pragma once

#include "platform/vb/PackedTexts.h"

#include <QAbstractListModel>
#include <QVariant>

#include <vector>

namespace forms {

// The entries of a ComboBox's list: a text each, and the value ItemData
// keeps (Qt::UserRole), the texts held in one block. A list of many
// thousand names goes in at once with no item object made for each, as
// QComboBox's own model makes one, nor a text object: a text is made when
// the combo asks for it. Its texts are shown and edited as Qt::DisplayRole
// and Qt::EditRole alike; it keeps no other role.
class ComboItems : public QAbstractListModel {
public:
    explicit ComboItems(QObject* parent) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // Adds the texts at the end, without values, in one step.
    void append(vb::PackedTexts&& texts);

private:
    bool holds(const QModelIndex& index) const;

    vb::PackedTexts m_texts;
    // The rows' values, up to the last row that has one: the rows after it
    // have none, so a long list without values takes no room here.
    std::vector<QVariant> m_values;
};

}  // namespace forms
