/*
 * Shows the grid and passes input on to it, while the grid stays the owner of the current cell.
 * Arrow and paging keys become a moveBy on the grid, and syncSelection copies the grid's position
 * back into Qt's selection model. Mouse buttons are swallowed so that QTableView does not select
 * by itself. View rows start below the fixed rows, so row numbers are shifted by FixedRows() in
 * both directions.
 */
#include "platform/forms/FlexGridView.h"

#include "platform/forms/EntryGuard.h"
#include "platform/forms/FlexGrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

namespace forms {

FlexGridView::FlexGridView(QWidget* parent, FlexGrid& grid) : QTableView(parent), m_grid(grid)
{
    verticalHeader()->hide();
    // A minimum of 0 lets rows and columns shrink to nothing, which the style's own minimum would
    // prevent.
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(false);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // Without tracking, Qt reports moves only while a button is held, and the grid's mouse row and
    // column would go stale.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}

void FlexGridView::syncSelection()
{
    // A view has no selection model until it is given a model.
    if (!selectionModel())
        return;
    const int fixed = m_grid.FixedRows();
    const int rows = model()->rowCount();
    const int row = m_grid.Row() - fixed;
    const int rowSel = m_grid.RowSel() - fixed;
    // A position in the fixed rows has no model index, so nothing is shown as selected.
    if (row < 0 || row >= rows || rowSel < 0 || rowSel >= rows) {
        selectionModel()->clear();
        return;
    }
    const QModelIndex current = model()->index(row, m_grid.Col());
    // The selection may run upwards or to the left, so the corners are sorted: with one fixed row,
    // Row 5 and RowSel 3 select model rows 2 to 4.
    const QItemSelection range(model()->index(std::min(row, rowSel), std::min(m_grid.Col(), m_grid.ColSel())),
                               model()->index(std::max(row, rowSel), std::max(m_grid.Col(), m_grid.ColSel())));
    // The current cell moves without touching the selection; the next call then replaces the
    // selection as a whole.
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::NoUpdate);
    selectionModel()->select(range, QItemSelectionModel::ClearAndSelect);
}

void FlexGridView::keyPressEvent(QKeyEvent* event)
{
    // The grid's KeyDown and KeyPress have run; now the grid moves. Alt
    // with Up or Down opens a drop-down (a list laid over the current
    // cell): it never moves the current cell.
    const bool altArrow = (event->modifiers() & Qt::AltModifier)
        && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down);
    if (altArrow) {
        event->accept();
        return;
    }
    // A viewport of 200 pixels with rows of 20 pages by 10. The inner limit prevents a division by
    // zero when row 0 has no height, the outer one keeps a page at one row or more.
    const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(0)));
    int rows = 0;
    int cols = 0;
    switch (event->key()) {
    case Qt::Key_Up: rows = -1; break;
    case Qt::Key_Down: rows = 1; break;
    case Qt::Key_Left: cols = -1; break;
    case Qt::Key_Right: cols = 1; break;
    case Qt::Key_PageUp: rows = -page; break;
    case Qt::Key_PageDown: rows = page; break;
    // From whichever column, a step of the full column count goes past the edge; stopping there is
    // left to moveBy.
    case Qt::Key_Home: cols = -m_grid.Cols(); break;
    case Qt::Key_End: cols = m_grid.Cols(); break;
    default: event->ignore(); return;
    }
    guardEntry({m_grid, "RowColChange"}, [this, rows, cols] { m_grid.moveBy(rows, cols); });
    event->accept();
}

void FlexGridView::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void FlexGridView::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void FlexGridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void FlexGridView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    const int r = rowAt(p.y());
    const int c = columnAt(p.x());
    // rowAt and columnAt give -1 off the cells; the last cell met is then kept.
    if (r >= 0)
        m_grid.m_mouseRow = r + m_grid.FixedRows();
    if (c >= 0)
        m_grid.m_mouseCol = c;
    event->accept();
}

void FlexGridView::scrollContentsBy(int dx, int dy)
{
    // Qt scrolls first, so that the Scroll handler finds the view at its new place.
    QTableView::scrollContentsBy(dx, dy);
    guardEntry({m_grid, "Scroll"}, [this] { m_grid.Scroll(); });
}

}  // namespace forms
