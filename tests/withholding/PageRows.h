#pragma once

// The page rows an attachment layout binds, built as the returns build
// them: a client-side recordset of named, typed columns.
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Variant.h"

#include "LaidOutPage.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

struct PageColumn {
    QString name;
    ado::DataTypeEnum type;
    int size = 0;
};

// The filing date and the signer, which close every page row.
inline std::vector<PageColumn> signerColumns(int positionSize)
{
    return {{"pay_day", ado::adInteger},
            {"pay_month", ado::adVarChar, 20},
            {"pay_year", ado::adInteger},
            {"pay_name", ado::adVarChar, 100},
            {"pay_position", ado::adVarChar, positionSize}};
}

// A page row's columns in their order: the page's number, the withholder's
// tax id and branch and the page's income type; `slotCount` groups of the
// slot's columns (a "#" in a name stands for the slot's number, which
// otherwise ends the name); the page's sums; the filing date and the
// signer.
inline std::vector<PageColumn> pageColumnsOf(int slotCount, const std::vector<PageColumn>& slot, int positionSize)
{
    std::vector<PageColumn> c = {{"id", ado::adInteger},
                                 {"vat_id", ado::adVarChar, 20},
                                 {"branch_id", ado::adVarChar, 4},
                                 {"Gtype", ado::adVarChar, 100}};
    for (int n = 1; n <= slotCount; ++n) {
        const QString s = QString::number(n);
        for (const PageColumn& column : slot) {
            QString name = column.name;
            c.push_back({name.contains(u'#') ? name.replace(u'#', s) : name + s, column.type, column.size});
        }
    }
    c.insert(c.end(), {{"salarysum", ado::adCurrency},
                       {"salarysumc", ado::adVarChar, 2},
                       {"employeesum", ado::adCurrency},
                       {"employeesumc", ado::adVarChar, 2}});
    for (const PageColumn& signer : signerColumns(positionSize))
        c.push_back(signer);
    return c;
}

// The fields of a page row beside its slots: the page's number, the
// withholder's tax id and branch, the income type, the sums in baht with
// 99 satang, the filing date (5 November 2567) and the signer.
inline void setPageFields(ado::Recordset& rs, int page, const QString& type, qint64 salarySum, qint64 employeeSum,
                          const QString& signer)
{
    const std::vector<std::pair<const char*, vb::Variant>> fields = {
        {"id", vb::Variant(qint32(page))},
        {"vat_id", vb::Variant(QStringLiteral("0105551234567"))},
        {"branch_id", vb::Variant(QStringLiteral("1"))},
        {"Gtype", vb::Variant(type)},
        {"salarysum", vb::Variant(vb::Currency::fromScaled(salarySum * vb::Currency::Scale))},
        {"salarysumc", vb::Variant(QStringLiteral("99"))},
        {"employeesum", vb::Variant(vb::Currency::fromScaled(employeeSum * vb::Currency::Scale))},
        {"employeesumc", vb::Variant(QStringLiteral("99"))},
        {"pay_day", vb::Variant(qint32(5))},
        {"pay_month", vb::Variant(QStringLiteral("พฤศจิกายน"))},
        {"pay_year", vb::Variant(qint32(2567))},
        {"pay_name", vb::Variant(signer)},
        {"pay_position", vb::Variant(QStringLiteral("ผู้อำนวยการฝ่ายบัญชีและการเงิน"))}};
    for (const auto& [name, value] : fields)
        rs.Fields(QString::fromLatin1(name)).setValue(value);
}

// The fields every slot of a page row carries, as the return fills them:
// the line's number, the page's income type, the payee's name, a 13-digit
// card number (odd slots) or a 10-digit tax id only (even ones), income
// and tax in baht with 50 and 05 satang, and the condition 1 + slot mod 3.
inline void setSlotFields(ado::Recordset& rs, int slot, int line, const QString& type, const QString& name,
                          qint64 salary, qint64 employee)
{
    const QString n = QString::number(slot);
    const bool card = slot % 2 != 0;
    const std::vector<std::pair<QString, vb::Variant>> fields = {
        {"gid" + n, vb::Variant(qint32(line))},
        {"type" + n, vb::Variant(type)},
        {"name" + n, vb::Variant(name)},
        {(card ? "cardid" : "vatid") + n, vb::Variant(card ? QStringLiteral("3101234567890") : QStringLiteral("3101234567"))},
        {"salary" + n, vb::Variant(vb::Currency::fromScaled(salary * vb::Currency::Scale))},
        {"salary" + n + "c", vb::Variant(QStringLiteral("50"))},
        {"employee" + n, vb::Variant(vb::Currency::fromScaled(employee * vb::Currency::Scale))},
        {"employee" + n + "c", vb::Variant(QStringLiteral("05"))},
        {"case" + n, vb::Variant(QString::number(1 + slot % 3))}};
    for (const auto& [field, value] : fields)
        rs.Fields(field).setValue(value);
}

// An open recordset with the columns and no row.
inline std::shared_ptr<ado::Recordset> emptyPageRows(const std::vector<PageColumn>& columns)
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    for (const PageColumn& c : columns)
        rs->Fields().Append(c.name, c.type, c.size);
    rs->Open();
    return rs;
}

// A whole number of baht as the rows keep it.
inline vb::Variant baht(qint64 whole)
{
    return vb::Variant(vb::Currency::fromScaled(whole * vb::Currency::Scale));
}

// Every column of the page rows is printed by some object, but the slots'
// own income type ("type" and the slot's number), which repeats the page's
// `Gtype`; bound to `rows`, the layout reads no column they lack.
inline void expectBindsEveryColumnButTheSlotsType(reports::Report& form, const std::vector<PageColumn>& columns,
                                                  const std::shared_ptr<ado::Recordset>& rows)
{
    const QStringList bound = boundColumns(form);
    for (const PageColumn& c : columns) {
        SCOPED_TRACE(c.name.toStdString());
        const bool slotType = c.name.startsWith(QLatin1String("type"));
        EXPECT_EQ(bound.contains(c.name.toLower()), !slotType);
    }
    form.SetDataSource(rows);
    EXPECT_TRUE(form.missingFields().isEmpty()) << form.missingFields().join(u',').toStdString();
}

// One landscape A4 page a row of `rows(pages, lines on the last)`, each
// with its number in `numberBox` and the count of pages, filled in as the
// page is drawn, in `countBox`; nothing is cut. Cases: one page with one
// line and full, two pages likewise, four with three on the last.
inline void expectOneLandscapePageARow(const std::function<std::unique_ptr<reports::Report>()>& open,
                                       const std::function<std::shared_ptr<ado::Recordset>(int, int)>& rows,
                                       int slotCount, const QRectF& numberBox, const QRectF& countBox)
{
    const int cases[][2] = {{1, 1}, {1, slotCount}, {2, 1}, {2, slotCount}, {4, 3}};
    for (const auto& [pages, lastSlots] : cases) {
        SCOPED_TRACE(testing::Message() << pages << " page rows, " << lastSlots << " lines on the last");
        auto form = open();
        form->SetDataSource(rows(pages, lastSlots));
        ASSERT_EQ(form->pageCount(), pages);
        for (int p = 0; p < pages; ++p) {
            SCOPED_TRACE(p + 1);
            EXPECT_TRUE(form->page(p).landscape);
            EXPECT_EQ(form->pageSize(p), QSizeF(297, 210));
            EXPECT_EQ(textsWithin(*form, p, numberBox), QStringList{QString::number(p + 1)});
            EXPECT_EQ(textsWithin(*form, p, countBox), QStringList{QStringLiteral("{pages}")});
        }
        EXPECT_TRUE(form->warnings().filter(QStringLiteral("cut")).isEmpty())
            << form->warnings().join(u'\n').toStdString();
    }
}

// The page's income type, 1 to 5, ticks its own box of `boxes` (by type)
// and no other, below the instructions' own mark at `fromTop`; a type the
// form has no box for ticks none.
inline void expectEachTypeTicksItsBox(const std::function<std::unique_ptr<reports::Report>()>& open,
                                      const std::function<std::shared_ptr<ado::Recordset>(const QString&)>& rows,
                                      const std::map<int, QRectF>& boxes, double fromTop)
{
    for (int type = 1; type <= 5; ++type) {
        SCOPED_TRACE(type);
        auto form = open();
        form->SetDataSource(rows(QString::number(type)));
        const std::vector<QRectF> ticks = ticksDrawn(*form, 0, fromTop);
        const auto box = boxes.find(type);
        if (box == boxes.end()) {
            EXPECT_TRUE(ticks.empty());
            continue;
        }
        ASSERT_EQ(ticks.size(), 1u);
        EXPECT_TRUE(box->second.contains(ticks.front().center()));
    }
}
