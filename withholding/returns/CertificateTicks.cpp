#include "withholding/returns/CertificateTicks.h"

#include "platform/forms/FlexGrid.h"
#include "withholding/returns/CertificateGridColumns.h"

namespace certgrid {

namespace {

Money amountOf(const QString& text)
{
    return Money::tryParse(text).value_or(Money());
}

}  // namespace

TickTotals WalkTicks(const forms::FlexGrid& grid)
{
    TickTotals totals;
    bool inTicked = false;
    const QString tick = Ticked();
    const QString box = Unticked();
    for (int r = 1; r < grid.Rows(); ++r) {
        const QString amount = grid.TextMatrix(r, ColAmount);
        const QString tax = grid.TextMatrix(r, ColTax);
        if (amount.isEmpty() || tax.isEmpty())
            continue;
        const QString mark = grid.TextMatrix(r, ColMark);
        if (mark == tick) {
            ++totals.certificates;
            inTicked = true;
        } else if (mark == box) {
            inTicked = false;
            continue;
        } else if (!mark.isEmpty() || !inTicked) {
            continue;
        }
        totals.paid += amountOf(amount);
        totals.tax += amountOf(tax);
    }
    return totals;
}

qint16 CountTickedRows(const forms::FlexGrid& grid)
{
    const QString tick = Ticked();
    qint16 count = 0;
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, ColMark) == tick)
            ++count;
    }
    return count;
}

bool ToggleMark(forms::FlexGrid& grid, int row)
{
    if (row < 1 || row >= grid.Rows())
        return false;
    const QString mark = grid.TextMatrix(row, ColMark);
    if (mark == Unticked())
        grid.setTextMatrix(row, ColMark, Ticked());
    else if (mark == Ticked())
        grid.setTextMatrix(row, ColMark, Unticked());
    else
        return false;
    return true;
}

void SetAllMarks(forms::FlexGrid& grid, bool ticked)
{
    const QString from = ticked ? Unticked() : Ticked();
    const QString to = ticked ? Ticked() : Unticked();
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, ColMark) == from)
            grid.setTextMatrix(r, ColMark, to);
    }
}

std::vector<TickedCertificate> TickedCertificates(const forms::FlexGrid& grid)
{
    std::vector<TickedCertificate> out;
    const QString tick = Ticked();
    for (int r = 1; r < grid.Rows(); ++r) {
        if (grid.TextMatrix(r, ColMark) != tick)
            continue;
        TickedCertificate c;
        c.firstRow = r;
        c.rows.push_back(r);
        // The search never passes the grid's last row.
        while (r + 1 < grid.Rows() && grid.TextMatrix(r + 1, ColMark).isEmpty()
               && !grid.TextMatrix(r + 1, ColAmount).isEmpty())
            c.rows.push_back(++r);
        out.push_back(std::move(c));
    }
    return out;
}

QStringList CertificatesWithMoreLines(const forms::FlexGrid& grid, int linesPerSlot)
{
    QStringList out;
    for (const TickedCertificate& c : TickedCertificates(grid)) {
        if (int(c.rows.size()) > linesPerSlot)
            out << grid.TextMatrix(c.firstRow, ColNumber) + QLatin1Char(' ') + grid.TextMatrix(c.firstRow, ColPayee);
    }
    return out;
}

}  // namespace certgrid
