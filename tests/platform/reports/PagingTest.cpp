#include "PageProbe.h"

#include "platform/reports/LayoutParser.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

// Paging of business documents: copies as groups with their own page
// numbers, totals at the bottom of each copy's last page, rows that keep
// together at a page break, and footers for the last page only.
using namespace reports;
using pageprobe::find;
using pageprobe::texts;

namespace {

std::unique_ptr<Report> pagedReportOf(const char* text)
{
    return std::make_unique<Report>(LayoutParser::parse(QString::fromUtf8(text), QStringLiteral("test.rpt")));
}

// One row a line of each copy, every line worth 1.00.
std::shared_ptr<MemoryData> copies(int count, int lines)
{
    auto data = std::make_shared<MemoryData>(QStringList{"copy", "ItemName", "Amount"});
    for (int c = 1; c <= count; ++c) {
        for (int l = 1; l <= lines; ++l)
            data->addRow({QString::number(c), QStringLiteral("line %1").arg(l), QStringLiteral("1.00")});
    }
    return data;
}

int linesOn(const Page& page)
{
    int n = 0;
    for (const QString& t : texts(page))
        n += t.startsWith(QLatin1String("line "));
    return n;
}

// A4 with 10 mm margins: the body runs from 20 mm (under the 10 mm page
// header) to 257 mm (above 30 mm of page footers): eleven lines of 20 mm,
// or ten and the 30 mm totals block, which sits at 257 - 30 = 227 mm.
const char* kInvoice = R"(layout 1
page A4
margins 10 10 10 10
section PageHeader height=10
  field copy 0 0 20 8
  special GroupPages 100 0 60 8 "page {grouppage} of {grouppages}"
  special Pages 160 0 30 8 "{page}/{pages}"
section GroupHeader field=copy height=0 newpagebefore
section Details height=20
  field ItemName 0 0 50 8
section GroupFooter field=copy height=30 atbottom
  sum Total 0 0 50 8 source=Amount reset=copy
section PageFooter height=10
  sum PageTotal 0 0 50 8 source=Amount reset=page
  special LastRow 100 0 50 8 "row {record}"
section PageFooter height=10 pages=notgrouplast
  text Carried 0 0 50 8 "carried forward"
section PageFooter height=10 pages=last
  text TheEnd 0 0 50 8 "end"
)";

}  // namespace

TEST(Paging, ThreeCopiesEachWithItsPagesTotalsAtTheBottomAndRowsKeptTogether)
{
    struct Case {
        int lines;
        std::vector<int> linesPerPage;  // of each copy
    };
    const Case cases[] = {
        {3, {3}},
        {10, {10}},         // ten lines and the totals fill the page
        {11, {10, 1}},      // the totals take the last line with them
        {12, {10, 2}},      // the last line takes the one before with it
        {22, {11, 10, 1}},  // a full page, then the totals keep line 22
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        auto report = pagedReportOf(kInvoice);
        report->SetDataSource(copies(3, c.lines));
        const int perCopy = int(c.linesPerPage.size());
        ASSERT_EQ(report->pageCount(), 3 * perCopy);
        int record = 0;
        for (int copy = 1; copy <= 3; ++copy) {
            for (int p = 1; p <= perCopy; ++p) {
                SCOPED_TRACE(QStringLiteral("copy %1 page %2").arg(copy).arg(p).toStdString());
                const int index = (copy - 1) * perCopy + p - 1;
                const Page& page = report->page(index);
                const QStringList shown = texts(page);
                const int lines = c.linesPerPage[p - 1];
                record += lines;
                EXPECT_EQ(shown.first(), QString::number(copy));
                EXPECT_TRUE(shown.contains(QStringLiteral("page %1 of %2").arg(p).arg(perCopy))) << shown.join('|').toStdString();
                EXPECT_TRUE(shown.contains(QStringLiteral("%1/{pages}").arg(index + 1)));
                EXPECT_EQ(linesOn(page), lines);
                // The page total counts the lines the page shows; the footer
                // names the page's last row.
                EXPECT_TRUE(shown.contains(QStringLiteral("%1.00").arg(lines)));
                EXPECT_TRUE(shown.contains(QStringLiteral("row %1").arg(record)));
                const bool copyEnds = p == perCopy;
                EXPECT_EQ(shown.contains(QStringLiteral("carried forward")), !copyEnds);
                EXPECT_EQ(shown.contains(QStringLiteral("end")), copyEnds && copy == 3);
                const auto total = find(page, QStringLiteral("%1.00").arg(c.lines));
                if (copyEnds) {
                    ASSERT_TRUE(total);
                    EXPECT_NEAR(total->rect.top(), 227, 1e-9);
                } else if (lines != c.lines) {
                    EXPECT_FALSE(total);
                }
            }
        }
    }
}

TEST(Paging, ATotalsBlockAtTheBottomMovesOnWhenTheLinesReachIt)
{
    // Without groups the rows break where the page is full; a report footer
    // at the bottom that no longer fits goes to a page of its own, at the
    // same place.
    auto report = pagedReportOf(R"(layout 1
page A4
margins 10 10 10 10
section Details height=50
  field ItemName 0 0 50 8
section ReportFooter height=40 atbottom
  text Words 0 0 100 8 "หนึ่งร้อยบาทถ้วน"
)");
    struct Case {
        int lines;
        int pages;
    };
    for (const Case& c : {Case{1, 1}, Case{4, 1}, Case{5, 2}}) {
        SCOPED_TRACE(c.lines);
        auto data = std::make_shared<MemoryData>(QStringList{"ItemName"});
        for (int l = 1; l <= c.lines; ++l)
            data->addRow({QStringLiteral("line %1").arg(l)});
        report->SetDataSource(data);
        ASSERT_EQ(report->pageCount(), c.pages);
        const auto words = find(report->page(c.pages - 1), QStringLiteral("หนึ่งร้อยบาทถ้วน"));
        ASSERT_TRUE(words);
        EXPECT_NEAR(words->rect.top(), 297 - 10 - 40, 1e-9);
    }
}

TEST(Paging, AFormatHookKnowsTheLastPageAndTheFooterNamesThePagesLastRow)
{
    auto report = pagedReportOf(R"(layout 1
page A4
margins 10 10 10 10
section Details height=50
  field ItemName 0 0 50 8
section PageFooter name=Foot height=10
  text Carried 0 0 50 8
  special Rec 100 0 50 8 "{record}"
)");
    std::vector<bool> lastSeen;
    report->setFormatHook(QStringLiteral("Foot"), [&](Report& r) {
        lastSeen.push_back(r.isLastPage());
        r.SetText(QStringLiteral("Carried"), r.isLastPage() ? QString() : QStringLiteral("carried forward"));
    });
    auto data = std::make_shared<MemoryData>(QStringList{"ItemName"});
    for (int l = 1; l <= 12; ++l)
        data->addRow({QStringLiteral("line %1").arg(l)});
    report->SetDataSource(data);
    ASSERT_EQ(report->pageCount(), 3);  // five lines of 50 mm a page
    EXPECT_EQ(lastSeen, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(texts(report->page(0)).mid(5), (QStringList{"carried forward", "5"}));
    EXPECT_EQ(texts(report->page(1)).mid(5), (QStringList{"carried forward", "10"}));
    EXPECT_EQ(texts(report->page(2)).mid(2), QStringList{"12"});
}

TEST(Paging, GroupPageCountsShowThePagesSoFarUntilTheGroupEnds)
{
    auto report = pagedReportOf(kInvoice);
    report->SetDataSource(copies(2, 22));
    ASSERT_TRUE(report->layoutNextPage());
    const auto early = find(report->page(0), QStringLiteral("page 1 of {grouppages}"));
    ASSERT_TRUE(early);
    EXPECT_EQ(early->groupPage, 1);
    // Drawn before the copy's last page is laid out: the pages so far.
    QImage image(210, 297, QImage::Format_RGB32);
    QPainter painter(&image);
    report->renderPage(painter, 0);
    painter.end();
    EXPECT_EQ(report->pageCount(), 6);
    EXPECT_TRUE(find(report->page(0), QStringLiteral("page 1 of 3")));
    EXPECT_TRUE(find(report->page(5), QStringLiteral("page 3 of 3")));
}
