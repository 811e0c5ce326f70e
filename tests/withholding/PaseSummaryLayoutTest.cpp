// The monthly withholding summary's layout: A4 portrait, a line a return
// form with its number, name and four amounts, the month's totals under the
// amount columns, and the month, year and print time at the head. A total
// remitted that is Null prints nothing and the totals count the others.
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"

#include "DrawnText.h"
#include "LaidOutPage.h"
#include "PageRows.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

using reports::Report;
using namespace Qt::StringLiterals;

namespace {

// A line of the summary as the window adds it: the form and its pay,
// harkvi, other and amount; an amount of "" is Null.
struct SummaryLine {
    const char* paseType;
    std::array<const char*, 4> amounts;
};

const char* const kAmountFields[] = {"pay", "harkvi", "other", "amount"};

vb::Variant money(const char* text)
{
    if (!*text)
        return vb::Variant(vb::Null);
    return vb::Variant(vb::Currency::parse(QString::fromLatin1(text)).value());
}

std::shared_ptr<ado::Recordset> summaryRows(const std::vector<SummaryLine>& lines)
{
    std::vector<PageColumn> columns = {{"id", ado::adInteger}, {"paseType", ado::adVarChar, 50}};
    for (const char* field : kAmountFields)
        columns.push_back({QString::fromLatin1(field), ado::adCurrency});
    auto rows = emptyPageRows(columns);
    qint32 id = 0;
    for (const SummaryLine& l : lines) {
        rows->AddNew();
        rows->Fields("id").setValue(vb::Variant(++id));
        rows->Fields("paseType").setValue(vb::Variant(QString::fromUtf8(l.paseType)));
        for (size_t i = 0; i < l.amounts.size(); ++i)
            rows->Fields(QString::fromLatin1(kAmountFields[i])).setValue(money(l.amounts[i]));
        rows->Update();
    }
    return rows;
}

const QString kMonth = QStringLiteral("พฤศจิกายน");
const QString kYear = QStringLiteral("2569");
const QString kPrintTime = QStringLiteral("14/12/2569 21:58:05");

std::unique_ptr<Report> openSummary(const std::vector<SummaryLine>& lines)
{
    auto report = openShippedLayout("cRptPaseSummary.rpt");
    report->SetDataSource(summaryRows(lines));
    report->SetText(QStringLiteral("MonthText"), vb::Variant(kMonth));
    report->SetText(QStringLiteral("YearText"), vb::Variant(kYear));
    report->SetText(QStringLiteral("PrintTimeText"), vb::Variant(kPrintTime));
    return report;
}

// The columns in their order across the page, and their edges (inside the
// 12 mm margins); a line of the body takes 5 mm from the top of the first.
enum SummaryColumn { Id, PaseType, Pay, Harkvi, Other, Amount };
constexpr double kEdge[] = {12, 24, 58, 93, 128, 163, 198};
constexpr double kFirstLine = 10 + 24;
constexpr double kLine = 5;

// A column's band from the top of a line of the body, `height` high.
QRectF band(int column, double top, double height)
{
    return {kEdge[column], top, kEdge[column + 1] - kEdge[column], height};
}

QRectF summaryCell(int line, int column)
{
    return band(column, kFirstLine + line * kLine, kLine);
}

// The drawn text inside an area, or nothing.
const reports::DrawItem* drawnWithin(Report& report, const QString& text, const QRectF& area)
{
    for (const reports::DrawItem& item : report.page(0).items) {
        if (item.kind == reports::DrawKind::Text && item.text == text && area.contains(item.rect.center()))
            return &item;
    }
    return nullptr;
}

// Every field of the summary rows is printed on one portrait A4 page, and
// the month, the year and the print time stand at its head.
TEST(PaseSummaryLayout, PrintsEveryFieldAndTheThreeTexts)
{
    auto report = openSummary({{"ภ.ง.ด.1", {"100000", "5000", "0", "5000"}}});
    expectBoundOnOnePortraitA4Page(*report, {u"id"_s, u"pasetype"_s, u"pay"_s, u"harkvi"_s, u"other"_s, u"amount"_s});
    const QStringList head = textsWithin(*report, 0, QRectF(0, 0, 210, kFirstLine));
    for (const QString& text : {QStringLiteral("รายงานสรุปเงินนำส่งภาษีรายเดือน"), kMonth, kYear, kPrintTime})
        EXPECT_TRUE(head.contains(text)) << text.toStdString() << ": " << head.join(u'|').toStdString();
    EXPECT_TRUE(report->warnings().isEmpty()) << report->warnings().join(u'\n').toStdString();
}

// A line a form in the rows' order, each amount in its own column and
// right-aligned on one edge with the others of its column; the totals line
// under the amount columns adds the lines, a Null total remitted printing
// nothing and counting nothing.
TEST(PaseSummaryLayout, ALineAFormAndTheMonthsTotalsUnderTheirColumns)
{
    const std::vector<SummaryLine> lines = {
        {"ภ.ง.ด.1", {"1234567.50", "61728", "5", "61733"}},
        {"ภ.ง.ด.2", {"98765432.25", "4938271", "0", "4938271"}},
        {"ภ.ง.ด.3", {"45000", "1350", "0", ""}},
        {"ภ.ง.ด.53", {"10699891930.01", "320996757.90", "1234.50", "320997992.40"}},
    };
    // As the lines print them; "": nothing printed.
    const std::array<const char*, 4> printed[] = {
        {"1,234,567.50", "61,728.00", "5.00", "61,733.00"},
        {"98,765,432.25", "4,938,271.00", "0.00", "4,938,271.00"},
        {"45,000.00", "1,350.00", "0.00", ""},
        {"10,699,891,930.01", "320,996,757.90", "1,234.50", "320,997,992.40"},
    };
    auto report = openSummary(lines);
    ASSERT_EQ(report->pageCount(), 1);
    // Where each amount column's figures end: the first line's.
    double edge[Amount + 1] = {};
    const auto expectOnEdge = [&](int column, const QString& text, const QRectF& area) {
        const reports::DrawItem* item = drawnWithin(*report, text, area);
        ASSERT_NE(item, nullptr) << text.toStdString() << ": "
                                 << textsWithin(*report, 0, area).join(u'|').toStdString();
        const auto [from, to] = drawntext::across(*item);
        EXPECT_GE(from, kEdge[column]) << text.toStdString();
        EXPECT_LE(to, kEdge[column + 1]) << text.toStdString();
        if (edge[column] == 0)
            edge[column] = to;
        EXPECT_NEAR(to, edge[column], 0.1) << text.toStdString();
    };
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(lines[line].paseType);
        expectEachInItsBox(*report, 0,
                           {{QString::number(line + 1), summaryCell(line, Id)},
                            {QString::fromUtf8(lines[line].paseType), summaryCell(line, PaseType)}});
        for (int column = Pay; column <= Amount; ++column) {
            const QString amount = QString::fromLatin1(printed[line][size_t(column - Pay)]);
            if (amount.isEmpty())
                EXPECT_TRUE(textsWithin(*report, 0, summaryCell(line, column)).isEmpty()) << column;
            else
                expectOnEdge(column, amount, summaryCell(line, column));
        }
    }
    // The totals, a little below the last form, each under its column.
    SCOPED_TRACE("totals");
    const double top = kFirstLine + 4 * kLine;
    EXPECT_TRUE(textsWithin(*report, 0, band(PaseType, top, 9)).contains(QStringLiteral("รวมทั้งสิ้น")));
    const char* totals[] = {"10,799,936,929.76", "325,998,106.90", "1,239.50", "325,997,996.40"};
    for (int column = Pay; column <= Amount; ++column)
        expectOnEdge(column, QString::fromLatin1(totals[column - Pay]), band(column, top, 9));
}

// A month without returns: no line, the totals at nought, and the month,
// year and print time still at the head.
TEST(PaseSummaryLayout, AMonthWithoutReturnsShowsItsHeadAndNoLine)
{
    auto report = openSummary({});
    ASSERT_EQ(report->pageCount(), 1);
    const QStringList head = textsWithin(*report, 0, QRectF(0, 0, 210, kFirstLine));
    for (const QString& text : {kMonth, kYear, kPrintTime})
        EXPECT_TRUE(head.contains(text)) << text.toStdString();
    const QStringList body = textsWithin(*report, 0, QRectF(0, kFirstLine, 210, 30));
    EXPECT_EQ(body, QStringList({QStringLiteral("รวมทั้งสิ้น"), QStringLiteral("0.00"), QStringLiteral("0.00"),
                                 QStringLiteral("0.00"), QStringLiteral("0.00")}));
}

}  // namespace
