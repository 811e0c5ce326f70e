#pragma once

#include "core/lines/LineColumn.h"
#include "core/lines/LineValue.h"

#include <QString>

#include <vector>

using LineRow = std::vector<LineValue>;

// The working copy of a window's lines, held as values under declared
// columns: amounts as `Money`, codes as `LineCode`, dates as `QDate`,
// texts as texts (see each column's `format`). Lines are numbered from 0
// and the table holds only them; the grid that shows the table
// (LineGridView) puts its caption row above them and a blank row in
// place of an empty table. A line whose key column is empty counts as no
// line (`isBlank`).
//
// Totals, pages, exports and the line save read this table; the grid only
// shows it, each cell formatted by its column (`shownText`).
class LineTable {
public:
    LineTable(std::vector<LineColumn> columns, int keyColumn);

    const std::vector<LineColumn>& columns() const { return m_columns; }
    // A column's declaration, to be changed before the table is shown.
    LineColumn& column(int column) { return m_columns.at(size_t(column)); }
    int columnCount() const { return int(m_columns.size()); }
    int keyColumn() const { return m_keyColumn; }

    // --- lines, numbered from 0
    int lineCount() const { return int(m_lines.size()); }
    bool isEmpty() const { return m_lines.empty(); }
    bool hasLine(int line) const { return line >= 0 && line < lineCount(); }
    const LineRow& line(int line) const;
    const std::vector<LineRow>& lines() const { return m_lines; }

    // A cell's value; an empty value for a line or column out of range.
    const LineValue& value(int line, int column) const;
    // An amount column's cell: its amount, nought when empty. A cell that
    // holds an unreadable text raises a type mismatch naming the line (its
    // number from 1, as the grid shows it), the column's caption and the
    // text, so a total never counts it as nought. A text (in a Text
    // column) is read as lineAmountOf reads it, and raises likewise when
    // it is none; so are codes (lineCodeOf) and dates (lineDateOf).
    Money amount(int line, int column) const;
    // A code column's cell: its code; none when empty. An unreadable one
    // raises as `amount` does.
    std::optional<int> code(int line, int column) const;
    // A date column's cell: its date; none when empty. An unreadable one
    // raises as `amount` does.
    std::optional<QDate> date(int line, int column) const;
    // A cell as the grid shows it (its column's format).
    QString shownText(int line, int column) const;
    // Each cell of the line as the grid shows it.
    std::vector<QString> shownLine(int line) const;

    // A text given for an Amount, Code or Date column (setValue, setLine,
    // assign, addLine) is read into the column's type by lineCellValue;
    // one that reads as none is held as unreadable, as it was given. An
    // amount given for an Amount column is held as shown in its form
    // (lineShownAmount), and keeps that form.
    void setValue(int line, int column, LineValue value);
    // The line's cells as given, cut or padded with empty values to the
    // columns.
    void setLine(int line, LineRow values);

    // Whether the line's key cell is empty (such a line is no line).
    bool isBlank(int line) const;
    // The lines with a key.
    int filledCount() const;
    std::vector<LineRow> filledLines() const;

    // No line.
    void clear();
    // The lines as given, each fitted to the columns.
    void assign(std::vector<LineRow> lines);
    // The same, and `lines` takes the lines the table held (for a reader
    // that writes its next lines over their storage).
    void swapLines(std::vector<LineRow>& lines);
    // The line after the last; returns its number.
    int addLine(LineRow values);
    // Where a line typed or picked for the end goes: into the last line
    // when that one has no key (a line left without one), else after the
    // last. placeLine puts it there and returns its number.
    int nextLine() const;
    int placeLine(LineRow values);
    // The line goes and the lines below move up; a line out of range
    // changes nothing.
    void removeLine(int line);
    // 1..n (the shown line numbers) into `column` of every line, as texts.
    void renumber(int column);

private:
    // Fits the line to the columns where it stands: cut or padded, and
    // only the cells that typed() changes are written.
    void fit(LineRow& values) const;
    // Whether typed() gives for `value` in `column` anything but the value.
    bool needsTyping(int column, const LineValue& value) const;
    LineValue typed(int column, LineValue value) const;
    [[noreturn]] void refuse(int line, int column, const QString& what) const;

    std::vector<LineColumn> m_columns;
    int m_keyColumn;
    std::vector<LineRow> m_lines;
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

// Lines of a window's own type as the grid shows its rows: each line of
// the table by `fromRow`, or one default Line for the blank row of an
// empty table.
template <class Line, class FromRow>
std::vector<Line> gridRowLines(const LineTable& table, FromRow fromRow)
{
    if (table.isEmpty())
        return {Line{}};
    std::vector<Line> out;
    out.reserve(size_t(table.lineCount()));
    for (const LineRow& row : table.lines())
        out.push_back(fromRow(row));
    return out;
}
