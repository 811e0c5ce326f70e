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
#include <map>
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

// The families of a payee's slot that every return with typed lines
// prints: its running number, type, name, card number or tax id, pay date,
// income and tax (each as baht and satang) and condition.
inline std::vector<PageColumn> lineSlotFamilies()
{
    return {{"gid", ado::adInteger},       {"type", ado::adVarChar, 100},   {"name", ado::adVarChar, 100},
            {"cardid", ado::adVarChar, 20}, {"vatid", ado::adVarChar, 20},   {"date", ado::adVarChar, 20},
            {"salary", ado::adCurrency},    {"salary#c", ado::adVarChar, 2}, {"employee", ado::adCurrency},
            {"employee#c", ado::adVarChar, 2}, {"case", ado::adVarChar, 1}};
}

// The page row's columns in their order: the page, `slotCount` slots of
// the families, the page's income and tax sums (each as baht and satang),
// the filing date and the signer.
inline std::vector<PageColumn> pageRowColumns(int slotCount, const std::vector<PageColumn>& families)
{
    std::vector<PageColumn> c = {{"id", ado::adInteger},
                                 {"vat_id", ado::adVarChar, 20},
                                 {"branch_id", ado::adVarChar, 5},
                                 {"Gtype", ado::adVarChar, 100}};
    for (const PageColumn& slot : slotColumns(slotCount, families))
        c.push_back(slot);
    c.insert(c.end(), {{"salarysum", ado::adCurrency},
                       {"salarysumc", ado::adVarChar, 2},
                       {"employeesum", ado::adCurrency},
                       {"employeesumc", ado::adVarChar, 2}});
    for (const PageColumn& signer : signerColumns(100))
        c.push_back(signer);
    return c;
}

// The payee every sample slot holds, who also signs.
inline const QString kSampleName = QStringLiteral("นางสาวประภาพรรณ ศรีสุวรรณวงศ์");

// `pages` page rows with `columns`, of income type `type`, `slotCount`
// lines a page and `lastSlots` on the last, as the return builds them:
// every line paid 9,999,999.50 with 999,999.05 withheld on `date` (empty
// for a form without a pay date), its condition 1 + slot % 3; odd slots
// carry a 13-digit card number, even ones a 10-digit tax id only; each
// page's sums 79,999,999.99 and 7,999,999.99.
// `more` fills a form's own columns of a slot (named by its digit).
inline std::shared_ptr<ado::Recordset> samplePageRows(
    const std::vector<PageColumn>& columns, int slotCount, int pages, int lastSlots, const QString& type,
    const QString& date, const std::function<void(const std::function<void(const QString&, const vb::Variant&)>&,
                                                  const QString& slot)>& more = {})
{
    auto rs = emptyPageRows(columns);
    auto set = [&rs](const QString& name, const vb::Variant& value) { rs->Fields(name).setValue(value); };
    const auto text = [](const char* t) { return vb::Variant(QString::fromUtf8(t)); };
    for (int page = 1; page <= pages; ++page) {
        rs->AddNew();
        set("id", vb::Variant(qint32(page)));
        set("vat_id", text("0105551234567"));
        set("branch_id", text("1"));
        set("Gtype", vb::Variant(type));
        for (int n = 1; n <= (page == pages ? lastSlots : slotCount); ++n) {
            const QString s = QString::number(n);
            set("gid" + s, vb::Variant(qint32(slotCount * (page - 1) + n)));
            set("type" + s, vb::Variant(type));
            set("name" + s, vb::Variant(kSampleName));
            set(n % 2 ? "cardid" + s : "vatid" + s, text(n % 2 ? "3101234567890" : "3101234567"));
            if (!date.isEmpty())
                set("date" + s, vb::Variant(date));
            set("salary" + s, baht(9999999));
            set("salary" + s + "c", text("50"));
            set("employee" + s, baht(999999));
            set("employee" + s + "c", text("05"));
            set("case" + s, vb::Variant(QString::number(1 + n % 3)));
            if (more)
                more(set, s);
        }
        set("salarysum", baht(79999999));
        set("salarysumc", text("99"));
        set("employeesum", baht(7999999));
        set("employeesumc", text("99"));
        set("pay_day", vb::Variant(qint32(5)));
        set("pay_month", text("พฤศจิกายน"));
        set("pay_year", vb::Variant(qint32(2567)));
        set("pay_name", vb::Variant(kSampleName));
        set("pay_position", text("ผู้อำนวยการฝ่ายบัญชีและการเงิน"));
        rs->Update();
    }
    return rs;
}

// Page rows as a return builds them: `pages` rows of income type `type`,
// the last holding `lastSlots` lines.
using PageRowsOf = std::function<std::shared_ptr<ado::Recordset>(int pages, int lastSlots, const QString& type)>;

// A slot's column that no object binds: its own income type, which
// repeats the page's `Gtype` that ticks the form's one box, and the
// families in `printedApart`, which the print fills texts from.
inline bool unboundSlotColumn(const QString& column, const QStringList& printedApart)
{
    QString family = column;
    while (!family.isEmpty() && family.back().isDigit())
        family.chop(1);
    return column.startsWith(QLatin1String("type")) || (family != column && printedApart.contains(family));
}

// Every column of the page rows is printed by some object, but the slots'
// own income type and the families `printedApart`; the layout reads no
// column the rows lack.
inline void expectBindsEveryColumnButTheSlotTypes(const char* file, const std::vector<PageColumn>& columns,
                                                  const PageRowsOf& rows, int slotCount,
                                                  const QStringList& printedApart = {})
{
    auto form = openShippedLayout(file);
    const QStringList bound = boundColumns(*form);
    for (const PageColumn& c : columns) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(bound.contains(c.name.toLower()), !unboundSlotColumn(c.name, printedApart));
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

// The page's income type, 1 to 5, ticks its own box of `boxes` (the marks
// below `marksBelow`) and no other; a type the form has no box for ticks
// none.
inline void expectTheTypeTicksOnlyItsBox(const char* file, const PageRowsOf& rows, const std::map<int, QRectF>& boxes,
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
        const auto box = boxes.find(type);
        if (box == boxes.end()) {
            EXPECT_TRUE(ticks.empty());
            continue;
        }
        ASSERT_EQ(ticks.size(), 1u);
        EXPECT_TRUE(box->second.contains(ticks.front().center()));
    }
}

// The page's income type ticks its own box of the five (the marks below
// `marksBelow`), and no other.
inline void expectTheTypeTicksItsBox(const char* file, const PageRowsOf& rows, const std::array<QRectF, 5>& boxes,
                                     double marksBelow)
{
    std::map<int, QRectF> byType;
    for (int type = 1; type <= 5; ++type)
        byType[type] = boxes[type - 1];
    expectTheTypeTicksOnlyItsBox(file, rows, byType, marksBelow);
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

// The same checks driven by an opener of the layout and a builder of its
// page rows (the PND1K attachment).
using OpenLayout = std::function<std::unique_ptr<reports::Report>()>;
// `pages` page rows of income type `type`, the last holding `lastSlots`
// lines.
using BuildPageRows = std::function<std::shared_ptr<ado::Recordset>(int pages, int lastSlots, const QString& type)>;

// Every column of the page rows is printed by some object, but the slots'
// own income type and the families `printedApart`; the layout reads no
// column the rows lack.
inline void expectBindsEveryColumnButTheSlotsType(const OpenLayout& open, const std::vector<PageColumn>& columns,
                                                  const BuildPageRows& rows, int slotCount,
                                                  const QStringList& printedApart = {})
{
    auto form = open();
    const QStringList bound = boundColumns(*form);
    for (const PageColumn& c : columns) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(bound.contains(c.name.toLower()), !unboundSlotColumn(c.name, printedApart));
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
