#include "withholding/returns/CertificateTicks.h"

#include "withholding/returns/CertificateGridColumns.h"

namespace certgrid {

namespace {

Money amountOf(const QString& text)
{
    return Money::tryParse(text).value_or(Money());
}

}  // namespace

TickTotals WalkTicks(const LineTable& lines, const TickSelection& ticks)
{
    TickTotals totals;
    bool inTicked = false;
    for (int r = 1; r <= lines.rowCount(); ++r) {
        const QString amount = lines.cell(r, ColAmount);
        const QString tax = lines.cell(r, ColTax);
        if (amount.isEmpty() || tax.isEmpty())
            continue;
        switch (ticks.mark(r)) {
        case TickMark::Ticked:
            ++totals.certificates;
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
        totals.paid += amountOf(amount);
        totals.tax += amountOf(tax);
    }
    return totals;
}

std::vector<TickedCertificate> TickedCertificates(const LineTable& lines, const TickSelection& ticks)
{
    std::vector<TickedCertificate> out;
    // A continuation row carries an income line; the search never passes
    // the last row.
    const auto groups = ticks.tickedGroups([&lines](int row) { return !lines.cell(row, ColAmount).isEmpty(); });
    for (const std::vector<int>& rows : groups)
        out.push_back({rows.front(), rows});
    return out;
}

QStringList CertificatesWithMoreLines(const LineTable& lines, const TickSelection& ticks, int linesPerSlot)
{
    QStringList out;
    for (const TickedCertificate& c : TickedCertificates(lines, ticks)) {
        if (int(c.rows.size()) > linesPerSlot)
            out << lines.cell(c.firstRow, ColNumber) + QLatin1Char(' ') + lines.cell(c.firstRow, ColPayee);
    }
    return out;
}

}  // namespace certgrid
