/*
 * Turns the ticked lines of the grid and two rate texts into the four totals of a return, and
 * tells in advance why a line could not be counted. Both paths go through the same wage and amount
 * checks, so a line refused on ticking is refused for the same reason when the totals are summed.
 * Trouble is raised as a type mismatch carrying a Thai text, and results reach the boxes only
 * through the writer passed in.
 */
#include "socialsecurity/sps110/Sps110Totals.h"

#include "core/lines/LineTable.h"
#include "core/returns/FormAmountFit.h"
#include "core/values/UnsignedAmount.h"
#include "platform/vb/Error.h"
#include "socialsecurity/sps110/Sps110AmountFit.h"
#include "socialsecurity/sps110/Sps110Contribution.h"
#include "socialsecurity/sps110/Sps110Grid.h"

namespace sps110 {

namespace {

// A ticked line's wage or contribution, named by its column's caption.
Money tickedAmount(const LineTable& grid, int line, int column)
{
    const std::optional<Money> amount = lineAmount(grid, line, column);
    // Zero passes; only a missing, unreadable or negative amount goes on to a refusal.
    if (amount && !amount->isNegative())
        return *amount;
    // The caption and the shown text only for the refusal.
    const QString& what = grid.columns()[size_t(column)].caption;
    // The form prints wages and contributions with no sign.
    if (amount)
        vb::Raise(vb::ErrNo::TypeMismatch,
                  QStringLiteral("%1: %2").arg(lineLabel(grid, line),
                                               NegativeAmountMessage(what, grid.shownText(line, column))));
    // A blank cell and a cell holding text that is no number get different wording.
    vb::Raise(vb::ErrNo::TypeMismatch, isBlankAmount(grid, line, column)
                                           ? QStringLiteral("%1 ไม่มี%2").arg(lineLabel(grid, line), what)
                                           : cellRefusal(grid, line, column, QStringLiteral("ไม่ใช่ตัวเลข")));
}

// A ticked line's wage, which the form prints whole.
Money tickedWage(const returns::FormAmountFit& lines, const LineTable& grid, int line)
{
    const Money wage = tickedAmount(grid, line, Grid.wage);
    if (!WageFits(lines, wage))
        vb::Raise(vb::ErrNo::TypeMismatch, OversizedWageRefusal(lines, grid, line));
    return wage;
}

vb::Currency rate(const QString& text, const QString& label, bool zeroAllowed)
{
    const std::optional<vb::Currency> value = Money::tryParseFactor(text);
    // The insured rate is a divisor and so must be above 0, while an employer rate of 0 simply
    // gives a share of 0.
    if (!value || value->scaled() < 0 || (!zeroAllowed && value->scaled() == 0)) {
        vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("%1 ต้องเป็นตัวเลข%2: \"%3\"")
                                               .arg(label, zeroAllowed ? QStringLiteral("ตั้งแต่ 0 ขึ้นไป")
                                                                       : QStringLiteral("ที่มากกว่า 0"),
                                                    text));
    }
    return *value;
}

}  // namespace

ContributionTotals computeContributionTotals(const LineTable& grid, const QString& insuredRate,
                                             const QString& employerRate)
{
    ContributionTotals totals;
    const returns::FormAmountFit lines = shippedLinesForm();
    for (int line = 0; line < grid.lineCount(); ++line) {
        if (!isTicked(grid, line))
            continue;
        totals.wages += tickedWage(lines, grid, line);
        totals.contributions += tickedAmount(grid, line, Grid.contribution);
    }
    // Rates are read after the lines, so an unusable line is reported before an unusable rate, and
    // both rates are checked even when no line is ticked.
    const vb::Currency insured = rate(insuredRate, QStringLiteral("อัตราเงินสมทบของผู้ประกันตน (ร้อยละ)"), false);
    const vb::Currency employer = rate(employerRate, QStringLiteral("อัตราเงินสมทบของนายจ้าง (ร้อยละ)"), true);
    // Contributions of 750.00 with an employer rate of 3 and an insured rate of 5 give 750 x 3 / 5
    // = 450, and a grand total of 1200.
    totals.share = totals.contributions.scaledBy(employer, insured, ContributionRounding, 0);
    totals.grand = totals.share + totals.contributions;
    return totals;
}

QString tickRefusal(const LineTable& grid, int line)
{
    return tickRefusal(grid, line, shippedLinesForm());
}

QString tickRefusal(const LineTable& grid, int line, const returns::FormAmountFit& lines)
{
    // The amounts are discarded; only the raised description matters. The wage is tested first, so
    // a line wrong in both cells reports its wage.
    try {
        tickedWage(lines, grid, line);
        tickedAmount(grid, line, Grid.contribution);
    } catch (const vb::Error& e) {
        return e.description();
    }
    return QString();
}

void CalcContributionTotals(const LineTable& grid, const BoxReader& box, const BoxWriter& write)
{
    // Must finish before the first write, since an error here has to leave the old totals
    // standing.
    const ContributionTotals totals = computeContributionTotals(grid, box(Box::InsuredRate), box(Box::EmployerRate));
    write(Box::SalaryTotal, totals.wages.format());
    write(Box::EmployeeTotal, totals.contributions.format());
    write(Box::CompanyTotal, totals.share.format());
    write(Box::GrandTotal, totals.grand.format());
}

void ClearTotals(const BoxWriter& write)
{
    for (int box : {Box::SalaryTotal, Box::EmployeeTotal, Box::CompanyTotal, Box::GrandTotal})
        write(box, QStringLiteral("0.00"));
}

}  // namespace sps110
