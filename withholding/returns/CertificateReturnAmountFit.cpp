/*
 * Checks a return's amounts against the boxes of its forms and words a refusal for the first that
 * does not fit. ShippedForms picks the layouts from the print plan; CoverRefusal then walks the
 * cover's table, and PagesRefusal walks the ticked certificates slot by slot as the pages would
 * print them. Both return an empty text when everything fits and stop at the first misfit. They
 * share LargestAmount as a ceiling for single amounts, while page sums are held only to their
 * boxes.
 */
#include "withholding/returns/CertificateReturnAmountFit.h"

#include "core/returns/ReportViewerMember.h"
#include "core/text/Thai_baht.h"
#include "withholding/returns/CertificateGridColumns.h"
#include "withholding/returns/CertificateTicks.h"

#include <map>

namespace certreturn {

namespace {

// The grid's columns of the pages' amount columns, and the names a
// message gives a line's amount and a page's sum.
struct PageAmountColumn {
    // Matched against the first name of each pair in the shape's pageSums, and the stem of the
    // form's field names.
    QString lineColumn;  // "typeamount"
    int gridColumn;
    QString lineName;
    QString sumName;
};

const std::vector<PageAmountColumn>& pageAmountColumns()
{
    static const std::vector<PageAmountColumn> columns = {
        {QStringLiteral("typeamount"), certgrid::ColAmount, QStringLiteral("จำนวนเงินที่จ่าย"),
         QStringLiteral("รวมยอดเงินได้")},
        {QStringLiteral("typepase"), certgrid::ColTax, QStringLiteral("ภาษีที่หักและนำส่ง"),
         QStringLiteral("รวมยอดภาษีที่นำส่ง")},
    };
    return columns;
}

QString attachmentName(const QString& formName)
{
    return QStringLiteral("ใบแนบ ") + formName;
}

}  // namespace

Money LargestAmount()
{
    // The result is dereferenced at once, so the text must stay one that tryParse accepts.
    return *Money::tryParse(QStringLiteral("99,999,999,999.99"));
}

ReturnForms ShippedForms(const returns::PrintPlan& plan)
{
    ReturnForms forms;
    for (const returns::PrintPlanRow& row : plan) {
        const ReturnFormFit form = ReturnFormFit::shipped(reportViewerRow(row.viewer).layoutFile);
        // A row that is neither Pages nor Cover alone passes both tests and gives its layout to
        // both forms. When several rows serve the same part, the last one wins.
        if (row.part != returns::PrintPart::Pages)
            forms.cover = form;
        if (row.part != returns::PrintPart::Cover)
            forms.pages = form;
    }
    return forms;
}

QString CoverRefusal(const ReturnFormFit& cover, const returns::CoverTable& table,
                     const std::function<std::optional<QString>(const QString& source)>& textOf,
                     const std::function<QString(const QString& source)>& nameOf, const QString& formName)
{
    for (const returns::CoverEntry& entry : table) {
        // Two rules are checked: whole baht, and Thai words, which are measured with the stars
        // around them because those take up room in the box too.
        const bool baht = entry.rule == returns::CoverRule::Baht;
        if (!baht && entry.rule != returns::CoverRule::ThaiWordsStarred)
            continue;
        const std::optional<QString> text = textOf(entry.source);
        const std::optional<Money> amount = text ? Money::tryParse(*text) : std::nullopt;
        if (!amount)
            continue;
        const bool printed = baht ? cover.printsBahtWhole(entry.object, *amount)
                                  : cover.printsWhole(entry.object, QStringLiteral("***") + ThaiBahtText(*amount)
                                                                        + QStringLiteral("***"));
        // Fitting the box is not enough: an amount above the ceiling is refused even where the
        // form could print it.
        const bool fits = *amount <= LargestAmount() && printed;
        if (!fits)
            return returns::OversizedFormAmountMessage(nameOf(entry.source), *text, formName);
    }
    return {};
}

QString PagesRefusal(const ReturnFormFit& pages, const LineTable& grid, const TickSelection& ticks,
                     const returns::AttachmentPageShape& shape, const QString& formName)
{
    const QString form = attachmentName(formName);
    const std::vector<certgrid::CertificateSlot> filled = certgrid::CertificateSlots(grid, ticks, shape.linesPerSlot);
    std::map<QString, Money> sums;
    for (std::size_t i = 0; i < filled.size(); ++i) {
        const certgrid::CertificateSlot& c = filled[i];
        // Slots count from 1 and start again on each page: with 6 slots a page, i = 7 gives slot
        // 2, and the page number below comes out as 2.
        const int slot = int(i) % shape.slotsPerPage + 1;
        const QString certificate = certgrid::CertificateName(grid, c.certificateLine);
        for (int line = 1; line <= int(c.lines.size()); ++line) {
            const int gridLine = c.lines[std::size_t(line - 1)];
            for (const PageAmountColumn& column : pageAmountColumns()) {
                // An empty cell is passed over before it is read as an amount, and adds nothing to
                // the page's sum.
                if (grid.value(gridLine, column.gridColumn).isEmpty())
                    continue;
                const Money amount = grid.amount(gridLine, column.gridColumn);
                const QString field = column.lineColumn + QString::number(slot) + QString::number(line);
                if (amount > LargestAmount() || !pages.printsBahtWhole(field, amount)) {
                    return returns::OversizedFormAmountMessage(QStringLiteral("%1 รายการที่ %2 ของหนังสือรับรอง %3")
                                                                   .arg(column.lineName)
                                                                   .arg(c.firstLineNumber + line - 1)
                                                                   .arg(certificate),
                                                               amount.format(), form);
                }
                // Added only after the line itself has passed, so an oversized line is reported
                // before the sum it would swell.
                sums[column.lineColumn] += amount;
            }
        }
        // The page ends with its last slot, or with the last slot filled.
        if (slot < shape.slotsPerPage && i + 1 < filled.size())
            continue;
        const int page = int(i) / shape.slotsPerPage + 1;
        for (const PageAmountColumn& column : pageAmountColumns()) {
            for (const auto& [lineColumn, sumColumn] : shape.pageSums) {
                // A pair belonging to another column is skipped, as is a sum its box can hold.
                if (lineColumn != column.lineColumn || pages.printsBahtWhole(sumColumn, sums[lineColumn]))
                    continue;
                return returns::OversizedFormAmountMessage(
                    QStringLiteral("%1ของแผ่นที่ %2").arg(column.sumName).arg(page),
                    sums[lineColumn].format(), form);
            }
        }
        // The next page's sums must start from nothing, or they would carry this page's amounts.
        sums.clear();
    }
    return {};
}

}  // namespace certreturn
