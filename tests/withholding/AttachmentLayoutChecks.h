#pragma once

// What every attachment layout of a withholding return is checked for,
// given how to open it and how to build its page rows: it binds the rows'
// columns, prints one landscape page a row with its number and the count
// of pages, and ticks the page's income type in its own box.
#include "LaidOutPage.h"
#include "PageRows.h"

#include <QRectF>
#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

using OpenLayout = std::function<std::unique_ptr<reports::Report>()>;
// `pages` page rows of income type `type`, the last holding `lastSlots`
// lines.
using BuildPageRows = std::function<std::shared_ptr<ado::Recordset>(int pages, int lastSlots, const QString& type)>;

// Every column of the page rows is printed by some object, but the slots'
// own income type, which repeats the page's `Gtype` that ticks the form's
// one box; the layout reads no column the rows lack.
inline void expectBindsEveryColumnButTheSlotsType(const OpenLayout& open, const std::vector<PageColumn>& columns,
                                                  const BuildPageRows& rows, int slotCount)
{
    auto form = open();
    const QStringList bound = boundColumns(*form);
    for (const PageColumn& c : columns) {
        SCOPED_TRACE(c.name.toStdString());
        const bool slotType = c.name.startsWith(QLatin1String("type"));
        EXPECT_EQ(bound.contains(c.name.toLower()), !slotType);
    }
    form->SetDataSource(rows(1, slotCount, QStringLiteral("1")));
    EXPECT_TRUE(form->missingFields().isEmpty()) << form->missingFields().join(u',').toStdString();
}

// One landscape A4 page a row, each with its number in `number` and the
// count of pages in `count`; full and short pages alike keep every value
// whole.
inline void expectOneLandscapePageARow(const OpenLayout& open, const BuildPageRows& rows, int slotCount,
                                       const QRectF& number, const QRectF& count)
{
    const struct {
        int pages;
        int lastSlots;
    } cases[] = {{1, 1}, {1, slotCount}, {2, 1}, {2, slotCount}, {3, slotCount - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " page rows, " << c.lastSlots << " lines on the last");
        auto form = open();
        form->SetDataSource(rows(c.pages, c.lastSlots, QStringLiteral("1")));
        ASSERT_EQ(form->pageCount(), c.pages);
        for (int p = 0; p < c.pages; ++p) {
            SCOPED_TRACE(p + 1);
            EXPECT_TRUE(form->page(p).landscape);
            EXPECT_EQ(form->pageSize(p), QSizeF(297, 210));
            EXPECT_EQ(textsWithin(*form, p, number), QStringList{QString::number(p + 1)});
            // The count of pages is filled in as the page is drawn.
            EXPECT_EQ(textsWithin(*form, p, count), QStringList{QStringLiteral("{pages}")});
        }
        EXPECT_TRUE(form->warnings().filter(QStringLiteral("cut")).isEmpty())
            << form->warnings().join(u'\n').toStdString();
    }
}

// The page's income type 1 to 5 ticks its own box of `boxes`, and no other
// mark is drawn below `fromTop` (above it stands the form's own mark).
inline void expectTheIncomeTypeTicksItsBox(const OpenLayout& open, const BuildPageRows& rows,
                                           const std::vector<QRectF>& boxes, double fromTop)
{
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        auto form = open();
        form->SetDataSource(rows(1, 2, QString::number(type)));
        std::vector<QRectF> ticks;
        for (const reports::DrawItem& item : form->page(0).items) {
            if (item.kind == reports::DrawKind::Tick && item.rect.top() > fromTop)
                ticks.push_back(item.rect);
        }
        ASSERT_EQ(ticks.size(), 1u);
        EXPECT_TRUE(boxes[size_t(type - 1)].contains(ticks.front().center()));
    }
}
