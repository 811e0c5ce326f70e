#pragma once

// Whether a text a window shows has the room it needs where it is drawn:
// a grid's cell, a drop-down list's text part, a list's column. The room
// is the part of the control the style draws the text in; the text's need
// is its advance or its ink (Thai marks included), whichever runs further,
// in the font it is drawn with.

#include "InkExtent.h"

#include "platform/forms/FlexGrid.h"
#include "platform/forms/QtBridge.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionHeader>
#include <QTableView>

#include <algorithm>

namespace shownroom {

// The width a one-line text takes in `font`: its advance, or its ink's
// right edge where the ink runs past it.
inline int textWidth(const QFont& font, const QString& text)
{
    return inkextent::textWidth(font, text);
}

// The room an item view leaves a cell's text in a column of `width`
// pixels: the style's margin on either side.
inline int itemTextRoom(const QWidget& view, int width)
{
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return width - 2 * margin;
}

// How many pixels the text of a flex grid's cell (`row` below the fixed
// rows, as the grid numbers it) runs past the room of its column; 0 or
// less when it shows whole.
inline int gridCellOverflow(forms::FlexGrid& grid, int row, int col)
{
    auto* view = qobject_cast<QTableView*>(forms::qtWidget(grid));
    if (!view)
        return 0;
    const QModelIndex index = view->model()->index(row - grid.FixedRows(), col);
    const QVariant font = index.data(Qt::FontRole);
    const QString text = index.data(Qt::DisplayRole).toString();
    return textWidth(font.isValid() ? font.value<QFont>() : view->font(), text)
           - itemTextRoom(*view, view->columnWidth(col));
}

// How many pixels a column's caption runs past the label part of its
// header section.
inline int headerCaptionOverflow(QHeaderView& header, int section)
{
    const QAbstractItemModel& model = *header.model();
    const QVariant font = model.headerData(section, Qt::Horizontal, Qt::FontRole);
    QStyleOptionHeader opt;
    opt.initFrom(&header);
    opt.rect = QRect(0, 0, header.sectionSize(section), header.height());
    opt.section = section;
    opt.text = model.headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
    opt.textAlignment = header.defaultAlignment();
    const QRect label = header.style()->subElementRect(QStyle::SE_HeaderLabel, &opt, &header);
    return textWidth(font.isValid() ? font.value<QFont>() : header.font(), opt.text) - label.width();
}

// How many pixels `text`, shown in a drop-down list, runs past the list's
// text part.
inline int comboTextOverflow(QComboBox& combo, const QString& text)
{
    QStyleOptionComboBox opt;
    opt.initFrom(&combo);
    opt.editable = combo.isEditable();
    opt.frame = combo.hasFrame();
    opt.currentText = text;
    const QRect field = combo.style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, &combo);
    // A line edit keeps two pixels beside its text; a list draws from the field's edge.
    const int room = field.width() - (combo.isEditable() ? 4 : 0);
    return textWidth(combo.font(), text) - room;
}

}  // namespace shownroom
