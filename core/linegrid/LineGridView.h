#pragma once

#include "core/lines/LineTableView.h"
#include "platform/forms/Event.h"

#include <QString>

#include <functional>
#include <vector>

namespace forms {
class FlexGrid;
}

class LineTable;

// Shows a LineTable in a flex grid: row 0 the captions, then one grid row
// per line (line l in row l + 1), each cell in its column's shown form; an
// empty table shows as one blank row. The grid holds no data of its own;
// each change of the table is shown by the call that names it, with the
// grid calls a window would make (a written line's row becomes the grid's
// current row).
class LineGridView : public LineTableView {
public:
    struct Options {
        // The alignment every column takes at the layout (flexAlign value).
        int columnAlignment = 0;
        // The column that becomes current at the layout.
        int startColumn = 0;
        // A column with a narrow width takes it while the grid has more
        // rows than this, the header counted.
        int rowsOfWideColumns = 9;
        // The row that becomes current at the layout (0: the header).
        int startRow = 1;
        // The column that gives up the room the columns widening for their
        // text take (at most half its width; the grid scrolls for the
        // rest); -1: none.
        int roomColumn = -1;
    };

    LineGridView(forms::FlexGrid& grid, const LineTable& table, Options options);

    // Raised as every row is about to be written afresh (showAll,
    // showLoaded): whatever lay over a cell no longer shows what the cell
    // will hold.
    forms::Event<> RowsRewritten;

    forms::FlexGrid& grid() { return m_grid; }
    const forms::FlexGrid& grid() const { return m_grid; }

    // Once, when the window is made: the table's columns, one fixed row,
    // the header and one blank row.
    void setUp();
    // Captions on the button face, widths (hidden columns 0), the columns'
    // alignment; the start cell becomes current.
    void layOut();
    // The widths of the columns that narrow with the grid's rows, then of
    // those that widen for their text (fitWidths).
    void applyWidths() override;
    // The grid as the table: an empty table (or one whose only line has no
    // key) empties row 1 and drops the rows below it, the current cell
    // kept; else every line is written in one pass (no cell made current
    // on the way) and the last row's last cell becomes current. Either way
    // the rows written drop the formats they had (a colour a window gave a
    // cell, a font, an alignment) and take only their columns' own.
    void showAll() override;
    // showAll for lines loaded from storage: from then on the user may
    // also resize the rows, not only the columns.
    void showLoaded(LoadedPlace place = LoadedPlace::LastCell) override;
    // The table's line into its grid row (rows added as needed); it becomes
    // the current row.
    void showLine(int line);
    // showLine of every line from `first` to the last, in one pass: no
    // cell is made current on the way; the last row's last cell becomes
    // current, as showing the lines one by one leaves it. A line out of
    // range shows nothing.
    void showLinesFrom(int first) override;
    // The table dropped `line`: the grid drops its row too, or blanks it
    // when it was the only one (the blank row of an empty table).
    void removeLine(int line) override;
    // One column's cells of every row, the current cell kept (a row with no
    // line shows blank).
    void showColumn(int column);
    // showColumn of the column the lines are numbered in: every row shows
    // its number, the blank row of an empty table "1" too.
    void showNumbers(int column);
    // One cell's text, the current cell kept.
    void showCell(int line, int column);

private:
    // showAll, the current cell placed as `place` says.
    void showAllLines(LoadedPlace place);
    void writeCell(int row, int column, const QString& text);
    // Each column that widens for its text as wide as its widest cell
    // needs, never narrower than its own width; the room column gives up
    // what they take beyond their own widths. Done after every change the
    // view shows.
    void fitWidths();
    // Of a column, the width its widest cell needs (0: none holds text).
    int widestCell(int column);
    // A text written with digits, "," "." and "-" only.
    static bool isFigure(const QString& text);
    // The most characters of a figure a cell `width` twips wide surely
    // shows whole.
    int figureLengthHeld(int width) const;
    // The cells of the lines from `first` on, as shown: a grid row's
    // texts counted from that line.
    std::function<QString(int row, int column)> shownTextOf(int first) const;

    forms::FlexGrid& m_grid;
    const LineTable& m_table;
    Options m_options;
    // What the room column lends now, and the width it was left with then.
    int m_lent = 0;
    int m_widthLentFrom = -1;
    // By column, figureLengthHeld of its own width (-1: not yet known).
    std::vector<int> m_surelyHeld;
};
