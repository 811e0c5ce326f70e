#pragma once

#include "core/lines/LineGridView.h"
#include "core/lines/LineTable.h"
#include "vat/registers/VatLine.h"

#include <QString>

#include <vector>

namespace forms {
class FlexGrid;
}

// A register's lines (MSHFlexGrid1): eight text columns in a line table,
// shown in the grid under its caption row. The table never has fewer than
// one row: with no line it holds one blank row. A row whose tax-invoice
// cell (column 1) is empty counts as no line.
//
// The window owns the grid control; this class holds the lines, lays the
// grid out and shows them. Totals, print data and the line save read the
// table, never the grid's cells.
class VatLineGrid {
public:
    enum Column { ColNo, ColInvoiceNo, ColDetail, ColDate, ColValue, ColVat, ColTaxId, ColBranch, ColumnCount };

    // The date column's caption differs between the registers.
    VatLineGrid(forms::FlexGrid& grid, QString dateCaption);

    // The columns of a register's lines, with its date caption.
    static std::vector<LineColumn> columns(const QString& dateCaption);
    static LineRow toRow(const VatLine& line);
    static VatLine fromRow(const LineRow& row);
    // The table's rows as lines.
    static std::vector<VatLine> linesOf(const LineTable& table);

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
    // Back to one blank row; widths stay.
    void clearGrid();
    // The lines in the order given, as given but for the amounts in their
    // shown form (a text that is no number stays).
    void showLines(const std::vector<VatLine>& lines);
    // The same, the lines' texts moved into the grid's rows.
    void showLines(std::vector<VatLine>&& lines);
    // The same for lines as rows of texts in the columns' order.
    void showRows(std::vector<LineRow>&& rows);
    // "1".."n" into column 0 of every line row (the blank one too).
    void RenumberRows();

    VatLine line(int row) const;
    // Writes the texts as given into `row`; the row becomes the current one.
    void writeLine(int row, const VatLine& line);
    // Rows 1.., the blank row included.
    std::vector<VatLine> lines() const;
    // The rows with a tax-invoice number.
    std::vector<VatLine> filledLines() const;
    int CountItems() const;
    bool isEmptyRow(int row) const;

private:
    LineTable m_table;
    LineGridView m_view;
};
