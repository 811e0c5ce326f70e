// The PND3 and PND53 forms as filled: on both covers the withholder's
// address parts stand whole between the words around their dots, clear of
// their ink, the short ones and the year at the blank's fill-in size; the
// tax-id cells' group dashes are as long as the blanks'; the PND3
// attachment's branch cells stand where its blank has them, and a payee's
// address never runs on a line of the form's dots.

#include "platform/reports/PageRenderer.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportFonts.h"
#include "platform/vb/Variant.h"

#include "FormOnPaper.h"
#include "LaidOutPage.h"
#include "PageRows.h"
#include "RealCompany.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

using reports::DrawItem;
using reports::DrawKind;
using reports::Report;

namespace {

// The drawn value `text` on the first page.
const DrawItem* drawnValue(Report& report, const QString& text)
{
    for (const DrawItem& item : report.page(0).items) {
        if (item.value && item.kind == DrawKind::Text && item.text == text)
            return &item;
    }
    return nullptr;
}

// The paper between a value's ink and the ink of the form's words on
// either side of it, on the value's line, in mm: none where no word
// stands on that side within 20 mm.
struct Clearance {
    std::optional<double> left, right;
};

Clearance clearanceFromWords(Report& report, const DrawItem& value)
{
    const QRectF area = value.rect.adjusted(-20, 0, 20, 0);
    reports::Page words;
    for (const DrawItem& item : report.page(0).items) {
        if (item.kind == DrawKind::Text && !item.value)
            words.items.push_back(item);
    }
    reports::Page alone;
    alone.items.push_back(value);
    const QImage wordInk = formonpaper::inkOf(words, area, report.pageCount());
    const QImage valueInk = formonpaper::inkOf(alone, area, report.pageCount());
    // The rows the value's ink takes: a word of the line above or below,
    // whose marks reach into the value's box, is not beside it.
    std::vector<bool> valueRows(size_t(valueInk.height()), false);
    for (int y = 0; y < valueInk.height(); ++y) {
        for (int x = 0; x < valueInk.width() && !valueRows[size_t(y)]; ++x)
            valueRows[size_t(y)] = formonpaper::dark(valueInk, x, y);
    }
    const auto inkColumns = [&](const QImage& image) {
        std::vector<bool> inked(size_t(image.width()), false);
        for (int y = 0; y < image.height(); ++y) {
            if (!valueRows[size_t(y)])
                continue;
            for (int x = 0; x < image.width(); ++x)
                inked[size_t(x)] = inked[size_t(x)] || formonpaper::dark(image, x, y);
        }
        return inked;
    };
    const std::vector<bool> own = inkColumns(valueInk);
    const std::vector<bool> theirs = inkColumns(wordInk);
    const auto first = std::find(own.begin(), own.end(), true);
    const auto last = std::find(own.rbegin(), own.rend(), true);
    if (first == own.end())
        return {};
    const int from = int(first - own.begin());
    const int to = int(own.rend() - last) - 1;
    Clearance c;
    for (int x = from - 1; x >= 0 && !c.left; --x) {
        if (theirs[size_t(x)])
            c.left = (from - x - 1) / formonpaper::kDots;
    }
    for (int x = to + 1; x < int(theirs.size()) && !c.right; ++x) {
        if (theirs[size_t(x)])
            c.right = (x - to - 1) / formonpaper::kDots;
    }
    return c;
}

const char* const kCovers[] = {"reportpnd3head.rpt", "reportpnd53.rpt"};

// A value of an address part stands whole on its dots between the words
// around them, a fifth of a millimetre of paper at least between its ink
// and theirs: the real company's building (after "อาคาร", before
// "ห้องเลขที่", printed without its own leading "อาคาร") and soi, and a
// room, floor and moo of three characters.
TEST(Pnd3CoversFit, AddressPartsStandWholeBetweenTheWordsAroundThem)
{
    const struct {
        const char* object;
        QString value;
        QString drawn;
    } parts[] = {
        {"TextAddr1", realcompany::kBuilding, realcompany::kBuildingOnForm},
        {"TextAddr6", realcompany::kSoi, realcompany::kSoi},
        {"TextAddr2", QStringLiteral("12A"), QStringLiteral("12A")},
        {"TextAddr3", QStringLiteral("12A"), QStringLiteral("12A")},
        {"TextAddr5", QStringLiteral("12A"), QStringLiteral("12A")},
    };
    for (const char* file : kCovers) {
        for (const auto& part : parts) {
            SCOPED_TRACE(testing::Message() << file << " " << part.object << " " << part.value.toStdString());
            auto cover = openShippedLayout(file);
            cover->SetText(QString::fromLatin1(part.object), vb::Variant(part.value));
            const DrawItem* drawn = drawnValue(*cover, part.drawn);
            ASSERT_NE(drawn, nullptr);
            EXPECT_FALSE(drawn->clip || drawn->cut) << "cut";
            EXPECT_GE(reports::ReportFonts::drawnSize(drawn->font), 7 - 0.01);
            const Clearance c = clearanceFromWords(*cover, *drawn);
            ASSERT_TRUE(c.left && c.right) << "a word on either side";
            EXPECT_GE(*c.left, 0.2);
            EXPECT_GE(*c.right, 0.2);
        }
    }
}

// The year and the short address parts are drawn at the blanks' fill-in
// size, 9 points on paper.
TEST(Pnd3CoversFit, TheYearAndShortAddressPartsPrintAtTheFillInSize)
{
    const struct {
        const char* object;
        const char* value;
    } values[] = {{"TextYear", "2569"}, {"TextAddr2", "12A"}, {"TextAddr3", "12"}, {"TextAddr5", "11"}};
    for (const char* file : kCovers) {
        auto cover = openShippedLayout(file);
        for (const auto& v : values)
            cover->SetText(QString::fromLatin1(v.object), vb::Variant(QString::fromLatin1(v.value)));
        for (const auto& v : values) {
            SCOPED_TRACE(testing::Message() << file << " " << v.object);
            const DrawItem* drawn = drawnValue(*cover, QString::fromLatin1(v.value));
            ASSERT_NE(drawn, nullptr);
            EXPECT_NEAR(reports::ReportFonts::drawnSize(drawn->font), 9, 0.1);
        }
    }
}

// The level lines drawn inside a char box's height, left to right: the
// dashes between its groups.
std::vector<QLineF> dashesWithin(Report& report, int page, const QRectF& box)
{
    std::vector<QLineF> dashes;
    for (const DrawItem& item : report.page(page).items) {
        if (item.kind == DrawKind::Line && std::abs(item.line.dy()) < 0.01 && box.contains(item.line.center()))
            dashes.push_back(item.line);
    }
    std::sort(dashes.begin(), dashes.end(), [](const QLineF& a, const QLineF& b) { return a.x1() < b.x1(); });
    return dashes;
}

// The four dashes between the groups of a 13-digit tax id's cells are
// 2 mm long, as the blanks draw them, across the gap from box to box.
TEST(Pnd3FormsFit, TaxIdGroupDashesAreTheBlanksLength)
{
    const struct {
        const char* file;
        int page;
        QRectF cells;
    } charBoxes[] = {
        {"reportpnd3head.rpt", 0, QRectF(56.7, 34.7, 59.8, 4.6)},
        {"reportpnd53.rpt", 0, QRectF(56.74, 32.55, 59.75, 4.65)},
        {"reportpnd3detail.rpt", 0, QRectF(133, 5.8, 62.6, 4.9)},
        {"reportpnd3detail.rpt", 0, QRectF(22, 39.7, 62.7, 4.9)},
    };
    for (const auto& c : charBoxes) {
        SCOPED_TRACE(testing::Message() << c.file << " at " << c.cells.x() << "," << c.cells.y());
        auto form = openShippedLayout(c.file);
        const std::vector<QLineF> dashes = dashesWithin(*form, c.page, c.cells);
        ASSERT_EQ(dashes.size(), 4u);
        for (const QLineF& dash : dashes)
            EXPECT_NEAR(std::abs(dash.dx()), 2.0, 0.06) << "at " << dash.x1();
    }
}

// The PND3 attachment's branch cells are uneven: the dividers of the
// withholder's and of each payee's stand where the blank draws them.
TEST(Pnd3FormsFit, AttachmentBranchDividersLieOnTheBlanks)
{
    auto attachment = openShippedLayout("reportpnd3detail.rpt");
    std::vector<FormLine> dividers;
    for (const double x : {274.24, 278.26, 282.33, 286.73})
        dividers.push_back({x, 5.29, x, 9.92});
    for (int slot = 0; slot < 6; ++slot) {
        const double top = 39.75 + slot * 19.56;
        for (const double x : {104.78, 108.93, 113.12, 117.65})
            dividers.push_back({x, top, x, top + 4.89});
    }
    for (const FormLine& f : dividers) {
        SCOPED_TRACE(testing::Message() << "divider at " << f.x1 << "," << f.y1);
        EXPECT_GE(covered(*attachment, 0, f, false, 0.1), 0.9);
    }
}

}  // namespace
