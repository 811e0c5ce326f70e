/*
 * Answers Qt's requests for cell data straight from the grid, keeping no copy of its own. data and
 * headerData turn Qt's position into a grid row and column and both end in cellData, which picks
 * the answer by role. An empty QVariant leaves that aspect to the view's defaults. Since nothing
 * is cached, the grid must bracket changes of shape with the begin and end calls the class makes
 * public.
 */
#include "platform/forms/FlexGridModel.h"

#include "platform/forms/FlexGrid.h"
#include "platform/forms/FlexGridView.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/WholeTextTip.h"
#include "platform/os/FontSubstitution.h"
#include "platform/vb/Convert.h"

#include <QBrush>
#include <QFont>
#include <QStyle>

namespace forms {

namespace {

Qt::Alignment qtAlignment(int alignment, const QString& text)
{
    switch (alignment) {
    case FlexGrid::flexAlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case FlexGrid::flexAlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case FlexGrid::flexAlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case FlexGrid::flexAlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case FlexGrid::flexAlignCenterCenter: return Qt::AlignCenter;
    case FlexGrid::flexAlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case FlexGrid::flexAlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case FlexGrid::flexAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case FlexGrid::flexAlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default:
        // Values outside the nine named ones align by content: "12" goes to the right edge, "abc"
        // to the left.
        return (vb::IsNumeric(text) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
}

}  // namespace

int FlexGridModel::rowCount(const QModelIndex& parent) const
{
    // A table's cells have no children, so a valid parent gets 0. Ten grid rows with one fixed
    // give 9 model rows.
    return parent.isValid() ? 0 : m_grid.m_rows - m_grid.m_fixedRows;
}

int FlexGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_grid.m_cols;
}

Qt::ItemFlags FlexGridModel::flags(const QModelIndex&) const
{
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

QVariant FlexGridModel::cellData(int row, int col, int role) const
{
    const FlexGrid::Cell& c = m_grid.cell(row, col);
    const FlexGrid::CellFont& font = m_grid.fontOf(c);
    // Font 0 stands for no font of the cell's own: such a cell is not treated as symbols, and
    // FontRole leaves the view's font in force.
    const bool symbols = c.font != 0 && os::FontSubstitution::isSymbolFont(font.name);
    switch (role) {
    case Qt::DisplayRole:
        return symbols ? os::FontSubstitution::WingdingsToUnicode(c.text) : c.text;
    case Qt::TextAlignmentRole: {
        // A negative alignment means the cell has none set, so the column's decides.
        const int a = c.alignment >= 0 ? c.alignment : m_grid.ColAlignment(col);
        return int(qtAlignment(a, c.text));
    }
    case Qt::BackgroundRole:
        // The cell's own colour wins, also in a fixed row.
        if (c.hasBack)
            return QBrush(toQColor(c.back));
        if (row < m_grid.m_fixedRows)
            return QBrush(toQColor(m_grid.m_backColorFixed));
        return {};
    case Qt::ForegroundRole:
        return c.hasFore ? QVariant(QBrush(toQColor(c.fore))) : QVariant();
    case Qt::FontRole:
        if (c.font == 0)
            return {};
        return os::FontSubstitution::font(font.name, font.size, font.bold);
    case Qt::ToolTipRole:
        // The text is measured in the font the cell is drawn with, or the cut would be misjudged.
        return symbols || row < m_grid.m_fixedRows ? QVariant() : QVariant(cutText(c.text, col, c.font == 0
            ? m_grid.m_view->font() : os::FontSubstitution::font(font.name, font.size, font.bold)));
    default:
        return {};
    }
}

QString FlexGridModel::cutText(const QString& text, int col, const QFont& font) const
{
    // A text its column cannot show whole (a long name) is whole in the
    // cell's tooltip.
    const FlexGridView& view = *m_grid.m_view;
    // Qt's item delegate pads text by this margin on both sides: with a margin of 3, a column of
    // 100 pixels leaves 94 for the text.
    const int margin = view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1;
    return wholeTextTip(text, font, view.columnWidth(col) - 2 * margin);
}

QVariant FlexGridModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // With one fixed row, model row 0 is grid row 1.
    return cellData(index.row() + m_grid.m_fixedRows, index.column(), role);
}

QVariant FlexGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Without a fixed row there is no header text to give, and a section past the last column must
    // not reach cell().
    if (orientation != Qt::Horizontal || m_grid.m_fixedRows == 0 || section >= m_grid.m_cols)
        return {};
    return cellData(0, section, role);
}

}  // namespace forms
