#pragma once

#include <QAbstractTableModel>

class QFont;

namespace forms {

class FlexGrid;

// The grid's cells as Qt's table model: the rows below the fixed row are
// the model's rows, the fixed row is the horizontal header. Texts of
// "Wingdings" cells come out as box pictures.
class FlexGridModel : public QAbstractTableModel {
public:
    explicit FlexGridModel(FlexGrid& grid) : m_grid(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Shape changes, told by the grid before and after.
    using QAbstractTableModel::beginInsertColumns;
    using QAbstractTableModel::beginInsertRows;
    using QAbstractTableModel::beginRemoveColumns;
    using QAbstractTableModel::beginRemoveRows;
    using QAbstractTableModel::beginResetModel;
    using QAbstractTableModel::endInsertColumns;
    using QAbstractTableModel::endInsertRows;
    using QAbstractTableModel::endRemoveColumns;
    using QAbstractTableModel::endRemoveRows;
    using QAbstractTableModel::endResetModel;

private:
    QVariant cellData(int row, int col, int role) const;
    // The whole text of a cell of column `col` too narrow to show it, for
    // its tooltip; empty when it shows whole.
    QString cutText(const QString& text, int col, const QFont& font) const;
    FlexGrid& m_grid;
};

}  // namespace forms
