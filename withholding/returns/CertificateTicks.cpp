/*
 * Groups a return's lines under their ticks in two ways that share no state.
 * WalkTickedCertificates scans the lines, reads each one's mark and adds up amounts, and WalkTicks
 * folds that result into totals. TickedCertificates instead asks the selection for groups of rows,
 * turns the rows into line numbers, and CertificateSlots cuts those lines into page runs.
 */
#include "withholding/returns/CertificateTicks.h"

#include "core/lines/LineTableView.h"
#include "withholding/returns/CertificateGridColumns.h"

#include <algorithm>

// The tick selection numbers its marks by the grid's rows: line l's mark
// is at lineGridRow(l).
namespace certgrid {

// Folds the per-certificate sums instead of scanning again, so the count and totals agree with
// them by construction.
TickTotals WalkTicks(const LineTable& lines, const TickSelection& ticks)
{
    TickTotals totals;
    for (const CertificateSums& certificate : WalkTickedCertificates(lines, ticks)) {
        ++totals.certificates;
        totals.paid += certificate.paid;
        totals.tax += certificate.tax;
    }
    return totals;
}

std::vector<CertificateSums> WalkTickedCertificates(const LineTable& lines, const TickSelection& ticks)
{
    std::vector<CertificateSums> out;
    // True only after a push, so out.back() exists wherever amounts are added. A ticked line of
    // 100 and 3, an unmarked one of 50 and 1, then an unticked one of 200 and 6 give one entry of
    // 150 and 4.
    bool inTicked = false;
    for (int line = 0; line < lines.lineCount(); ++line) {
        if (lines.value(line, ColAmount).isEmpty() || lines.value(line, ColTax).isEmpty())
            continue;
        switch (ticks.mark(lineGridRow(line))) {
        case TickMark::Ticked:
            out.push_back({line, Money(), Money()});
            inTicked = true;
            break;
        case TickMark::Unticked:
            inTicked = false;
            continue;
        case TickMark::None:
            if (!inTicked)
                continue;
            break;
        }
        out.back().paid += lines.amount(line, ColAmount);
        out.back().tax += lines.amount(line, ColTax);
    }
    return out;
}

std::vector<TickedCertificate> TickedCertificates(const LineTable& lines, const TickSelection& ticks)
{
    std::vector<TickedCertificate> out;
    // A continuation line carries an income line; the search never passes
    // the last line.
    const auto groups = ticks.tickedGroups(
        [&lines](int row) { return !lines.value(gridRowLine(row), ColAmount).isEmpty(); });
    for (const std::vector<int>& group : groups) {
        TickedCertificate certificate;
        for (const int row : group)
            certificate.lines.push_back(gridRowLine(row));
        // Relies on a group holding at least its ticked row, placed first.
        certificate.firstLine = certificate.lines.front();
        out.push_back(std::move(certificate));
    }
    return out;
}

std::vector<int> TickedCertificateLines(const TickSelection& ticks)
{
    // A group of TickedCertificates begins at each ticked row and at no
    // other.
    std::vector<int> out;
    // Grid rows count from 1 here, so rowCount() itself is included.
    for (int row = 1; row <= ticks.rowCount(); ++row) {
        if (ticks.mark(row) == TickMark::Ticked)
            out.push_back(gridRowLine(row));
    }
    return out;
}

std::vector<CertificateSlot> CertificateSlots(const LineTable& lines, const TickSelection& ticks, int linesPerSlot)
{
    // With a step of zero or less the loop below would never move forward, so one line is the
    // least a slot takes.
    const int perSlot = std::max(linesPerSlot, 1);
    std::vector<CertificateSlot> out;
    for (const TickedCertificate& c : TickedCertificates(lines, ticks)) {
        const int count = int(c.lines.size());
        // Seven lines at three a slot start at 0, 3 and 6: slots numbered from 1, 4 and 7, holding
        // 3, 3 and 1 lines.
        for (int from = 0; from < count; from += perSlot) {
            const auto first = c.lines.begin() + from;
            out.push_back({c.firstLine, from + 1, std::vector<int>(first, first + std::min(perSlot, count - from))});
        }
    }
    return out;
}

QString CertificateName(const LineTable& lines, int line)
{
    // Only the blank is added here; the number cell's text is taken as it stands.
    return lines.value(line, ColNumber).text() + QLatin1Char(' ') + lines.value(line, ColPayee).text();
}

}  // namespace certgrid
