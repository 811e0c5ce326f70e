#pragma once

#include "core/linegrid/LineGridView.h"
#include "core/lines/LineTable.h"
#include "core/values/Money.h"
#include "documents/documentdata/DocumentLine.h"

#include <QString>

#include <vector>

namespace forms {
class FlexGrid;
}

// A document's lines (MSHFlexGrid1): seven columns in a line table (the
// quantity, unit price and amount as amounts), shown in the grid under its
// header row, line l in row l + 1; with no line the grid shows one empty
// row (the blank row). A line whose name cell is empty counts as no line.
//
// The window owns the grid control; this class holds the lines, lays the
// grid out and shows them. Totals, print data and the line save read the
// table, never the grid's cells.
class LineGrid {
public:
    enum Column { ColNo, ColName, ColDescription, ColQuantity, ColUOM, ColUnitPrice, ColAmount, ColumnCount };

    // The name column's width up to 7 grid rows (header included) and with
    // more (invoice 3670/3430, delivery note 3800/3560, quotation 3190/2950).
    LineGrid(forms::FlexGrid& grid, int wideNameWidth, int narrowNameWidth);

    // A line's cells (the texts of the figures read by the table).
    static LineRow toRow(const DocumentLine& line);
    // A line's cells as the grid shows them.
    DocumentLine fromRow(const LineRow& row) const;

    forms::FlexGrid& grid() { return m_view.grid(); }
    const forms::FlexGrid& grid() const { return m_view.grid(); }
    LineTable& table() { return m_table; }
    const LineTable& table() const { return m_table; }
    LineGridView& view() { return m_view; }

    // Once, when the window is made: 7 columns, 1 fixed row, 2 rows.
    void setUp();
    // At each activation of the window: the header's texts, colours and
    // alignments, the column widths and default alignments; row 1, column 1
    // becomes the current cell.
    void layOut();
    // The name column gets the wide width while the grid has at most 7 rows
    // (header included), else the narrow one.
    void applyNameWidth();
    // Back to the blank state (header and one empty row); column widths and
    // the header stay as they are.
    void clearGrid();
    // The lines a query returned, in the order given, shown as stored: the
    // numbers and amounts are not worked out again; quantity, unit price and
    // amount in their grid form ("#,##0.00"; a text that is no number stays).
    // No line leaves the grid as it is. The width rule applies to the row
    // count found before filling; the current cell ends on the last row,
    // column 6.
    void fill(const std::vector<DocumentLine>& lines);
    // clearGrid, then fill: the same grid, with the rows that fill would
    // add back kept in place rather than removed and added again (a move
    // between documents of as many lines changes no row of the view).
    void showLines(const std::vector<DocumentLine>& lines);
    // showLines, then applyNameWidth: the grid as a move or a reload leaves
    // it. The name column is resized once, for the rows shown, so a move
    // between documents whose grids take the same width resizes nothing.
    void showLinesAndWidth(const std::vector<DocumentLine>& lines);
    // "1".."n" into column 0 of the lines; the blank row of no line shows
    // "1".
    void RenumberRows();

    // Line `line` (from 0) as the grid shows it.
    DocumentLine line(int line) const;
    // Writes the line into line `line` (an added line after the last when
    // it is one past it), each cell with the alignment of a written line
    // (number centred, name left, the rest centred); its row becomes the
    // current one (current cell: column 6).
    void writeLine(int line, const DocumentLine& values);
    // The line after the last (into the grid's blank row when there is no
    // line, into a last line without name); lines renumbered first, the
    // line numbered by its place.
    // Returns its line.
    int addLine(DocumentLine line);
    // The grid's rows as it shows them: the lines, or the blank row (one
    // empty line) when there is none.
    std::vector<DocumentLine> lines() const;
    // The amount of every line (nought for an empty cell); a stored amount
    // that is no amount raises a type mismatch naming its line.
    std::vector<Money> amounts() const;
    // The lines whose name cell is not empty.
    int CountItems() const;
    // The line's name cell is empty.
    bool isBlank(int line) const;

    // The amount column's width from the next layOut on (1500 unless set).
    void setAmountWidth(int twips);
    // The "Name" header cell left-aligned from the next layOut on (centred
    // unless set).
    void setNameHeaderLeft(bool left);
    // Switches of a window that differs from the document windows; the
    // defaults are theirs. Names centred: written and loaded name cells are
    // centred like the others. Stored price texts: fill and showLines put
    // the unit price and amount into the grid as stored, not in their grid
    // form.
    void setNamesCentred(bool centred);
    void setShowsStoredPriceTexts(bool asStored);

    int wideNameWidth() const { return m_table.columns()[ColName].width; }
    int narrowNameWidth() const { return m_table.columns()[ColName].narrowWidth; }

private:
    // The table becomes the lines, in their grid form, and is shown.
    void writeLines(const std::vector<DocumentLine>& lines);

    LineTable m_table;
    LineGridView m_view;
};
