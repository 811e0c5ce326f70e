#pragma once

#include "core/linegrid/LineGridView.h"
#include "core/lines/LineTable.h"
#include "vat/registerdata/VatLineColumns.h"
#include "vat/registerdata/VatLine.h"

#include <QString>

#include <vector>

namespace forms {
class FlexGrid;
}

// A register's lines (MSHFlexGrid1): eight columns in a line table (the
// value and the VAT as amounts, the date as typed or stored), shown in the
// grid under its caption row, line l in row l + 1; with no line the grid
// shows one blank row. A line whose tax-invoice cell (column 1) is empty
// counts as no line.
//
// The window owns the grid control; this class holds the lines, lays the
// grid out and shows them. Totals, print data and the line save read the
// table, never the grid's cells.
class VatLineGrid : public VatLineColumns {
public:
    // The date column's caption differs between the registers.
    VatLineGrid(forms::FlexGrid& grid, QString dateCaption);

    // The columns of a register's lines, with its date caption.
    static std::vector<LineColumn> columns(const QString& dateCaption);
    // A line's cells (the texts of the amounts read by the table).
    static LineRow toRow(const VatLine& line);
    // A line's cells as the grid shows them.
    VatLine fromRow(const LineRow& row) const;

    forms::FlexGrid& grid() { return m_view.grid(); }
    const forms::FlexGrid& grid() const { return m_view.grid(); }
    LineTable& table() { return m_table; }
    const LineTable& table() const { return m_table; }
    LineGridView& view() { return m_view; }

    // Once, when the window is made: 8 columns, 1 fixed row, 2 rows.
    void setUp();
    // At each activation: captions, widths and default alignments; row 1,
    // column 1 becomes the current cell.
    void layOut();
    // The description column is 3260 twips wide when the grid has more
    // than 9 rows (caption row counted), else 3500.
    void applyDescriptionWidth();
    // No line: the grid's one blank row; widths stay.
    void clearGrid();
    // The lines in the order given, the amounts read (shown in their form;
    // a text that is no number stays as it is).
    void showLines(const std::vector<VatLine>& lines);
    // The same, the lines' texts moved into the grid's rows.
    void showLines(std::vector<VatLine>&& lines);
    // The same for lines as rows of stored texts in the columns' order.
    void showRows(std::vector<LineRow>&& rows);
    // "1".."n" into column 0 of every line; the blank row of no line
    // shows "1".
    void RenumberRows();

    // Line `line` (from 0) as the grid shows it.
    VatLine line(int line) const;
    // Writes the line into line `line`; its row becomes the current one.
    void writeLine(int line, const VatLine& values);
    // The grid's rows as it shows them: the lines, or the blank row (one
    // empty line) when there is none.
    std::vector<VatLine> lines() const;
    // The lines with a tax-invoice number.
    std::vector<VatLine> filledLines() const;
    int CountItems() const;
    bool isBlank(int line) const;

private:
    LineTable m_table;
    LineGridView m_view;
};
