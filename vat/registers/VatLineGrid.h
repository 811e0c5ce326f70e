#pragma once

#include "vat/registers/VatLine.h"

#include <QString>

#include <vector>

namespace forms {
class FlexGrid;
}

// A register's line grid (MSHFlexGrid1): caption row 0 and eight text
// columns. The grid never has fewer than two rows: with no line it holds
// the captions and one blank row. A row whose tax-invoice cell (column 1)
// is empty counts as no line.
//
// The window owns the grid control; this class lays it out, fills it and
// reads it back.
class VatLineGrid {
public:
    enum Column { ColNo, ColInvoiceNo, ColDetail, ColDate, ColValue, ColVat, ColTaxId, ColBranch, ColumnCount };

    // The date column's caption differs between the registers.
    VatLineGrid(forms::FlexGrid& grid, QString dateCaption);

    forms::FlexGrid& grid() { return m_grid; }
    const forms::FlexGrid& grid() const { return m_grid; }

    // Once, when the window is made: 8 columns, 1 fixed row, 2 rows.
    void setUp();
    // At each activation: captions, widths and default alignments; row 1,
    // column 1 becomes the current cell.
    void layOut();
    // The description column is 3260 twips wide when the grid has more
    // than 9 rows (caption row counted), else 3500.
    void applyDescriptionWidth();
    // Back to the captions and one blank row; widths stay.
    void clearGrid();
    // clearGrid, then the lines in the order given, as given but for the
    // amounts in their shown form (a text that is no number stays).
    void showLines(const std::vector<VatLine>& lines);
    // "1".."n" into column 0 of every line row (the blank one too).
    void RenumberRows();

    VatLine line(int row) const;
    // Writes the texts as given into `row`, each cell with its alignment;
    // the row becomes the current one.
    void writeLine(int row, const VatLine& line);
    // Rows 1..Rows-1, the blank row included.
    std::vector<VatLine> lines() const;
    // The rows with a tax-invoice number.
    std::vector<VatLine> filledLines() const;
    int CountItems() const;
    bool isEmptyRow(int row) const;

private:
    void writeCell(int row, int col, const QString& text);

    forms::FlexGrid& m_grid;
    QString m_dateCaption;
};
