#pragma once

#include <QString>

namespace forms {
class FlexGrid;
}

class LineTable;

// Shows a LineTable in a flex grid: row 0 the captions, then one grid row
// per table row. The grid holds no data of its own; each change of the
// table is shown by the call that names it, with the grid calls a window
// would make (a written row becomes the grid's current row).
class LineGridView {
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
    };

    LineGridView(forms::FlexGrid& grid, const LineTable& table, Options options);

    forms::FlexGrid& grid() { return m_grid; }
    const forms::FlexGrid& grid() const { return m_grid; }

    // Once, when the window is made: the table's columns, one fixed row,
    // the header and one blank row.
    void setUp();
    // Captions on the button face, widths (hidden columns 0), the columns'
    // alignment; the start cell becomes current.
    void layOut();
    // The widths of the columns that narrow with the grid's rows.
    void applyWidths();
    // The grid as the table: a table of one blank row empties row 1 and
    // drops the rows below it, the current cell kept; else every row is
    // written in one pass (no cell made current on the way) and the last
    // row's last cell becomes current. Either way the rows written drop
    // the formats they had (a colour a window gave a cell, a font, an
    // alignment) and take only their columns' own.
    void showAll();
    // showAll for lines loaded from storage: from then on the user may
    // also resize the rows, not only the columns.
    void showLoaded();
    // The table's row into the grid (rows added as needed); it becomes the
    // current row.
    void showRow(int row);
    // showRow of every table row from `first` to the last, in one pass: no
    // cell is made current on the way; the last row's last cell becomes
    // current, as showing the rows one by one leaves it. A row out of
    // range shows nothing.
    void showRowsFrom(int first);
    // The table dropped `row`: the grid drops it too, or blanks it when it
    // was the only one.
    void removeRow(int row);
    // One column's cells of every row, the current cell kept.
    void showColumn(int column);
    // One cell's text, the current cell kept.
    void showCell(int row, int column);

private:
    void writeCell(int row, int column, const QString& text);

    forms::FlexGrid& m_grid;
    const LineTable& m_table;
    Options m_options;
};
