#include "core/linegrid/LineGridView.h"

#include "core/lines/LineTable.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FlexGrid.h"

#include <algorithm>
#include <vector>

using forms::FlexGrid;

namespace {

// Each column's alignment and font, as writeCell gives its cells.
std::vector<FlexGrid::ColumnCells> cellFormats(const std::vector<LineColumn>& columns)
{
    std::vector<FlexGrid::ColumnCells> formats;
    formats.reserve(columns.size());
    for (const LineColumn& column : columns)
        formats.push_back({column.alignment, column.cellFontName, column.cellFontSize});
    return formats;
}

}  // namespace

LineGridView::LineGridView(forms::FlexGrid& grid, const LineTable& table, Options options)
    : m_grid(grid), m_table(table), m_options(options)
{
}

void LineGridView::setUp()
{
    m_grid.setCols(m_table.columnCount());
    m_grid.setFixedRows(1);
    m_grid.setRows(2);
}

void LineGridView::layOut()
{
    const auto& columns = m_table.columns();
    for (int c = 0; c < m_table.columnCount(); ++c) {
        const LineColumn& column = columns[size_t(c)];
        m_grid.setRow(0);
        m_grid.setCol(c);
        if (column.hidden)
            m_grid.setColWidth(c, 0);
        else if (column.narrowWidth < 0)
            m_grid.setColWidth(c, column.width);
        m_grid.setCellBackColor(forms::vbButtonFace);
        m_grid.setCellAlignment(column.captionLeft ? FlexGrid::flexAlignLeftCenter : FlexGrid::flexAlignCenterCenter);
        m_grid.setText(column.caption);
    }
    for (int c = 0; c < m_table.columnCount(); ++c)
        m_grid.setColAlignment(c, m_options.columnAlignment);
    applyWidths();
    m_grid.setRow(m_options.startRow);
    m_grid.setCol(m_options.startColumn);
}

void LineGridView::applyWidths()
{
    const bool narrow = m_grid.Rows() > m_options.rowsOfWideColumns;
    const auto& columns = m_table.columns();
    for (int c = 0; c < m_table.columnCount(); ++c) {
        const LineColumn& column = columns[size_t(c)];
        if (column.narrowWidth >= 0 && !column.hidden)
            m_grid.setColWidth(c, narrow ? column.narrowWidth : column.width);
    }
    fitWidths();
}

void LineGridView::fitWidths()
{
    const auto& columns = m_table.columns();
    int taken = 0;
    bool widening = false;
    for (int c = 0; c < m_table.columnCount(); ++c) {
        const LineColumn& column = columns[size_t(c)];
        if (!column.widensForText || column.hidden)
            continue;
        widening = true;
        const int width = std::max(column.width, widestCell(c));
        if (m_grid.ColWidth(c) != width)
            m_grid.setColWidth(c, width);
        taken += width - column.width;
    }
    const int room = m_options.roomColumn;
    if (!widening || room < 0)
        return;
    // The room column's width as the rules left it, before it lent; a
    // width set since then is its own.
    const int now = m_grid.ColWidth(room);
    const int own = now == m_widthLentFrom ? now + m_lent : now;
    m_lent = std::min(taken, own / 2);
    m_widthLentFrom = own - m_lent;
    if (now != m_widthLentFrom)
        m_grid.setColWidth(room, m_widthLentFrom);
}

int LineGridView::widestCell(int column)
{
    // A figure no longer than the column's own width surely holds is not
    // measured: most of them, so that showing a document costs little.
    const int own = m_table.columns()[size_t(column)].width;
    if (m_surelyHeld.size() != m_table.columns().size())
        m_surelyHeld.assign(m_table.columns().size(), -1);
    int& surelyHeld = m_surelyHeld[size_t(column)];
    if (surelyHeld < 0)
        surelyHeld = figureLengthHeld(own);
    int widest = 0;
    for (int r = 1; r < m_grid.Rows(); ++r) {
        const QString text = m_grid.TextMatrix(r, column);
        if (text.size() <= surelyHeld && isFigure(text))
            continue;
        if (!text.isEmpty())
            widest = std::max(widest, m_grid.CellTextWidth(text));
    }
    return widest;
}

bool LineGridView::isFigure(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char(',') || c == QLatin1Char('.')
               || c == QLatin1Char('-');
    });
}

int LineGridView::figureLengthHeld(int width) const
{
    // The widest character a figure is written with, repeated.
    QChar widest = QLatin1Char('0');
    for (const QChar c : QStringLiteral("0123456789,.-")) {
        if (m_grid.CellTextWidth(QString(c)) > m_grid.CellTextWidth(QString(widest)))
            widest = c;
    }
    int length = 0;
    while (length < 64 && m_grid.CellTextWidth(QString(length + 1, widest)) <= width)
        ++length;
    return length;
}

void LineGridView::showAll()
{
    showAllLines(LoadedPlace::LastCell);
}

void LineGridView::showAllLines(LoadedPlace place)
{
    RowsRewritten();
    // A row the grid keeps from what it showed before looks as a row made
    // for its new line would: no colour, font or alignment stays from the
    // old one.
    if (m_table.lineCount() == 0 || (m_table.lineCount() == 1 && m_table.isBlank(0))) {
        if (m_grid.Rows() > 2)
            m_grid.setRows(2);
        m_grid.setRowTexts(1, {std::vector<QString>()}, {}, FlexGrid::OtherFormats::Fresh);
        fitWidths();
        return;
    }
    // Every cell in one pass, then the last one made current, as writing
    // the rows cell by cell leaves the grid.
    const int rows = m_table.lineCount();
    m_grid.setRows(rows + 1);
    m_grid.setRowTexts(1, rows, shownTextOf(0), cellFormats(m_table.columns()), FlexGrid::OtherFormats::Fresh);
    // The same lines read again keep the cell they were on, and the grid
    // does not scroll, where that cell is still there.
    const bool keep = place == LoadedPlace::SameCell && m_grid.Row() >= 1 && m_grid.Row() <= rows
        && m_grid.Col() >= 0 && m_grid.Col() < m_table.columnCount();
    if (!keep) {
        m_grid.setRow(rows);
        m_grid.setCol(m_table.columnCount() - 1);
    }
    fitWidths();
}

void LineGridView::showLoaded(LoadedPlace place)
{
    m_grid.setAllowUserResizing(FlexGrid::flexResizeBoth);
    showAllLines(place);
}

void LineGridView::showLine(int line)
{
    const int row = lineGridRow(line);
    if (m_grid.Rows() <= row)
        m_grid.setRows(row + 1);
    for (int c = 0; c < m_table.columnCount(); ++c)
        writeCell(row, c, m_table.shownText(line, c));
    fitWidths();
}

void LineGridView::showLinesFrom(int first)
{
    const int last = m_table.lineCount() - 1;
    if (first < 0 || first > last)
        return;
    const int lastRow = lineGridRow(last);
    if (m_grid.Rows() <= lastRow)
        m_grid.setRows(lastRow + 1);
    m_grid.setRowTexts(lineGridRow(first), last - first + 1, shownTextOf(first), cellFormats(m_table.columns()));
    m_grid.setRow(lastRow);
    m_grid.setCol(m_table.columnCount() - 1);
    fitWidths();
}

void LineGridView::removeLine(int line)
{
    const int row = lineGridRow(line);
    if (row < 1 || row >= m_grid.Rows())
        return;
    if (m_grid.Rows() == 2) {
        // The only line: its row stays as the blank row, number included.
        for (int c = 0; c < m_table.columnCount(); ++c)
            m_grid.setTextMatrix(1, c, QString());
    } else {
        m_grid.setRow(row);
        m_grid.RemoveItem(row);
    }
    fitWidths();
}

void LineGridView::showColumn(int column)
{
    for (int r = 1; r < m_grid.Rows(); ++r)
        m_grid.setTextMatrix(r, column, m_table.shownText(gridRowLine(r), column));
    fitWidths();
}

void LineGridView::showNumbers(int column)
{
    showColumn(column);
    if (m_table.isEmpty() && m_grid.Rows() > 1)
        m_grid.setTextMatrix(1, column, QStringLiteral("1"));
}

void LineGridView::showCell(int line, int column)
{
    m_grid.setTextMatrix(lineGridRow(line), column, m_table.shownText(line, column));
    fitWidths();
}

std::function<QString(int, int)> LineGridView::shownTextOf(int first) const
{
    // Each cell made as the grid takes it, with no row of texts between.
    return [this, first](int row, int column) { return m_table.shownText(first + row, column); };
}

void LineGridView::writeCell(int row, int column, const QString& text)
{
    const LineColumn& declared = m_table.columns()[size_t(column)];
    m_grid.setRow(row);
    m_grid.setCol(column);
    if (!declared.cellFontName.isEmpty() && !text.isEmpty()) {
        m_grid.setCellFontName(declared.cellFontName);
        m_grid.setCellFontSize(declared.cellFontSize);
    }
    m_grid.setCellAlignment(declared.alignment);
    m_grid.setText(text);
}
