// The monthly social-security summary's layout: A4 portrait, one line a
// month of the summary rows with its four amounts, the year's totals, the
// period and the time of the show. A grand total that is Null prints
// nothing, and the total of the grand totals counts the others.
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"

#include "LaidOutPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using reports::Report;

namespace {

vb::Variant bahtOfSatang(qint64 satang)
{
    return vb::Variant(vb::Currency::fromScaled(satang * vb::Currency::Scale / 100));
}

struct Month {
    const char* name;
    qint64 pay, harkvi, somtob;
    std::optional<qint64> amount;  // in satang; none: Null
};

// The summary rows as the window builds them, in their order.
std::shared_ptr<ado::Recordset> summaryRows(const std::vector<Month>& months)
{
    auto rows = std::make_shared<ado::Recordset>();
    rows->setCursorLocation(ado::adUseClient);
    rows->Fields().Append(QStringLiteral("id"), ado::adInteger);
    rows->Fields().Append(QStringLiteral("month"), ado::adVarChar, 50);
    for (const char* money : {"pay", "harkvi", "somtob", "amount"})
        rows->Fields().Append(QString::fromLatin1(money), ado::adCurrency);
    rows->Open();
    qint32 id = 0;
    for (const Month& m : months) {
        rows->AddNew();
        rows->Fields("id").setValue(vb::Variant(++id));
        rows->Fields("month").setValue(vb::Variant(QString::fromUtf8(m.name)));
        rows->Fields("pay").setValue(bahtOfSatang(m.pay));
        rows->Fields("harkvi").setValue(bahtOfSatang(m.harkvi));
        rows->Fields("somtob").setValue(bahtOfSatang(m.somtob));
        rows->Fields("amount").setValue(m.amount ? bahtOfSatang(*m.amount) : vb::Variant(vb::Null));
        rows->Update();
    }
    return rows;
}

std::unique_ptr<Report> openSummary(const std::vector<Month>& months)
{
    auto report = openShippedLayout("cRptSPSSummary.rpt");
    report->SetDataSource(summaryRows(months));
    report->SetText(QStringLiteral("PeriodText"), vb::Variant(QStringLiteral("มกราคม 2567 - ธันวาคม 2567")));
    report->SetText(QStringLiteral("PrintTimeText"), vb::Variant(QStringLiteral("14/12/2569 20:18:05")));
    return report;
}

// The columns' places across the page (inside the 12 mm margins) and the
// band a line of the body takes, from the top of the first line.
struct Columns {
    double id = 12, month = 24, pay = 58, harkvi = 93, somtob = 128, amount = 163, end = 198;
};
constexpr Columns kAt;
constexpr double kFirstLine = 10 + 24;
constexpr double kLine = 5;

QRectF cell(int line, double left, double right)
{
    return {left, kFirstLine + line * kLine, right - left, kLine};
}

// One portrait A4 page; every column of the summary rows is printed, the
// two texts the window sets stand at the head.
TEST(SpsSummaryLayout, PrintsEveryColumnAndBothTexts)
{
    auto report = openSummary({{"มกราคม", 100000, 5000, 5000, 10000}});
    EXPECT_TRUE(report->missingFields().isEmpty()) << report->missingFields().join(u',').toStdString();
    const QStringList bound = boundColumns(*report);
    for (const char* column : {"id", "month", "pay", "harkvi", "somtob", "amount"})
        EXPECT_TRUE(bound.contains(QString::fromLatin1(column))) << column;
    ASSERT_EQ(report->pageCount(), 1);
    EXPECT_FALSE(report->page(0).landscape);
    EXPECT_EQ(report->pageSize(0), QSizeF(210, 297));
    const QStringList head = textsWithin(*report, 0, QRectF(0, 0, 210, kFirstLine));
    EXPECT_TRUE(head.contains(QStringLiteral("มกราคม 2567 - ธันวาคม 2567"))) << head.join(u'|').toStdString();
    EXPECT_TRUE(head.contains(QStringLiteral("14/12/2569 20:18:05"))) << head.join(u'|').toStdString();
    EXPECT_TRUE(report->warnings().isEmpty()) << report->warnings().join(u'\n').toStdString();
}

// A line a month in the rows' order, each amount in its own column, the
// year's totals on the total line; a Null grand total prints nothing and
// the total of the grand totals adds the others.
TEST(SpsSummaryLayout, ALineAMonthAndTheYearsTotals)
{
    const std::vector<Month> months = {
        {"มกราคม", 123456750, 6172800, 6172800, 12345600},
        {"มีนาคม", 9876543225, 493827100, 493827100, std::nullopt},
        {"ตุลาคม", 4500000, 225000, 225000, 450000},
    };
    auto report = openSummary(months);
    ASSERT_EQ(report->pageCount(), 1);
    const struct {
        const char* id;
        const char* month;
        const char* pay;
        const char* harkvi;
        const char* somtob;
        const char* amount;  // empty: nothing printed
    } lines[] = {
        {"1", "มกราคม", "1,234,567.50", "61,728.00", "61,728.00", "123,456.00"},
        {"2", "มีนาคม", "98,765,432.25", "4,938,271.00", "4,938,271.00", ""},
        {"3", "ตุลาคม", "45,000.00", "2,250.00", "2,250.00", "4,500.00"},
    };
    for (int line = 0; line < 3; ++line) {
        const auto& l = lines[line];
        SCOPED_TRACE(l.month);
        expectEachInItsBox(*report, 0,
                           {{l.id, cell(line, kAt.id, kAt.month)},
                            {QString::fromUtf8(l.month), cell(line, kAt.month, kAt.pay)},
                            {l.pay, cell(line, kAt.pay, kAt.harkvi)},
                            {l.harkvi, cell(line, kAt.harkvi, kAt.somtob)},
                            {l.somtob, cell(line, kAt.somtob, kAt.amount)}});
        const QStringList amount = textsWithin(*report, 0, cell(line, kAt.amount, kAt.end));
        EXPECT_EQ(amount.join(QString()), QString::fromLatin1(l.amount));
    }
    // The total line, a little below the last month.
    const QRectF totals(kAt.month, kFirstLine + 3 * kLine, kAt.end - kAt.month, 9);
    const QStringList drawn = textsWithin(*report, 0, totals);
    for (const char* total : {"รวมทั้งสิ้น", "100,044,999.75", "5,002,249.00", "127,956.00"})
        EXPECT_TRUE(drawn.contains(QString::fromUtf8(total))) << total << ": " << drawn.join(u'|').toStdString();
    EXPECT_EQ(drawn.count(QStringLiteral("5,002,249.00")), 2);
}

}  // namespace
