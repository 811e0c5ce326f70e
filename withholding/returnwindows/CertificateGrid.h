#pragma once

#include "core/linegrid/LineGridView.h"
#include "withholding/returns/CertificateLines.h"

namespace forms {
class FlexGrid;
}

// The certificate grid of a return window (MSHFlexGrid1): its declared
// columns, its fill from the certificates a return may list, and the marks
// of the shown return's links. The lines and marks are CertificateLines',
// which totals, pages and links read; the grid control only shows them,
// through the shared line grid view. The window owns the grid control.
class CertificateGrid {
public:
    CertificateGrid(forms::FlexGrid& grid, ConditionRule rule, int markColumnWidth);

    forms::FlexGrid& grid() { return m_view.grid(); }
    const LineTable& lines() const { return m_lines.lines(); }
    const TickSelection& ticks() const { return m_lines.ticks(); }

    // Once, when the window is made: 13 columns, the header row laid out
    // as layOutHeader lays it, one empty row.
    void setUp();
    // At each activation: captions, widths and alignments; the label
    // column 760 wide with more than 10 rows, else 1000. The current cell
    // is row 0, column 12.
    void layOutHeader();
    // No line: the grid back to the header and one empty row; formats
    // stay.
    void clear();
    using LinkedIds = CertificateLines::LinkedIds;
    // CertificateLines::fill, the lines then shown in one pass. The label
    // column 960 wide with more than 8 certificates found, else 1200.
    // Returns the number listed. Lines read again (SameCell) keep the cell
    // the grid was on where it is still there, unscrolled.
    int fill(const BoundQuery& query, const LinkedIds& linkedIds,
             LineTableView::LoadedPlace place = LineTableView::LoadedPlace::LastCell);
    // The marks as CertificateLines changes them (the line from 0, shown in
    // grid row line + 1), then shown.
    bool toggleMark(int line);
    void setAllMarks(bool ticked);
    void restoreMarks(const TickSelection& marks);

private:
    // Every line's mark shown.
    void showMarks();

    CertificateLines m_lines;
    LineGridView m_view;
};
