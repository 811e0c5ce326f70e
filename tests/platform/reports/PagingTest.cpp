#include "PageProbe.h"

#include "platform/reports/LayoutParser.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"

#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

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
    // at the bottom that no longer fits moves to the next page with the last
    // line, and stands at the same place.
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
        int linesOnLastPage;
    };
    for (const Case& c : {Case{1, 1, 1}, Case{4, 1, 4}, Case{5, 2, 1}}) {
        SCOPED_TRACE(c.lines);
        auto data = std::make_shared<MemoryData>(QStringList{"ItemName"});
        for (int l = 1; l <= c.lines; ++l)
            data->addRow({QStringLiteral("line %1").arg(l)});
        report->SetDataSource(data);
        ASSERT_EQ(report->pageCount(), c.pages);
        EXPECT_EQ(linesOn(report->page(c.pages - 1)), c.linesOnLastPage);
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

namespace {

// A page 100 by 200 mm whose body runs from 10 mm (under the page header)
// to 190 mm (above the page footer): nine lines of 20 mm. The page footer
// counts the page's lines and names its last row.
const char* kPageFrame = R"(layout 1
page 100x200
margins 0 0 0 0
section PageHeader height=10
section PageFooter height=10
  sum PageTotal 30 0 15 8 source=Amount reset=page
  special LastRow 45 0 15 8 "row {record}"
  special GroupPages 60 0 40 8 "group {grouppage} of {grouppages}"
)";

// Lines of 1.00 in groups of these sizes, named A, B, C...
std::shared_ptr<MemoryData> groupedLines(const std::vector<int>& groups)
{
    auto data = std::make_shared<MemoryData>(QStringList{"grp", "ItemName", "Amount"});
    int line = 0;
    for (size_t g = 0; g < groups.size(); ++g) {
        for (int l = 0; l < groups[g]; ++l)
            data->addRow({QString(QChar('A' + int(g))), QStringLiteral("line %1").arg(++line), QStringLiteral("1.00")});
    }
    return data;
}

// The texts drawn with their box's left edge at `x`, in page order.
QStringList textsAt(const Page& page, double x)
{
    QStringList out;
    for (const DrawItem& item : page.items) {
        if (item.kind == DrawKind::Text && std::abs(item.rect.left() - x) < 1e-9)
            out << item.text;
    }
    return out;
}

// Each page shows the lines expected, counts them in its page total and
// names its last row.
void expectLinesPerPage(Report& report, const std::vector<int>& linesPerPage)
{
    ASSERT_EQ(report.pageCount(), int(linesPerPage.size()));
    int record = 0;
    for (int p = 0; p < report.pageCount(); ++p) {
        SCOPED_TRACE(QStringLiteral("page %1").arg(p + 1).toStdString());
        const Page& page = report.page(p);
        EXPECT_EQ(linesOn(page), linesPerPage[p]);
        EXPECT_EQ(textsAt(page, 30), QStringList{QStringLiteral("%1.00").arg(linesPerPage[p])});
        record += linesPerPage[p];
        EXPECT_EQ(textsAt(page, 45), QStringList{QStringLiteral("row %1").arg(record)});
    }
}

}  // namespace

TEST(Paging, AReportFooterThatMovesOnTakesTheLastLineWithIt)
{
    struct Case {
        const char* what;
        int footer;  // its height
        bool atBottom;
        int lines;
        std::vector<int> linesPerPage;
    };
    const Case cases[] = {
        {"the footer fits", 30, false, 7, {7}},
        {"the footer fits at the bottom", 30, true, 7, {7}},
        {"the footer reaches past the body", 30, false, 8, {7, 1}},
        {"the footer at the bottom reaches past the body", 30, true, 8, {7, 1}},
        {"the lines fill the page", 30, false, 9, {8, 1}},
        {"the lines fill the page, the footer at the bottom", 30, true, 9, {8, 1}},
        {"the last line starts a page", 30, true, 10, {9, 1}},
        // Nothing would stay behind: the footer goes on alone.
        {"the only line is the first on its page", 175, true, 1, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString layout = QString::fromUtf8(kPageFrame) + QStringLiteral(R"(section Details height=20
  field ItemName 0 0 25 8
section ReportFooter height=%1 %2
  sum ReportTotal 70 0 15 8 source=Amount
)").arg(c.footer).arg(c.atBottom ? "atbottom" : "");
        auto report = std::make_unique<Report>(LayoutParser::parse(layout, QStringLiteral("test.rpt")));
        report->SetDataSource(groupedLines({c.lines}));
        expectLinesPerPage(*report, c.linesPerPage);
        if (HasFatalFailure())
            return;
        const Page& last = report->page(report->pageCount() - 1);
        const auto total = find(last, QStringLiteral("%1.00").arg(c.lines));
        ASSERT_TRUE(total && total->rect.left() == 70);
        const double top = c.atBottom ? 190 - c.footer : 10 + 20 * c.linesPerPage.back();
        EXPECT_NEAR(total->rect.top(), top, 1e-9);
    }
}

TEST(Paging, GroupFootersAndTheReportFooterEachKeepALineWithThem)
{
    // A list in groups: a group's name over its lines, its total under them,
    // the grand total at the end. A group's header comes along with its only
    // line; the group's pages start where its header moved.
    const QString layout = QString::fromUtf8(kPageFrame) + QStringLiteral(R"(section GroupHeader field=grp height=5
  field grp 0 0 20 5
section Details height=20
  field ItemName 0 0 25 8
section GroupFooter field=grp height=10
  sum GroupTotal 85 0 15 8 source=Amount reset=grp
section ReportFooter height=20
  sum ReportTotal 70 0 15 8 source=Amount
)");
    struct Case {
        const char* what;
        std::vector<int> groups;  // their sizes
        std::vector<int> linesPerPage;
        std::vector<QStringList> groupTotals;  // by page
        QStringList groupPages;                // by page
        QStringList groupNames;                // by page
    };
    const Case cases[] = {
        {"everything fits", {7}, {7}, {{"7.00"}}, {"group 1 of 1"}, {"A"}},
        {"the grand total takes the last line and its group's total", {8}, {7, 1}, {{}, {"8.00"}},
         {"group 1 of 2", "group 2 of 2"}, {"A"}},
        {"the group's last line takes the one before", {9}, {7, 2}, {{}, {"9.00"}},
         {"group 1 of 2", "group 2 of 2"}, {"A"}},
        {"a group's total takes its only line and its name", {7, 1, 1}, {7, 2}, {{"7.00"}, {"1.00", "1.00"}},
         {"group 1 of 1", "group 1 of 1"}, {"A", "B|C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto report = std::make_unique<Report>(LayoutParser::parse(layout, QStringLiteral("test.rpt")));
        report->SetDataSource(groupedLines(c.groups));
        expectLinesPerPage(*report, c.linesPerPage);
        if (HasFatalFailure())
            return;
        for (int p = 0; p < report->pageCount(); ++p) {
            SCOPED_TRACE(QStringLiteral("page %1").arg(p + 1).toStdString());
            const Page& page = report->page(p);
            EXPECT_EQ(textsAt(page, 85), c.groupTotals[p]);
            EXPECT_TRUE(texts(page).contains(c.groupPages[p])) << texts(page).join('|').toStdString();
            QStringList names = textsAt(page, 0).filter(QRegularExpression(QStringLiteral("^[A-Z]$")));
            EXPECT_EQ(names.join('|'), p < c.groupNames.size() ? c.groupNames[p] : QString());
        }
        int lines = 0;
        for (int g : c.groups)
            lines += g;
        EXPECT_EQ(textsAt(report->page(report->pageCount() - 1), 70), QStringList{QStringLiteral("%1.00").arg(lines)});
    }
}

TEST(Paging, AFooterAfterOneAtTheBottomLeavesItWhereItStands)
{
    // A copy's totals at the bottom end its page: the report footer after
    // them starts the next page, and takes no line from under them.
    auto report = pagedReportOf(R"(layout 1
page 100x200
margins 0 0 0 0
section PageHeader height=10
section GroupHeader field=grp height=0
section Details height=20
  field ItemName 0 0 25 8
section GroupFooter field=grp height=30 atbottom
  sum GroupTotal 85 0 15 8 source=Amount reset=grp
section ReportFooter height=20
  text TheEnd 0 0 50 8 "the end"
section PageFooter height=10
)");
    report->SetDataSource(groupedLines({2}));
    ASSERT_EQ(report->pageCount(), 2);
    EXPECT_EQ(linesOn(report->page(0)), 2);
    const auto total = find(report->page(0), QStringLiteral("2.00"));
    ASSERT_TRUE(total);
    EXPECT_NEAR(total->rect.top(), 160, 1e-9);
    EXPECT_TRUE(find(report->page(1), QStringLiteral("the end")));
}
