/*
 * Keeps a table's texts, formats, sizes, current cell and selection in its own members and shows
 * them through a Qt model and view. Grid rows count the header row and model rows do not, so
 * m_fixedRows is subtracted on the way to the view and added on the way back. Shape changes happen
 * between the model's begin and end calls. Changes to content go through changed(), which joins
 * them into one repaint. Left presses on cells, Tab under flexTabCells, setRow() and setCol() meet
 * in moveCurrent(), which raises the cell events in their order.
 */
#include "platform/forms/FlexGrid.h"

#include "platform/forms/FlexGridModel.h"
#include "platform/forms/FlexGridView.h"
#include "platform/forms/QtBridge.h"
#include "platform/os/FontSubstitution.h"
#include "platform/vb/Error.h"
#include "platform/vb/ScopedFlag.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <array>
#include <utility>

namespace forms {

namespace {
constexpr int kDefaultColWidth = 960;  // twips
constexpr int kDefaultRowHeight = 240;
}  // namespace

FlexGrid::FlexGrid(Container& container, const QString& name) : Control(container, name)
{
    // The slot is a placeholder that fontIndex() never hands out for a match, so a cell's font 0
    // can mean "no font of its own".
    m_fonts.push_back({});  // index 0: the grid's own font
    // The vectors get their sizes before the model reaches the view, so that a view asking for
    // contents finds a cell, width and height for each row and column.
    m_cells.resize(size_t(m_rows * m_cols));
    m_colWidths.assign(size_t(m_cols), -1);
    m_colAlignments.assign(size_t(m_cols), -1);
    m_rowHeights.assign(size_t(m_rows), -1);
    m_view = new FlexGridView(parentWidget(), *this);
    m_model = new FlexGridModel(*this);
    // The view owns the model, so the model is deleted with it.
    m_model->setParent(m_view);
    m_view->setModel(m_model);
    // The view is the connection's context, so the handler is gone once the view is. m_syncing
    // tells a resize made by setColWidth() from one made by dragging.
    QObject::connect(m_view->horizontalHeader(), &QHeaderView::sectionResized, m_view,
                     [this](int col, int, int size) {
                         // The user dragged a column border.
                         if (!m_syncing && col < m_cols)
                             m_colWidths[size_t(col)] = pixelsToTwips(size);
                     });
    attach(m_view);
    watch(m_view->viewport());
    watch(m_view->horizontalHeader());
    setAllowUserResizing(flexResizeNone);
    // The header has sections only once the model is set, so widths and heights are applied last.
    for (int c = 0; c < m_cols; ++c)
        setColWidth(c, -1);
    applyRowHeights();
}

FlexGrid::~FlexGrid() = default;

// --- cells ----------------------------------------------------------------

FlexGrid::Cell& FlexGrid::cell(int row, int col)
{
    // Cells lie row by row: with 3 columns, row 2, column 1 is element 2 * 3 + 1 = 7. Nothing is
    // checked here, so a row or column from outside must pass checkRow() and checkCol() first.
    return m_cells[size_t(row * m_cols + col)];
}

const FlexGrid::Cell& FlexGrid::cell(int row, int col) const
{
    return m_cells[size_t(row * m_cols + col)];
}

void FlexGrid::checkRow(int row) const
{
    if (row < 0 || row >= m_rows)
        vb::Raise(30009, QStringLiteral("Invalid Row value"), Name());
}

void FlexGrid::checkCol(int col) const
{
    if (col < 0 || col >= m_cols)
        vb::Raise(30010, QStringLiteral("Invalid Col value"), Name());
}

QString FlexGrid::TextMatrix(int row, int col) const
{
    checkRow(row);
    checkCol(col);
    return cell(row, col).text;
}

void FlexGrid::setTextMatrix(int row, int col, const QString& text)
{
    checkRow(row);
    checkCol(col);
    cell(row, col).text = text;
    changed();
}

void FlexGrid::changed()
{
    if (m_repaintPending)
        return;
    // Further calls return early until the timer has run. The flag is cleared before the redraw
    // test, so a repaint skipped while Redraw is off does not block later ones; setRedraw(true)
    // asks for a new one.
    m_repaintPending = true;
    // One repaint for however many cells change before the event loop runs.
    QTimer::singleShot(0, m_view, [this] {
        m_repaintPending = false;
        if (!m_redraw)
            return;
        m_view->syncSelection();
        m_view->viewport()->update();
        m_view->horizontalHeader()->viewport()->update();
    });
}

void FlexGrid::Clear()
{
    for (Cell& c : m_cells)
        c = Cell();
    changed();
}

void FlexGrid::setRowTexts(int firstRow, std::vector<std::vector<QString>> rows,
                           const std::vector<ColumnCells>& columns, OtherFormats others)
{
    // A row's missing texts are empty.
    const auto textOf = [&rows](int row, int column) {
        // Moving the text out is possible because the writing loop asks for each row and column
        // just once.
        std::vector<QString>& texts = rows[size_t(row)];
        return size_t(column) < texts.size() ? std::move(texts[size_t(column)]) : QString();
    };
    setRowTexts(firstRow, int(rows.size()), textOf, columns, others);
}

void FlexGrid::setRowTexts(int firstRow, int rowCount, const CellTextOf& textOf,
                           const std::vector<ColumnCells>& columns, OtherFormats others)
{
    if (rowCount <= 0)
        return;
    // Both ends are checked before a cell is written, so a block that does not fit raises and
    // leaves the grid as it was. In a grid of 5 rows, 2 rows from row 3 fill rows 3 and 4; from
    // row 4 the second check raises for row 5.
    checkRow(firstRow);
    checkRow(firstRow + rowCount - 1);
    // A column's font as its cells take it: name and size set, bold kept.
    // Looked up once a column and boldness; 0xFFFF: not yet.
    std::vector<std::array<quint16, 2>> fonts(size_t(m_cols), {0xFFFF, 0xFFFF});
    const auto fontFor = [&](size_t c, bool isBold) {
        // The cache is wider than the quint8 index it holds, so 0xFFFF cannot be mistaken for a
        // font, not even for index 0.
        quint16& index = fonts[c][isBold ? 1 : 0];
        if (index == 0xFFFF)
            index = fontIndex({columns[c].fontName, columns[c].fontSize, isBold});
        return quint8(index);
    };
    for (int r = 0; r < rowCount; ++r) {
        const int row = firstRow + r;
        for (int c = 0; c < m_cols; ++c) {
            Cell& target = cell(row, c);
            // Rebuilding the cell from its text alone puts its other members back to their
            // defaults: no colours, alignment -1, font 0. This comes before the column's formats,
            // which would otherwise be wiped.
            if (others == OtherFormats::Fresh)
                target = Cell{std::move(target.text)};
            QString text = textOf(r, c);
            // Columns beyond the end of the list take their text only.
            if (size_t(c) < columns.size()) {
                const ColumnCells& format = columns[size_t(c)];
                if (format.alignment >= 0)
                    target.alignment = qint8(format.alignment);
                if (!format.fontName.isEmpty() && !text.isEmpty()) {
                    // Boldness comes from the font the cell has at this moment, or from the grid
                    // when it has none. After Fresh the cell's font is 0, so the grid's boldness
                    // applies.
                    const bool isBold = target.font ? fontOf(target).bold : FontBold();
                    target.font = fontFor(size_t(c), isBold);
                }
            }
            target.text = std::move(text);
        }
    }
    changed();
}

// --- shape ----------------------------------------------------------------

void FlexGrid::setRows(int rows)
{
    if (rows < m_fixedRows)
        vb::Raise(30009, QStringLiteral("Invalid Row value"), Name());
    if (rows == m_rows)
        return;
    if (rows > m_rows) {
        // Model rows leave out the header: growing from 2 to 5 rows with one header row announces
        // rows 1 to 3. The vectors and m_rows must change between the begin and end calls, since
        // the view may ask for the new contents as soon as the end call runs.
        m_model->beginInsertRows({}, m_rows - m_fixedRows, rows - 1 - m_fixedRows);
        // Cells are stored row by row, so a change in the number of rows only adds to or cuts the
        // end of the vector; no cell moves.
        m_cells.resize(size_t(rows * m_cols));
        m_rowHeights.resize(size_t(rows), -1);
        m_rows = rows;
        m_model->endInsertRows();
    } else {
        m_model->beginRemoveRows({}, rows - m_fixedRows, m_rows - 1 - m_fixedRows);
        m_cells.resize(size_t(rows * m_cols));
        m_rowHeights.resize(size_t(rows));
        m_rows = rows;
        m_model->endRemoveRows();
        // The current cell and the selection are pulled back to the last row left, so that they do
        // not index past the shortened vector. The inner max keeps them at 0 when no row is left.
        m_row = std::min(m_row, std::max(0, rows - 1));
        m_rowSel = std::min(m_rowSel, std::max(0, rows - 1));
    }
    applyRowHeights();
    changed();
}

void FlexGrid::setCols(int cols)
{
    if (cols < 1)
        vb::Raise(30010, QStringLiteral("Invalid Col value"), Name());
    if (cols == m_cols)
        return;
    // A new column count changes the place of each cell after the first row, so the cells are
    // moved into a new vector. Going from 2 to 3 columns, row 1, column 0 moves from element 2 to
    // element 3. This must be done while m_cols still holds the old count, which cell() uses.
    std::vector<Cell> cells(size_t(m_rows * cols));
    const int keep = std::min(cols, m_cols);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c < keep; ++c)
            cells[size_t(r * cols + c)] = std::move(cell(r, c));
    const int before = m_cols;
    if (cols > before)
        m_model->beginInsertColumns({}, before, cols - 1);
    else
        m_model->beginRemoveColumns({}, cols, before - 1);
    m_cells = std::move(cells);
    m_colWidths.resize(size_t(cols), -1);
    m_colAlignments.resize(size_t(cols), -1);
    m_cols = cols;
    if (cols > before)
        m_model->endInsertColumns();
    else
        m_model->endRemoveColumns();
    // Only added columns are visited; when the grid shrinks the loop does not run. It follows the
    // end call because the header has no section for a new column before that.
    for (int c = before; c < cols; ++c)
        setColWidth(c, -1);
    m_col = std::min(m_col, cols - 1);
    m_colSel = std::min(m_colSel, cols - 1);
    changed();
}

void FlexGrid::setFixedRows(int rows)
{
    // Any count above 1 is taken as 1, and a negative one as 0.
    const int fixed = std::clamp(rows, 0, 1);
    if (fixed == m_fixedRows)
        return;
    // A reset is used because the same grid row gets another model row number: with a header, grid
    // row 1 is model row 0, and without one it is model row 1. The stored widths and heights are
    // then given to the view again.
    m_model->beginResetModel();
    m_fixedRows = fixed;
    m_model->endResetModel();
    m_view->horizontalHeader()->setVisible(fixed > 0);
    for (int c = 0; c < m_cols; ++c)
        setColWidth(c, m_colWidths[size_t(c)]);
    applyRowHeights();
    changed();
}

void FlexGrid::AddItem(const QString& tabbedTexts, int index)
{
    // A negative index appends. An index equal to m_rows does the same, which is why the range
    // check allows it, while a place above the header row is refused.
    const int at = index < 0 ? m_rows : index;
    if (at < m_fixedRows || at > m_rows)
        vb::Raise(30009, QStringLiteral("Invalid Row value"), Name());
    m_model->beginInsertRows({}, at - m_fixedRows, at - m_fixedRows);
    m_cells.insert(m_cells.begin() + ptrdiff_t(at * m_cols), size_t(m_cols), Cell());
    m_rowHeights.insert(m_rowHeights.begin() + at, -1);
    ++m_rows;
    m_model->endInsertRows();
    const QStringList parts = tabbedTexts.split(QLatin1Char('\t'));
    // Texts beyond the last column are dropped, and columns without a text stay empty: "A", "B"
    // and "C" added to a grid of 2 columns leave "A" and "B".
    for (int c = 0; c < m_cols && c < parts.size(); ++c)
        cell(at, c).text = parts[c];
    applyRowHeights();
    changed();
}

void FlexGrid::RemoveItem(int row)
{
    checkRow(row);
    // The header row is refused with the same error as the last data row.
    if (row < m_fixedRows || m_rows - m_fixedRows <= 1)
        vb::Raise(30015, QStringLiteral("Cannot remove last non-fixed row"), Name());
    m_model->beginRemoveRows({}, row - m_fixedRows, row - m_fixedRows);
    // One row is a block of m_cols neighbouring cells: with 3 columns, removing row 2 erases
    // elements 6 to 8.
    m_cells.erase(m_cells.begin() + ptrdiff_t(row * m_cols),
                  m_cells.begin() + ptrdiff_t((row + 1) * m_cols));
    m_rowHeights.erase(m_rowHeights.begin() + row);
    --m_rows;
    m_model->endRemoveRows();
    m_row = std::min(m_row, m_rows - 1);
    m_rowSel = std::min(m_rowSel, m_rows - 1);
    applyRowHeights();
    changed();
}

// --- current cell and selection -------------------------------------------

void FlexGrid::resetSelection(int row, int col)
{
    // The comparison is made before the assignment, so SelChange runs only when the selection's
    // end really moves.
    const bool changedSel = m_rowSel != row || m_colSel != col;
    m_rowSel = row;
    m_colSel = col;
    if (changedSel)
        SelChange();
}

void FlexGrid::moveCurrent(int row, int col)
{
    // Choosing the current cell again raises no LeaveCell or EnterCell, but still shrinks a wider
    // selection back to that one cell.
    if (row == m_row && col == m_col) {
        resetSelection(row, col);
        changed();
        return;
    }
    // LeaveCell comes before the assignment so that its handlers still read and write the old cell
    // through the Cell properties; EnterCell and the later events find the new one.
    LeaveCell();
    m_row = row;
    m_col = col;
    EnterCell();
    RowColChange();
    resetSelection(row, col);
    changed();
}

void FlexGrid::setRow(int row)
{
    // The header row passes this check, so code can make it current, for example to format its
    // cells; moveBy() stops at the first data row instead.
    checkRow(row);
    moveCurrent(row, m_col);
}

void FlexGrid::setCol(int col)
{
    checkCol(col);
    moveCurrent(m_row, col);
}

void FlexGrid::setRowSel(int row)
{
    checkRow(row);
    if (row == m_rowSel)
        return;
    // Only the selection's end moves; the current cell stays, so none of its events run.
    m_rowSel = row;
    SelChange();
    changed();
}

void FlexGrid::setColSel(int col)
{
    checkCol(col);
    if (col == m_colSel)
        return;
    m_colSel = col;
    SelChange();
    changed();
}

void FlexGrid::moveBy(int rows, int cols)
{
    // A step past an edge stops at it: in 10 rows with one header row, 20 rows down from row 5
    // ends at row 9, and 20 up ends at row 1.
    const int row = std::clamp(m_row + rows, m_fixedRows, m_rows - 1);
    const int col = std::clamp(m_col + cols, 0, m_cols - 1);
    moveCurrent(row, col);
    if (row >= m_fixedRows)
        m_view->scrollTo(m_model->index(row - m_fixedRows, col));
}

void FlexGrid::setTabBehavior(int behavior)
{
    // Any value other than flexTabCells counts as flexTabControls.
    m_tabBehavior = behavior == flexTabCells ? flexTabCells : flexTabControls;
}

void FlexGrid::setTabColumns(std::vector<int> columns)
{
    m_tabColumns = std::move(columns);
}

bool FlexGrid::moveToTabCell(bool forward)
{
    std::vector<int> columns;
    for (int c : m_tabColumns) {
        if (c >= 0 && c < m_cols)
            columns.push_back(c);
    }
    // The test is on the list as set, not on what is left of it: a list naming only columns the
    // grid lacks gives no tab cell and does not fall back to the columns shown.
    if (m_tabColumns.empty()) {
        for (int c = 0; c < m_cols; ++c) {
            if (ColWidth(c) > 0)
                columns.push_back(c);
        }
    }
    if (columns.empty() || m_rows <= m_fixedRows)
        return false;
    // The searches below need the columns in ascending order, and setTabColumns() takes them in
    // any order.
    std::sort(columns.begin(), columns.end());
    int row = std::max(m_row, m_fixedRows);
    int col = -1;
    if (forward) {
        // Forward looks for the first tab column right of the current one. With tab columns 1 and
        // 3, column 1 leads to 3 in the same row, and column 3 leads to 1 in the next. From the
        // header row the search starts at -1, so the first tab column of the first data row is
        // found.
        const auto next = std::upper_bound(columns.begin(), columns.end(), m_row < m_fixedRows ? -1 : m_col);
        if (next != columns.end()) {
            col = *next;
        } else if (row + 1 < m_rows) {
            ++row;
            col = columns.front();
        }
    } else {
        // Backward takes the tab column just left of the current one. With 1 and 3, column 3 leads
        // to 1, and column 1 leads to 3 in the row above. From the first data row's first tab
        // column col stays -1 and nothing moves.
        const auto next = std::lower_bound(columns.begin(), columns.end(), m_col);
        if (m_row >= m_fixedRows && next != columns.begin()) {
            col = *(next - 1);
        } else if (m_row > m_fixedRows) {
            row = m_row - 1;
            col = columns.back();
        }
    }
    if (col < 0)
        return false;
    moveBy(row - m_row, col - m_col);
    return true;
}

void FlexGrid::addCellEditor(Control& editor)
{
    setTabKeeper(editor, this);
}

bool FlexGrid::keepTab(bool forward)
{
    if (m_tabBehavior != flexTabCells)
        return Control::keepTab(forward);
    // From an editor over a cell, the focus comes back to the grid first:
    // the editor's edit ends as when it is left by a click.
    if (!HasFocus() && Visible() && Enabled())
        SetFocus();
    // The result is ignored: at the last tab cell the key still counts as used, so the focus does
    // not leave the grid.
    moveToTabCell(forward);
    return true;
}

int FlexGrid::TopRow() const
{
    const int r = m_view->rowAt(0);
    // rowAt() gives -1 when no row lies there; the first data row's number is returned then.
    return r < 0 ? m_fixedRows : r + m_fixedRows;
}

void FlexGrid::setTopRow(int row)
{
    checkRow(row);
    // The bar's value is taken as a model row: grid row 5 below one header row gives 4, and the
    // header row gives 0.
    m_view->verticalScrollBar()->setValue(std::max(0, row - m_fixedRows));
}

// --- sizes ----------------------------------------------------------------

int FlexGrid::ColWidth(int col) const
{
    checkCol(col);
    const int w = m_colWidths[size_t(col)];
    return w < 0 ? kDefaultColWidth : w;
}

void FlexGrid::setColWidth(int col, int twips)
{
    // Column -1 stands for all columns; a width below 0 stands for the default, and is stored as
    // given so that ColWidth() can resolve it.
    if (col == -1) {
        for (int c = 0; c < m_cols; ++c)
            setColWidth(c, twips);
        return;
    }
    checkCol(col);
    m_colWidths[size_t(col)] = twips;
    const int width = twips < 0 ? kDefaultColWidth : twips;
    // Hiding or resizing a section makes the header report sectionResized. Without the flag the
    // constructor's handler would store the size in whole pixels over the value set, and a default
    // of -1 would become a fixed width.
    const vb::ScopedFlag syncing(m_syncing);
    QHeaderView* header = m_view->horizontalHeader();
    header->setSectionHidden(col, width == 0);
    if (width > 0)
        header->resizeSection(col, twipsToPixels(width));
}

int FlexGrid::CellTextWidth(const QString& text) const
{
    // The text by its advance or its ink, whichever runs further; beside
    // it the margin the style keeps on either side of an item's text, and
    // the grid line.
    const QFontMetrics metrics(m_view->font());
    // right() is the last pixel inside the rectangle, hence the 1 added: an advance of 40 and ink
    // ending at pixel 41 need 42. With a margin of 3 on each side and the grid line, that makes 49
    // pixels.
    const int need = std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
    const int margin = m_view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_view) + 1;
    return pixelsToTwips(need + 2 * margin + (m_view->showGrid() ? 1 : 0));
}

int FlexGrid::RowHeight(int row) const
{
    checkRow(row);
    const int h = m_rowHeights[size_t(row)];
    if (h >= 0)
        return h;
    // Without a height of its own, a row takes the largest of the standard height, the font's
    // height plus 3 pixels, and the minimum, so a larger grid font makes the rows grow.
    const int byFont = pixelsToTwips(QFontMetrics(m_view->font()).height() + 3);
    return std::max({kDefaultRowHeight, byFont, m_rowHeightMin});
}

void FlexGrid::setRowHeight(int row, int twips)
{
    if (row == -1) {
        std::fill(m_rowHeights.begin(), m_rowHeights.end(), twips);
        applyRowHeights();
        return;
    }
    checkRow(row);
    m_rowHeights[size_t(row)] = twips;
    applyRowHeights();
}

void FlexGrid::setRowHeightMin(int twips)
{
    m_rowHeightMin = std::max(0, twips);
    applyRowHeights();
}

void FlexGrid::applyRowHeights()
{
    QHeaderView* rows = m_view->verticalHeader();
    const int byFont = pixelsToTwips(QFontMetrics(m_view->font()).height() + 3);
    const int standard = std::max({kDefaultRowHeight, byFont, m_rowHeightMin});
    // The default comes first because Qt gives it to the sections already there as well; rows with
    // a height of their own are then sized over it. In the other order those heights would be
    // lost.
    rows->setDefaultSectionSize(twipsToPixels(standard));
    for (int r = m_fixedRows; r < m_rows; ++r) {
        const int h = m_rowHeights[size_t(r)];
        // The minimum wins over a smaller height: 200 twips with a minimum of 300 shows as 300.
        if (h >= 0)
            rows->resizeSection(r - m_fixedRows, twipsToPixels(std::max(h, m_rowHeightMin)));
    }
    if (m_fixedRows > 0)
        m_view->horizontalHeader()->setFixedHeight(headerHeightPx());
}

int FlexGrid::headerHeightPx() const
{
    // Zero without a header row lets cellAt() and CellTop() use the height with no case of their
    // own.
    if (m_fixedRows == 0)
        return 0;
    return twipsToPixels(std::max(RowHeight(0), m_rowHeightMin));
}

int FlexGrid::ColAlignment(int col) const
{
    checkCol(col);
    const int a = m_colAlignments[size_t(col)];
    return a < 0 ? flexAlignGeneral : a;
}

void FlexGrid::setColAlignment(int col, int alignment)
{
    if (col == -1) {
        for (int c = 0; c < m_cols; ++c)
            setColAlignment(c, alignment);
        return;
    }
    checkCol(col);
    m_colAlignments[size_t(col)] = alignment;
    changed();
}

void FlexGrid::setAllowUserResizing(int mode)
{
    m_allowResizing = mode;
    // Only the column part of the mode acts here, so flexResizeRows leaves the column borders
    // fixed. Fixed stops the user's dragging, not the resizing done by setColWidth().
    const bool columns = mode == flexResizeColumns || mode == flexResizeBoth;
    m_view->horizontalHeader()->setSectionResizeMode(columns ? QHeaderView::Interactive
                                                             : QHeaderView::Fixed);
}

void FlexGrid::setBackColorFixed(qint32 oleColor)
{
    m_backColorFixed = oleColor;
    changed();
}

void FlexGrid::setRedraw(bool on)
{
    m_redraw = on;
    if (on)
        changed();
}

// --- current cell's formats -----------------------------------------------

int FlexGrid::CellAlignment() const
{
    const int a = cell(m_row, m_col).alignment;
    // A cell without its own alignment takes its column's, and a column without one is
    // flexAlignGeneral.
    return a < 0 ? ColAlignment(m_col) : a;
}

void FlexGrid::setCellAlignment(int alignment)
{
    cell(m_row, m_col).alignment = qint8(alignment);
    changed();
}

qint32 FlexGrid::CellBackColor() const
{
    const Cell& c = cell(m_row, m_col);
    if (c.hasBack)
        return c.back;
    return m_row < m_fixedRows ? m_backColorFixed : vbWindowBackground;
}

void FlexGrid::setCellBackColor(qint32 oleColor)
{
    Cell& c = cell(m_row, m_col);
    c.back = oleColor;
    // A flag marks the colour as set, because 0 is itself a colour, black, and cannot stand for
    // "none".
    c.hasBack = true;
    changed();
}

qint32 FlexGrid::CellForeColor() const
{
    const Cell& c = cell(m_row, m_col);
    return c.hasFore ? c.fore : vbWindowText;
}

void FlexGrid::setCellForeColor(qint32 oleColor)
{
    Cell& c = cell(m_row, m_col);
    c.fore = oleColor;
    c.hasFore = true;
    changed();
}

const FlexGrid::CellFont& FlexGrid::fontOf(const Cell& c) const
{
    return m_fonts[c.font];
}

quint8 FlexGrid::fontIndex(const CellFont& font)
{
    // Cells with the same name, size and boldness share one entry. The search skips entry 0, which
    // stands for the grid's own font.
    for (size_t i = 1; i < m_fonts.size(); ++i) {
        const CellFont& f = m_fonts[i];
        if (f.name == font.name && f.size == font.size && f.bold == font.bold)
            return quint8(i);
    }
    // The list stops at 255 entries so that each index fits the cell's quint8. Once it is full, a
    // font not yet listed gives 0, and the cell shows the grid's font.
    if (m_fonts.size() >= 255)
        return 0;
    m_fonts.push_back(font);
    return quint8(m_fonts.size() - 1);
}

QString FlexGrid::CellFontName() const
{
    const Cell& c = cell(m_row, m_col);
    return c.font ? fontOf(c).name : FontName();
}

double FlexGrid::CellFontSize() const
{
    const Cell& c = cell(m_row, m_col);
    return c.font ? fontOf(c).size : FontSize();
}

bool FlexGrid::CellFontBold() const
{
    const Cell& c = cell(m_row, m_col);
    return c.font ? fontOf(c).bold : FontBold();
}

void FlexGrid::setCellFontName(const QString& name)
{
    Cell& c = cell(m_row, m_col);
    // The other two values are read from the cell as it stands, or from the grid when it has no
    // font. From then on the cell has all three of its own, and later changes to the grid's font
    // no longer reach it.
    CellFont f{name, CellFontSize(), CellFontBold()};
    c.font = fontIndex(f);
    changed();
}

void FlexGrid::setCellFontSize(double points)
{
    Cell& c = cell(m_row, m_col);
    CellFont f{CellFontName(), points, CellFontBold()};
    c.font = fontIndex(f);
    changed();
}

void FlexGrid::setCellFontBold(bool bold)
{
    Cell& c = cell(m_row, m_col);
    CellFont f{CellFontName(), CellFontSize(), bold};
    c.font = fontIndex(f);
    changed();
}

int FlexGrid::CellLeft() const
{
    QHeaderView* header = m_view->horizontalHeader();
    int x = 0;
    for (int c = 0; c < m_col; ++c) {
        if (!header->isSectionHidden(c))
            x += header->sectionSize(c);
    }
    // The header's offset takes off what is scrolled away: visible columns of 50 and 70 pixels
    // before the cell, a frame of 1 and an offset of 30 give 91 pixels. The result is negative for
    // a cell scrolled out to the left.
    return pixelsToTwips(m_view->frameWidth() + x - header->offset());
}

int FlexGrid::CellTop() const
{
    const int frame = m_view->frameWidth();
    // The header row does not scroll, so its top is just the frame.
    if (m_row < m_fixedRows)
        return pixelsToTwips(frame);
    QHeaderView* rows = m_view->verticalHeader();
    return pixelsToTwips(frame + headerHeightPx() + rows->sectionPosition(m_row - m_fixedRows)
                         - rows->offset());
}

bool FlexGrid::CellInView() const
{
    if (m_row < m_fixedRows || m_row >= m_rows || m_col < 0 || m_col >= m_cols)
        return false;
    // The viewport leaves out the header and the scroll bars, so a cell partly beneath them is not
    // contained in it. A cell in a hidden column has no valid rectangle and counts as not in view.
    const QRect cell = m_view->visualRect(m_model->index(m_row - m_fixedRows, m_col));
    return cell.isValid() && m_view->viewport()->rect().contains(cell);
}

int FlexGrid::CellWidth() const
{
    return ColWidth(m_col);
}

int FlexGrid::CellHeight() const
{
    return RowHeight(m_row);
}

// --- mouse ----------------------------------------------------------------

void FlexGrid::cellAt(float x, float y, int& row, int& col) const
{
    const int frame = m_view->frameWidth();
    const int px = twipsToPixels(x) - frame;
    const int py = twipsToPixels(y) - frame;
    col = m_view->columnAt(px);
    if (m_fixedRows > 0 && py < headerHeightPx()) {
        row = 0;
        return;
    }
    // The view counts rows from below the header: with a frame of 1 and a header of 20, pixel 31
    // asks for the row at 10. A miss is kept as -1, since adding m_fixedRows to it would give 0,
    // the header row.
    const int r = m_view->rowAt(py - headerHeightPx());
    row = r < 0 ? -1 : r + m_fixedRows;
}

bool FlexGrid::onMousePress(int button, int shift, float x, float y)
{
    int row = -1;
    int col = -1;
    cellAt(x, y, row, col);
    // A press beside the cells leaves MouseRow or MouseCol at its last cell instead of storing -1.
    if (row >= 0)
        m_mouseRow = row;
    if (col >= 0)
        m_mouseCol = col;
    const bool onHeader = row >= 0 && row < m_fixedRows;
    // A press on a cell makes it current before MouseDown runs, scrolled
    // whole into view: what is laid over it on Click lies over it.
    if (button == vbLeftButton && row >= m_fixedRows && col >= 0)
        moveBy(row - m_row, col - m_col);
    MouseDown(button, shift, x, y);
    // Presses on the header row stay with it (column borders are dragged there).
    return !onHeader;
}

bool FlexGrid::onMouseRelease(int button, int shift, float x, float y)
{
    int row = -1;
    int col = -1;
    cellAt(x, y, row, col);
    // Worked out before the events run, so a handler that changes the grid's shape does not alter
    // who gets the release.
    const bool onHeader = row >= 0 && row < m_fixedRows;
    MouseUp(button, shift, x, y);
    if (button == vbLeftButton)
        Click();
    return !onHeader;
}

}  // namespace forms
