/*
 * Decides whether the amounts of a return fit the printed form and words the refusal when one does
 * not. Each amount must pass two tests: a fixed upper limit, and the report's own measure of what
 * the named print object can show whole. Wages are tested line by line against part 2, the four
 * header totals against part 1. The caller passes in the loaded form, so one can serve many
 * checks.
 */
#include "socialsecurity/sps110/Sps110AmountFit.h"

#include "core/lines/LineTable.h"
#include "core/returns/FormAmountFit.h"
#include "platform/vb/Error.h"
#include "socialsecurity/sps110/Sps110Grid.h"

#include <array>

namespace sps110 {

const QString FormName = QStringLiteral("สปส.1-10");
const QString LineWageObject = QStringLiteral("salary1");
const QString PageWageSumObject = QStringLiteral("salarysum");
const QString PageContributionSumObject = QStringLiteral("paysum");

namespace {

// Ties a header total to its caption in the window and to the object of part 1 that prints it.
struct TotalRow {
    int box;
    const char* caption;
    const char* object;
};

// OversizedTotalRefusal goes through the totals in this order, so the order decides which one is
// named when several are too large.
const std::array<TotalRow, 4> kTotals = {{
    {Box::SalaryTotal, "1. เงินค่าจ้างทั้งสิ้น", "TextAmount"},
    {Box::EmployeeTotal, "2. เงินสมทบผู้ประกันตน", "TextHarkvi"},
    {Box::CompanyTotal, "3. เงินสมทบนายจ้าง", "TextOther"},
    {Box::GrandTotal, "4. รวมเงินสมทบที่นำส่งทั้งสิ้น", "TextTotal"},
}};

const TotalRow& totalRow(int box)
{
    for (const TotalRow& row : kTotals) {
        if (row.box == box)
            return row;
    }
    // A box that is not in the table is a caller's mistake and raises error 9, Visual Basic's
    // "Subscript out of range".
    vb::Raise(9, QStringLiteral("Box %1 is no total of the SPS1-10 header").arg(box));
}

// Whether `amount` is no larger than `largest` and prints whole in `object`.
bool fits(const returns::FormAmountFit& form, const QString& object, const Money& amount, const Money& largest)
{
    // The limit applies to the size without the sign, so -100,000,000.00 fails the wage limit as
    // 100,000,000.00 does. The print test gets the signed amount.
    const Money size = amount.isNegative() ? -amount : amount;
    return size <= largest && form.printsBahtWhole(object, amount);
}

}  // namespace

returns::FormAmountFit shippedHeadForm()
{
    return returns::FormAmountFit::shipped(QStringLiteral("reportsps110head.rpt"));
}

returns::FormAmountFit shippedLinesForm()
{
    return returns::FormAmountFit::shipped(QStringLiteral("reportsps110detail.rpt"));
}

Money LargestWage()
{
    // Parsed once, at the first call. The result is dereferenced unchecked, so the literal must
    // stay a text that Money can parse.
    static const Money largest = *Money::tryParse(QStringLiteral("99,999,999.99"));
    return largest;
}

Money LargestTotal()
{
    static const Money largest = *Money::tryParse(QStringLiteral("9,999,999,999.99"));
    return largest;
}

QString TotalCaption(int box)
{
    // The captions hold Thai text and must be read as UTF-8; the object names are plain ASCII, for
    // which Latin-1 is enough.
    return QString::fromUtf8(totalRow(box).caption);
}

QString TotalObject(int box)
{
    return QString::fromLatin1(totalRow(box).object);
}

bool WageFits(const returns::FormAmountFit& lines, const Money& wage)
{
    return fits(lines, LineWageObject, wage, LargestWage());
}

QString OversizedWageRefusal(const returns::FormAmountFit& lines, const LineTable& grid, int line)
{
    // The amount is missing when the cell holds none; that case gives no refusal here.
    const std::optional<Money> wage = lineAmount(grid, line, Grid.wage);
    if (!wage || WageFits(lines, *wage))
        return {};
    return QStringLiteral("%1: %2").arg(
        lineLabel(grid, line),
        returns::OversizedFormAmountMessage(QStringLiteral("เงินเดือน"), grid.shownText(line, Grid.wage), FormName));
}

QString OversizedTotalRefusal(const returns::FormAmountFit& head, const BoxReader& box)
{
    for (const TotalRow& row : kTotals) {
        const QString text = box(row.box);
        const std::optional<Money> total = Money::tryParse(text);
        // A text that does not parse as an amount is passed over, and the search goes on with the
        // next total.
        if (total && !fits(head, TotalObject(row.box), *total, LargestTotal()))
            return returns::OversizedFormAmountMessage(TotalCaption(row.box), text, FormName);
    }
    return {};
}

}  // namespace sps110
