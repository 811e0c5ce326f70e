// What the PND1 and PND1K covers and attachments draw of their own beside
// the values: each check box the blank's one square with the mark inside
// it once ticked, the tax-id cells' groups joined by the blank's dashes,
// and the room number a word's space from the words before it.
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"

#include "FormOnPaper.h"
#include "LaidOutPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using reports::DrawItem;
using reports::DrawKind;
using reports::ObjectKind;
using reports::ReportObject;

namespace {

const char* const kCovers[] = {"reportpnd1head.rpt", "reportpnd1khead.rpt"};
const char* const kAttachments[] = {"reportpnd1detail.rpt", "reportpnd1kdetail.rpt"};

// The marks the print shows: a named tick (a cover's) or one the page's
// income type shows (an attachment's); the form's own example mark in its
// instructions is neither.
std::vector<ReportObject> printedTicks(reports::Report& form)
{
    std::vector<ReportObject> ticks;
    for (const reports::Section& section : form.layout().sections) {
        for (const ReportObject& obj : section.objects) {
            if (obj.kind == ObjectKind::Tick && (!obj.name.isEmpty() || !obj.source.isEmpty()))
                ticks.push_back(obj);
        }
    }
    return ticks;
}

// The outlines drawn as a check box at `place`: rectangles of about its size
// standing on it.
std::vector<QRectF> squaresAt(const reports::Page& page, const QRectF& place)
{
    std::vector<QRectF> squares;
    for (const DrawItem& item : page.items) {
        if (item.kind != DrawKind::Rect)
            continue;
        const QPointF off = item.rect.center() - place.center();
        if (std::abs(item.rect.width() - place.width()) < 1.5 && std::abs(item.rect.height() - place.height()) < 1.5
            && std::hypot(off.x(), off.y()) < 1)
            squares.push_back(item.rect);
    }
    return squares;
}

// Each tick's place has one square, ticked or not, and a shown mark stands
// inside it.
void expectOneSquareEach(const reports::Page& page, const std::vector<ReportObject>& ticks)
{
    for (const ReportObject& tick : ticks) {
        SCOPED_TRACE(testing::Message() << tick.name.toStdString() << " at " << tick.rect.x() << ","
                                        << tick.rect.y());
        const std::vector<QRectF> squares = squaresAt(page, tick.rect);
        ASSERT_EQ(squares.size(), 1u);
        for (const DrawItem& item : page.items) {
            if (item.kind == DrawKind::Tick && tick.rect.contains(item.rect.center())) {
                EXPECT_TRUE(squares.front().adjusted(-0.01, -0.01, 0.01, 0.01).contains(item.rect));
            }
        }
    }
}

// The left and right of a drawn text's ink, in mm from the paper's corner.
std::pair<double, double> inkColumns(const DrawItem& item)
{
    reports::Page alone;
    alone.items.push_back(item);
    const QRectF area = item.rect.adjusted(-formonpaper::kMarksRoom, -formonpaper::kMarksRoom, formonpaper::kMarksRoom,
                                           formonpaper::kMarksRoom);
    const QImage ink = formonpaper::inkOf(alone, area, 1);
    int left = ink.width();
    int right = -1;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (formonpaper::dark(ink, x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    return {area.left() + left / formonpaper::kDots, area.left() + (right + 1) / formonpaper::kDots};
}

const DrawItem* drawnText(const reports::Page& page, const QString& text)
{
    const auto it = std::find_if(page.items.begin(), page.items.end(), [&](const DrawItem& item) {
        return item.kind == DrawKind::Text && item.text == text;
    });
    return it == page.items.end() ? nullptr : &*it;
}

}  // namespace

// The blank prints each check box once, a heavy square; the form draws that
// square alone, whether the print ticks it or not, and the mark inside it.
TEST(Pnd1FormMarks, EachCheckBoxIsTheBlanksOneSquareWithItsMarkInside)
{
    for (const char* file : kCovers) {
        SCOPED_TRACE(file);
        auto form = openShippedLayout(file);
        const std::vector<ReportObject> ticks = printedTicks(*form);
        ASSERT_FALSE(ticks.empty());
        expectOneSquareEach(form->page(0), ticks);
        auto ticked = openShippedLayout(file);
        for (const ReportObject& tick : ticks)
            ticked->setSuppress(tick.name, false);
        expectOneSquareEach(ticked->page(0), ticks);
    }
    for (const char* file : kAttachments) {
        SCOPED_TRACE(file);
        // One page a row, each ticking its income type.
        auto form = openShippedLayout(file);
        auto rows = std::make_shared<reports::MemoryData>(QStringList{QStringLiteral("Gtype")});
        for (const char* type : {"1", "2", "3", "4", "5"})
            rows->addRow({vb::Variant(QString::fromLatin1(type))});
        form->SetDataSource(rows);
        const std::vector<ReportObject> ticks = printedTicks(*form);
        ASSERT_EQ(ticks.size(), 5u);
        ASSERT_EQ(form->pageCount(), 5);
        for (int page = 0; page < 5; ++page) {
            SCOPED_TRACE(page + 1);
            expectOneSquareEach(form->page(page), ticks);
        }
    }
}

// The blank joins the groups of a tax id's cells with a dash 2 mm long
// (across the whole gap where the gap is shorter).
TEST(Pnd1FormMarks, TaxIdGroupsAreJoinedByTheBlanksDashes)
{
    for (const char* file : {"reportpnd1head.rpt", "reportpnd1khead.rpt", "reportpnd1detail.rpt", "reportpnd1kdetail.rpt"}) {
        SCOPED_TRACE(file);
        auto form = openShippedLayout(file);
        const reports::Page& page = form->page(0);
        int grouped = 0;
        for (const reports::Section& section : form->layout().sections) {
            for (const ReportObject& box : section.objects) {
                if (box.kind != ObjectKind::CharBox || box.groups.size() < 2 || box.pen.style == reports::LineStyle::None)
                    continue;
                SCOPED_TRACE(testing::Message() << "char box at " << box.rect.x() << "," << box.rect.y());
                ++grouped;
                std::vector<double> dashes;
                for (const DrawItem& item : page.items) {
                    const QLineF& l = item.line;
                    if (item.kind == DrawKind::Line && std::abs(l.y1() - box.rect.center().y()) < 0.01
                        && std::abs(l.y2() - l.y1()) < 0.01 && l.x1() > box.rect.left() && l.x2() < box.rect.right())
                        dashes.push_back(l.length());
                }
                ASSERT_EQ(dashes.size(), size_t(box.groups.size() - 1));
                for (double length : dashes)
                    EXPECT_NEAR(length, std::min(2.0, box.gap), 0.01);
            }
        }
        EXPECT_GE(grouped, 1);
    }
}

// A room number stands a word's space (a millimetre) from "ห้องเลขที่", not
// against it.
TEST(Pnd1FormMarks, ARoomNumberStandsAWordsSpaceFromItsWords)
{
    const QString label = QStringLiteral("ห้องเลขที่");
    const QString room = QStringLiteral("12A");
    for (const char* file : kCovers) {
        SCOPED_TRACE(file);
        auto form = openShippedLayout(file);
        form->SetText(QStringLiteral("TextAddr2"), vb::Variant(room));
        const DrawItem* words = drawnText(form->page(0), label);
        const DrawItem* value = drawnText(form->page(0), room);
        ASSERT_TRUE(words && value);
        EXPECT_GE(inkColumns(*value).first - inkColumns(*words).second, 1.0);
    }
}
