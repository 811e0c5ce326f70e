#pragma once

#include "core/linegrid/LineGridView.h"
#include "core/lines/LineTable.h"
#include "core/lines/TickSelection.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/returns/CertificateConditionRule.h"
#include "withholding/returns/CertificateQuery.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace forms {
class FlexGrid;
}
namespace ado {
class ForwardRead;
}

// The certificate grid of a return window (MSHFlexGrid1): its declared
// columns, its fill from the certificates a return may list, and the marks
// of the shown return's links. The lines are held in a line table and the
// marks in a tick selection, which totals, pages and links read; the grid
// control only shows them, through the shared line grid view. The window
// owns the grid control.
class CertificateGrid {
public:
    CertificateGrid(forms::FlexGrid& grid, ConditionRule rule, int markColumnWidth);

    forms::FlexGrid& grid() { return m_view.grid(); }
    const LineTable& lines() const { return m_table; }
    const TickSelection& ticks() const { return m_ticks; }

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
    // The IDs of the certificates linked to the shown return.
    using LinkedIds = std::function<const std::vector<qint32>&()>;
    // clear, then one line per income line above zero of each certificate
    // the query finds, in its order; a certificate line ticked when its
    // certificate is among `linkedIds` (asked for once, and only when a
    // certificate is listed), else unticked; its mark in the symbol font.
    // The label column 960 wide with more than 8 certificates found, else
    // 1200. Returns the number listed.
    int fill(const BoundQuery& query, const LinkedIds& linkedIds);
    // The line's mark switched (the line from 0, shown in grid row
    // line + 1); false for a line with no mark (a continuation line) or
    // out of range (the empty row of an empty grid).
    bool toggleMark(int line);
    // Every unticked mark ticked, or every ticked one cleared.
    void setAllMarks(bool ticked);
    // The marks as `marks` has them (an earlier ticks()), shown.
    void restoreMarks(const TickSelection& marks);

private:
    // Every line's mark from the selection into the table, shown.
    void showMarks();
    // The line's mark into the selection and the table (the grid shows it
    // when told).
    void setMark(int line, TickMark mark);
    // Income row k's label: the certificate's own (TYPE6_DETAIL) for
    // type6, else the label of its key, looked up once a fill.
    QString labelOf(size_t k, const ado::ForwardRead& read);
    QString conditionOf(const ado::ForwardRead& read, int withheld, int borneOnce, int borneAlways) const;

    LineTable m_table;
    TickSelection m_ticks;
    LineGridView m_view;
    ConditionRule m_rule;
    std::array<std::optional<QString>, certificate::kRows> m_labels;
};
