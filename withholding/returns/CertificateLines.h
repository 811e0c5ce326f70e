#pragma once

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

namespace ado {
class ForwardRead;
}

// The lines of a certificate return's grid without a window: the
// certificates a return may list read into a line table (one line per
// income line above zero), the marks of the shown return's links in a
// tick selection, which totals, pages and links read. CertificateGrid
// shows them in the window's grid.
class CertificateLines {
public:
    CertificateLines(ConditionRule rule, int markColumnWidth);

    const LineTable& lines() const { return m_table; }
    const TickSelection& ticks() const { return m_ticks; }

    // No line, no mark.
    void clear();
    // The IDs of the certificates linked to the shown return.
    using LinkedIds = std::function<const std::vector<qint32>&()>;
    struct Filled {
        int found = 0;   // the certificates the query found
        int listed = 0;  // those with a line (an income line above zero)
    };
    // clear, then one line per income line above zero of each certificate
    // the query finds, in its order; a certificate line ticked when its
    // certificate is among `linkedIds` (asked for once, and only when a
    // certificate is listed), else unticked; its mark in the symbol font.
    Filled fill(const BoundQuery& query, const LinkedIds& linkedIds);
    // The line's mark switched; false for a line with no mark (a
    // continuation line) or out of range.
    bool toggleMark(int line);
    // Every unticked mark ticked, or every ticked one cleared.
    void setAllMarks(bool ticked);
    // The marks as `marks` has them (an earlier ticks()).
    void restoreMarks(const TickSelection& marks);

private:
    // Every line's mark from the selection into the table.
    void writeMarks();
    // The line's mark into the selection and the table.
    void setMark(int line, TickMark mark);
    // Income row k's label: the certificate's own (TYPE6_DETAIL) for
    // type6, else the label of its key, looked up once a fill.
    QString labelOf(size_t k, const ado::ForwardRead& read);
    QString conditionOf(const ado::ForwardRead& read, int withheld, int borneOnce, int borneAlways) const;

    LineTable m_table;
    TickSelection m_ticks;
    ConditionRule m_rule;
    std::array<std::optional<QString>, certificate::kRows> m_labels;
};
