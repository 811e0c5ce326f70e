#include "PageProbe.h"
#include "TurnedReport.h"

#include "platform/reports/LayoutParser.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

// One layout whose cover prints portrait and whose detail pages, one a
// row, print landscape: each page lies its own way on screen, on paper
// and in a PDF, and its footers stand at its own bottom.
using namespace reports;
using pageprobe::find;
using namespace turnedreport;

TEST(Orientation, EachSectionOpensItsPagesTurnedItsWay)
{
    const struct {
        const char* name;
        QString paper, cover, details;
        int rows;
        std::vector<bool> pages;  // landscape, page by page
    } cases[] = {
        {"no row: the cover alone", "portrait", "", "landscape", 0, {false}},
        {"one row", "portrait", "", "landscape", 1, {false, true}},
        {"three rows", "portrait", "", "landscape", 3, {false, true, true, true}},
        {"a landscape paper, the cover turned", "landscape", "portrait", "", 2, {false, true, true}},
        {"both named", "landscape", "portrait", "landscape", 2, {false, true, true}},
        {"nothing turned", "portrait", "", "", 2, {false, false, false}},
        // Without a newpageafter on the cover, the turn alone breaks the page.
        {"the turn breaks the page", "portrait", "", "landscape", 1, {false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString text = kCoverAndPages.arg(c.paper, c.cover, c.details);
        if (QString::fromLatin1(c.name).startsWith(QLatin1String("the turn")))
            text.replace(QStringLiteral("height=290 newpageafter"), QStringLiteral("height=100"));
        auto report = orientedReportOf(text);
        report->SetDataSource(numberedRows(c.rows));
        EXPECT_EQ(orientations(*report), c.pages);
        for (int p = 0; p < report->pageCount(); ++p) {
            SCOPED_TRACE(p + 1);
            const bool landscape = c.pages[size_t(p)];
            // The footer stands at the bottom of the page as it lies.
            const auto foot = find(report->page(p), QStringLiteral("foot"));
            ASSERT_TRUE(foot.has_value());
            EXPECT_NEAR(foot->rect.bottom(), landscape ? 210 : 297, 0.01);
            const QSizeF mm = report->pageSize(p);
            EXPECT_EQ(wide(mm), landscape);
            EXPECT_EQ(report->pageLayout(p).orientation() == QPageLayout::Landscape, landscape);
            EXPECT_NEAR(report->pageLayout(p).fullRectPoints().width(), landscape ? 842 : 595, 1);
        }
        // A row's page holds its row, and only the cover says "cover".
        if (c.rows > 0) {
            EXPECT_TRUE(find(report->page(1), QStringLiteral("row 1")).has_value());
        }
        EXPECT_TRUE(find(report->page(0), QStringLiteral("cover")).has_value());
    }
}

TEST(Orientation, TurnedPagesKeepTheirSidesInThePdf)
{
    QTemporaryDir dir;
    auto report =
        orientedReportOf(kCoverAndPages.arg(QStringLiteral("portrait"), QString(), QStringLiteral("landscape")));
    report->SetDataSource(numberedRows(2));

    const QString exported = dir.filePath(QStringLiteral("exported.pdf"));
    report->exportPdf(exported);
    const std::vector<QSizeF> pdf = mediaBoxes(exported);
    ASSERT_EQ(pdf.size(), 3u);
    EXPECT_FALSE(wide(pdf[0]));
    EXPECT_TRUE(wide(pdf[1]));
    EXPECT_TRUE(wide(pdf[2]));
    EXPECT_NEAR(pdf[1].width(), 842, 1);
}

TEST(Orientation, PageHeadersAndFootersTakeThePagesSide)
{
    for (const char* kind : {"PageHeader", "PageFooter"}) {
        SCOPED_TRACE(kind);
        try {
            LayoutParser::parse(QStringLiteral("layout 1\nsection %1 height=10 landscape\n").arg(QLatin1String(kind)),
                                QStringLiteral("bad.rpt"));
            ADD_FAILURE() << "accepted";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), 321);
            EXPECT_TRUE(e.description().contains(QStringLiteral("orientation"))) << qPrintable(e.description());
        }
    }
}

// A cover that keeps its page to itself is none of the group's pages: the
// attachment pages count themselves ("page 1 of 2") without it.
TEST(Orientation, TheCoverIsNoneOfTheGroupsPages)
{
    const struct {
        const char* name;
        const char* coverBreak;
        int rows;
        std::vector<QString> counts;  // the count on each page after the first
    } cases[] = {
        {"a cover and two pages", "newpageafter", 2, {"1/2", "2/2"}},
        {"a cover and one page", "newpageafter", 1, {"1/1"}},
        {"a cover and eight pages", "newpageafter", 8, {"1/8", "2/8", "3/8", "4/8", "5/8", "6/8", "7/8", "8/8"}},
        // A report header that leaves room on its page shares it with the group.
        {"a header sharing its page", "", 2, {"2/3", "3/3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto report = orientedReportOf(QStringLiteral(R"(layout 1
page A4
margins 0 0 0 0
section ReportHeader height=100 %1
  text 10 10 50 8 "cover"
section GroupHeader field=vat_id height=0.001 landscape
section Details height=209.99 newpageafter landscape
  special Count 10 10 80 8 "{grouppage}/{grouppages}"
)")
                                   .arg(QLatin1String(c.coverBreak)));
        auto data = std::make_shared<MemoryData>(QStringList{QStringLiteral("vat_id")});
        for (int i = 0; i < c.rows; ++i)
            data->addRow({QStringLiteral("0105551234567")});
        report->SetDataSource(data);
        ASSERT_EQ(report->pageCount(), int(c.counts.size()) + 1);
        for (size_t p = 0; p < c.counts.size(); ++p) {
            SCOPED_TRACE(p + 2);
            EXPECT_TRUE(find(report->page(int(p) + 1), c.counts[p]).has_value())
                << qPrintable(pageprobe::texts(report->page(int(p) + 1)).join(u'|'));
        }
    }
}
