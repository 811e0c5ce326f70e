#include "withholding/certificatewindows/frmPrintNaTiJai.h"

#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/printer/Printer.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Format.h"
#include "withholding/certificates/CertificateFormTexts.h"

#include <array>

namespace {

// In the order the marks are applied: a later member shows again the
// empty boxes an earlier one hid.
const std::array<QString, 7> kReturnForms = {QStringLiteral("P1"),  QStringLiteral("P1S"), QStringLiteral("P2"),
                                             QStringLiteral("P3"),  QStringLiteral("P2S"), QStringLiteral("P3S"),
                                             QStringLiteral("P53")};
const std::array<QString, 4> kPaymentConditions = {QStringLiteral("PASETYPE1"), QStringLiteral("PASETYPE2"),
                                                   QStringLiteral("PASETYPE3"), QStringLiteral("PASETYPE4")};
const std::array<QString, 4> kDividendRates = {QStringLiteral("TYPE4_2_1_1"), QStringLiteral("TYPE4_2_1_2"),
                                               QStringLiteral("TYPE4_2_1_3"), QStringLiteral("TYPE4_2_1_4")};
constexpr int kSection5Rows = 8;
// A section-5 tax longer than this prints smaller, to stay in its column.
constexpr int kSection5TaxWidest = 13;
constexpr double kSection5TaxSmallSize = 11;

QString textOf(ado::Recordset& data, const QString& field)
{
    return vb::TextOf(data.Fields(field).Value());
}

bool chosen(ado::Recordset& data, const QString& field)
{
    return textOf(data, field) == QLatin1String("1");
}

// Writes a party's ids into its two boxes, each id in the box of its length.
void placeIds(reports::Report& report, const QStringList& ids, const QString& thirteenCells, const QString& tenCells)
{
    const certificate::IdBoxes boxes = certificate::PlaceIds(ids);
    report.SetText(thirteenCells, boxes.thirteen);
    report.SetText(tenCells, boxes.ten);
}

// An empty amount counts as 0 (the print start has refused any other
// text that is no number).
Money amount(ado::Recordset& data, const QString& field)
{
    return ToMoney(data.Fields(field).Value());
}

// Ticks one member of a group: its ticked box shows, its empty box goes,
// and the empty boxes of the others show. The others' ticked boxes stay
// as they are.
template <std::size_t N>
void tick(reports::Report& report, const std::array<QString, N>& group, const QString& member)
{
    report.setSuppress(frmPrintNaTiJai::tickedBox(member), false);
    report.setSuppress(frmPrintNaTiJai::emptyBox(member), true);
    for (const QString& other : group)
        if (other != member)
            report.setSuppress(frmPrintNaTiJai::emptyBox(other), false);
}

}  // namespace

frmPrintNaTiJai::frmPrintNaTiJai()
    : PrintPreviewWindow({.windowName = QStringLiteral("frmPrintNaTiJai"),
                          .caption = QStringLiteral("frmPrintNaTiJai : พิมพ์หนังสือรับรองการหัก ณ ที่จ่าย"),
                          .layoutFile = QStringLiteral("ReportNaTiJai911.rpt"),
                          .companyNameObjects = {},
                          .maximized = true,
                          .companyTexts = false,
                          .zoom = 95,
                          .centred = true,
                          .freshReportEachBinding = true})
{
}

void frmPrintNaTiJai::setOwnTexts(reports::Report& report, const std::optional<CompanyPrintTexts>&)
{
    // No record (no copy to print): an empty report, nothing marked.
    if (rs && rs->State() == ado::adStateOpen && !rs->IsEOF() && !rs->IsBOF())
        ApplyCertificateMarks(report, *rs);
    setPageValues(report);
}

void frmPrintNaTiJai::ApplyCertificateMarks(reports::Report& report, ado::Recordset& data)
{
    for (const QString& form : kReturnForms)
        if (chosen(data, form))
            tick(report, kReturnForms, form);
    report.setSuppress(tickedBox(UnusedReturnForm), true);
    report.setSuppress(emptyBox(UnusedReturnForm), true);

    for (const QString& condition : kPaymentConditions)
        if (chosen(data, condition))
            tick(report, kPaymentConditions, condition);

    for (const QString& row : kDividendRates) {
        const bool paid = amount(data, row + QStringLiteral("_AMOUNT")) > Money();
        report.setSuppress(tickedBox(row), !paid);
        report.setSuppress(emptyBox(row), paid);
    }

    // The form has one section-5 line for the eight rows: it carries their
    // sums, as every other line carries its row, so the printed lines add
    // up to the printed total. It is filled once a row has an amount, and
    // shows the date of the last such row.
    Money section5Paid;
    Money section5Tax;
    QString section5Date;
    bool section5Filled = false;
    for (int i = 1; i <= kSection5Rows; ++i) {
        const QString row = QStringLiteral("TYPE5_%1").arg(i);
        const Money paid = amount(data, row + QStringLiteral("_AMOUNT"));
        section5Paid += paid;
        section5Tax += amount(data, row + QStringLiteral("_HARKVI"));
        if (paid <= Money())
            continue;
        // A row's text that runs on to the next line of the form goes on
        // in a second object, stressed with it.
        for (const QString& text : {section5RowText(i), section5RowText(i) + QStringLiteral("b")}) {
            if (text != section5RowText(i) && !report.layout().find(text))
                continue;
            report.setFontBold(text, true);
            report.setFontUnderline(text, true);
        }
        section5Date = vb::TextOf(data.Fields(row + QStringLiteral("_DATE")).Value());
        section5Filled = true;
    }
    if (section5Filled) {
        report.SetText(Section5Date, section5Date);
        report.SetText(Section5Amount, section5Paid.format());
        report.SetText(Section5Tax, section5Tax.format());
    }
    if (report.text(Section5Tax).size() > kSection5TaxWidest)
        report.setFontSize(Section5Tax, kSection5TaxSmallSize);

    placeIds(report, {textOf(data, QStringLiteral("puhark_vatid"))}, PayerIdBox, PayerOldIdBox);
    placeIds(report, {textOf(data, QStringLiteral("putukhark_cardid")), textOf(data, QStringLiteral("putukhark_vatid"))},
             PayeeIdBox, PayeeOldIdBox);
    const certificate::DateParts issued = certificate::SplitIssueDate(textOf(data, QStringLiteral("CREATE_DATE")));
    report.SetText(IssueDay, issued.day);
    report.SetText(IssueMonth, issued.month);
    report.SetText(IssueYear, issued.year);
}

void frmPrintNaTiJai::setPageValues(reports::Report& report)
{
    report.setPaperSize(printer::Printer::current().PaperSize());
    reports::PageSetup page = report.pageSetup();
    QMarginsF margins = page.margins();
    margins.setLeft(PageValueA * MillimetresPerTwip);
    margins.setTop(PageValueB * MillimetresPerTwip);
    if (gCertificateCopies > 1)
        margins.setBottom(PageValueC * MillimetresPerTwip);
    page.setMargins(margins);
    report.setPageSetup(page);
}
