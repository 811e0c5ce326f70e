#pragma once

// The checks the attachment-page layout tests of the returns with typed
// lines share: the page row's columns by slot, every column bound, one
// landscape page a row numbered in its blank, the page's income type
// ticking its own box, and values standing in their boxes.
#include "platform/reports/Report.h"

#include "LaidOutPage.h"
#include "PageRows.h"

#include <QRectF>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// The columns of `slotCount` slots, each family followed by the slot's digit
// (a '#' in a family's name stands where the digit goes: "salary#c").
inline std::vector<PageColumn> slotColumns(int slotCount, const std::vector<PageColumn>& families)
{
    std::vector<PageColumn> c;
    for (int n = 1; n <= slotCount; ++n) {
        const QString s = QString::number(n);
        for (const PageColumn& slot : families) {
            QString name = slot.name;
            c.push_back({name.contains(u'#') ? name.replace(u'#', s) : name + s, slot.type, slot.size});
        }
    }
    return c;
}

// The page's income and tax sums, each as baht and satang.
inline std::vector<PageColumn> pageSumColumns()
{
    return {{"salarysum", ado::adCurrency},
            {"salarysumc", ado::adVarChar, 2},
            {"employeesum", ado::adCurrency},
            {"employeesumc", ado::adVarChar, 2}};
}

// Page rows as a return builds them: `pages` rows of income type `type`,
// the last holding `lastSlots` lines.
using PageRowsOf = std::function<std::shared_ptr<ado::Recordset>(int pages, int lastSlots, const QString& type)>;

// Every column of the page rows is printed by some object, but the slots'
// own income type, which repeats the page's `Gtype` that ticks the form's
// one box; the layout reads no column the rows lack.
inline void expectBindsEveryColumnButTheSlotTypes(const char* file, const std::vector<PageColumn>& columns,
                                                  const PageRowsOf& rows, int slotCount)
{
    auto form = openShippedLayout(file);
    const QStringList bound = boundColumns(*form);
    for (const PageColumn& c : columns) {
        SCOPED_TRACE(c.name.toStdString());
        const bool slotType = c.name.startsWith(QLatin1String("type"));
        EXPECT_EQ(bound.contains(c.name.toLower()), !slotType);
    }
    form->SetDataSource(rows(1, slotCount, QStringLiteral("2")));
    EXPECT_TRUE(form->missingFields().isEmpty()) << form->missingFields().join(u',').toStdString();
}

// One landscape A4 page a row, each saying its number (in `pageNumber`)
// and the count of pages (in `pageCount`), nothing cut.
inline void expectOneLandscapePageARow(const char* file, int slotCount, const PageRowsOf& rows, const QRectF& pageNumber,
                                       const QRectF& pageCount)
{
    const struct {
        int pages;
        int lastSlots;
    } cases[] = {{1, 1}, {1, slotCount}, {2, 1}, {2, slotCount}, {4, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " page rows, " << c.lastSlots << " lines on the last");
        auto form = openShippedLayout(file);
        form->SetDataSource(rows(c.pages, c.lastSlots, QStringLiteral("2")));
        ASSERT_EQ(form->pageCount(), c.pages);
        for (int p = 0; p < c.pages; ++p) {
            SCOPED_TRACE(p + 1);
            EXPECT_TRUE(form->page(p).landscape);
            EXPECT_EQ(form->pageSize(p), QSizeF(297, 210));
            EXPECT_EQ(textsWithin(*form, p, pageNumber), QStringList{QString::number(p + 1)});
            // The count of pages is filled in as the page is drawn.
            EXPECT_EQ(textsWithin(*form, p, pageCount), QStringList{QStringLiteral("{pages}")});
        }
        EXPECT_TRUE(form->warnings().filter(QStringLiteral("cut")).isEmpty())
            << form->warnings().join(u'\n').toStdString();
    }
}

// The page's income type ticks its own box of the five (the marks below
// `marksBelow`), and no other.
inline void expectTheTypeTicksItsBox(const char* file, const PageRowsOf& rows, const std::array<QRectF, 5>& boxes,
                                     double marksBelow)
{
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        auto form = openShippedLayout(file);
        form->SetDataSource(rows(1, 2, QString::number(type)));
        std::vector<QRectF> ticks;
        for (const reports::DrawItem& item : form->page(0).items) {
            if (item.kind == reports::DrawKind::Tick && item.rect.top() > marksBelow)
                ticks.push_back(item.rect);
        }
        ASSERT_EQ(ticks.size(), 1u);
        EXPECT_TRUE(boxes[type - 1].contains(ticks.front().center()));
    }
}

// A value and the box of the blank it stands in.
struct Boxed {
    QRectF box;
    QString value;
};

inline void expectEachInItsBox(reports::Report& form, int page, const std::vector<Boxed>& values)
{
    for (const Boxed& v : values) {
        SCOPED_TRACE(v.value.toStdString());
        EXPECT_TRUE(textsWithin(form, page, v.box).contains(v.value))
            << textsWithin(form, page, v.box).join(u'|').toStdString();
    }
}
