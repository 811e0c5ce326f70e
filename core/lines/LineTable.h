#pragma once

#include "core/lines/LineColumn.h"

#include <QString>

#include <vector>

using LineRow = std::vector<QString>;

// The working copy of a window's lines, held as values: declared columns
// and rows of texts. Rows are numbered from 1 as the grid that shows them
// numbers its line rows under the header. The table never has fewer than
// one row: with no line it holds one blank row, which the next added line
// takes. A row whose key column is empty counts as no line.
//
// Totals, pages, exports and the line save read this table; the grid only
// shows it (LineGridView).
class LineTable {
public:
    LineTable(std::vector<LineColumn> columns, int keyColumn);

    const std::vector<LineColumn>& columns() const { return m_columns; }
    // A column's declaration, to be changed before the table is shown.
    LineColumn& column(int column) { return m_columns.at(size_t(column)); }
    int columnCount() const { return int(m_columns.size()); }
    int keyColumn() const { return m_keyColumn; }

    // Line rows, the blank one included; never below 1.
    int rowCount() const { return int(m_rows.size()); }
    bool hasRow(int row) const { return row >= 1 && row <= rowCount(); }
    const LineRow& row(int row) const;
    const std::vector<LineRow>& rows() const { return m_rows; }
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // The row's cells as given, cut or padded with blanks to the columns.
    void setRow(int row, LineRow values);

    bool isEmptyRow(int row) const;
    // The rows with a key.
    int filledCount() const;
    std::vector<LineRow> filledRows() const;

    // Back to one blank row.
    void clear();
    // The rows as given (cells fitted to the columns); none: one blank row.
    void assign(std::vector<LineRow> rows);
    // assign, each cell in its column's shown form ("1234.5" in an amount
    // column becomes "1,234.50").
    void assignShown(std::vector<LineRow> rows);
    // The line into the trailing blank row of a new or emptied table, else
    // as a row after the last; returns its row.
    int addLine(LineRow values);
    // The line as a row after the last, whatever the last row holds;
    // returns its row.
    int appendLine(LineRow values);
    // The row goes and the rows below move up; the only row stays as the
    // blank row instead. A row out of range changes nothing.
    void removeLine(int row);
    // "1".."n" into `column` of every row (the blank one too).
    void renumber(int column);

private:
    LineRow fitted(LineRow values) const;

    std::vector<LineColumn> m_columns;
    int m_keyColumn;
    std::vector<LineRow> m_rows;
};

// Lines of a window's own type as rows of a table, each by `toRow`.
template <class Line, class ToRow>
std::vector<LineRow> lineRows(const std::vector<Line>& lines, ToRow toRow)
{
    std::vector<LineRow> rows;
    rows.reserve(lines.size());
    for (const Line& line : lines)
        rows.push_back(toRow(line));
    return rows;
}
