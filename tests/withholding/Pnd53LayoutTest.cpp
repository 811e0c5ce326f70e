// The PND53 form layout of the program folder, cover and attachment pages
// in one file: the cover offers every object the return fills and its
// check marks start hidden; the pages bind every column of the 216-column
// page rows, one landscape page a row after the portrait cover; the form's
// rules and writing lines stand where the blanks have them; values stand
// in their own cells and boxes.
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/reports/TextMetrics.h"
#include "platform/vb/Variant.h"

#include "LaidOutPage.h"
#include "PageRows.h"
#include "ReturnCoverNames.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using reports::DrawKind;
using reports::Report;

namespace {

constexpr int kPnd53Slots = 7;
// The seven payee rows split the form's body, 38.53 to 149.83 mm.
constexpr double kBodyTop = 38.53;
constexpr double kRow = (149.83 - 38.53) / kPnd53Slots;

std::unique_ptr<Report> openPnd53Form()
{
    return Report::open(
        QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir/Report/reportpnd53.rpt")));
}

// The cover's pictures the print step shows by name.
QStringList pnd53ShownPictures()
{
    QStringList names = {"PicMT3", "PicMT65", "PicMT69", "PicNormal", "PicAddi"};
    for (int m = 1; m <= 12; ++m)
        names << QStringLiteral("PicM%1").arg(m);
    return names;
}

// The page rows' columns in their order: page columns, seven slots of five
// entry columns and three lines of eight, then the sums, date and signer.
std::vector<PageColumn> pnd53PageColumns()
{
    std::vector<PageColumn> c = {{"id", ado::adInteger},
                                 {"vat_id", ado::adVarChar, 20},
                                 {"branch_id", ado::adVarChar, 4},
                                 {"gid", ado::adInteger}};
    for (int j = 1; j <= kPnd53Slots; ++j) {
        const QString s = QString::number(j);
        c.push_back({"gid" + s, ado::adInteger});
        c.push_back({"pthname" + s, ado::adVarChar, 300});
        c.push_back({"pthvatid" + s, ado::adVarChar, 10});
        c.push_back({"pthcardid" + s, ado::adVarChar, 20});
        c.push_back({"pthaddr" + s, ado::adVarChar, 300});
        for (int m = 1; m <= 3; ++m) {
            const QString jm = s + QString::number(m);
            c.push_back({"typedate" + jm, ado::adVarChar, 20});
            c.push_back({"typedetail" + jm, ado::adVarChar, jm == QLatin1String("63") || jm == QLatin1String("73") ? 60 : 50});
            c.push_back({"typerate" + jm, ado::adCurrency});
            c.push_back({"typeamount" + jm, ado::adCurrency});
            c.push_back({"typeamount" + jm + "c", ado::adVarChar, 2});
            c.push_back({"typepase" + jm, ado::adCurrency});
            c.push_back({"typepase" + jm + "c", ado::adVarChar, 2});
            c.push_back({"typecase" + jm, ado::adVarChar, 10});
        }
    }
    c.insert(c.end(), {{"typeamountsum", ado::adCurrency},
                       {"typeamountsumc", ado::adVarChar, 2},
                       {"typepasesum", ado::adCurrency},
                       {"typepasesumc", ado::adVarChar, 2}});
    for (const PageColumn& signer : signerColumns(50))
        c.push_back(signer);
    return c;
}

const QString kPnd53PayeeName = QStringLiteral("บริษัท ไทยพัฒนาอุตสาหกรรมเครื่องจักรกล จำกัด");
const QString kPnd53Address =
    QStringLiteral("อาคารสาทรธานี ชั้น 25 เลขที่ 90 ถนนสาทรเหนือ แขวงสีลม เขตบางรัก กรุงเทพมหานคร 10500");

// `pages` page rows as the return builds them, the last holding
// `lastSlots` payees; every payee has `lines` income lines. Odd slots
// carry a 13-digit identity number, even ones a 10-digit tax id.
std::shared_ptr<ado::Recordset> pnd53PageRows(int pages, int lastSlots, int lines = 3)
{
    auto rs = emptyPageRows(pnd53PageColumns());
    auto set = [&rs](const QString& name, const vb::Variant& value) { rs->Fields(name).setValue(value); };
    auto text = [](const QString& t) { return vb::Variant(t); };
    for (int page = 1; page <= pages; ++page) {
        rs->AddNew();
        set("id", vb::Variant(qint32(page)));
        set("vat_id", text("0105551234567"));
        set("branch_id", text("1"));
        for (int j = 1; j <= (page == pages ? lastSlots : kPnd53Slots); ++j) {
            const QString s = QString::number(j);
            set("gid" + s, vb::Variant(qint32(kPnd53Slots * (page - 1) + j)));
            set("pthname" + s, text(kPnd53PayeeName));
            set(j % 2 ? "pthcardid" + s : "pthvatid" + s, text(j % 2 ? "0105536012345" : "3101234567"));
            set("pthaddr" + s, text(kPnd53Address));
            for (int m = 1; m <= lines; ++m) {
                const QString jm = s + QString::number(m);
                set("typedate" + jm, text("05/03/66"));
                set("typedetail" + jm, text("ค่าจ้างทำของและค่าบริการ"));
                set("typerate" + jm, baht(3));
                set("typeamount" + jm, baht(9999999));
                set("typeamount" + jm + "c", text("99"));
                set("typepase" + jm, baht(299999));
                set("typepase" + jm + "c", text("99"));
                set("typecase" + jm, text("1"));
            }
        }
        set("typeamountsum", baht(99999999));
        set("typeamountsumc", text("99"));
        set("typepasesum", baht(9999999));
        set("typepasesumc", text("99"));
        set("pay_day", vb::Variant(qint32(5)));
        set("pay_month", text("มีนาคม"));
        set("pay_year", vb::Variant(qint32(2566)));
        set("pay_name", text("นางสาวประภาพรรณ ศรีสุวรรณวงศ์"));
        set("pay_position", text("กรรมการผู้จัดการ"));
        rs->Update();
    }
    return rs;
}

// The cover blank's ruled lines and writing dots (pnd53-cover.pdf).
const FormLine kPnd53CoverRules[] = {
    {12.68, 87.17, 118.03, 87.17},    {12.68, 108.2, 117.97, 108.2},    {118.03, 33.05, 118.03, 78.31},
    {118.08, 64.59, 199.76, 64.59},   {118.04, 78.24, 199.59, 78.24},   {118.04, 78.24, 118.04, 108.16},
    {118.04, 108.16, 199.59, 108.16}, {12.68, 199.37, 199.76, 199.37},  {12.68, 242.85, 199.76, 242.85},
    {56.74, 32.55, 60.68, 32.55},     {62.65, 32.55, 78.61, 32.55},     {80.55, 37.19, 100.52, 37.19},
    {102.58, 37.19, 110.54, 37.19},   {112.51, 32.51, 116.49, 32.51},   {97.37, 44.04, 116.88, 44.04},
    {97.37, 48.42, 116.88, 48.42},   {32.06, 77.52, 52.03, 77.52},     {32.06, 82.18, 52.03, 82.18},
    {142.6, 168.43, 178.2, 168.43}, {142.6, 174.04, 178.2, 174.04}, {142.6, 175.48, 178.2, 175.48},
    {142.6, 181.09, 178.2, 181.09}, {142.6, 182.48, 178.2, 182.48}, {142.6, 188.18, 178.2, 188.18},
    {142.6, 189.57, 178.2, 189.57}, {142.6, 195.18, 178.2, 195.18}, {172.1, 168.43, 172.1, 174.04},
    {172.1, 175.48, 172.1, 181.09},   {172.1, 182.48, 172.1, 188.18}, {172.1, 189.57, 172.1, 195.18},
    {190.01, 68.69, 197.19, 68.69},   {190.01, 73.77, 197.19, 73.77},
};
const FormLine kPnd53CoverDots[] = {
    {13.7, 53.39, 117.1, 53.39},    {30.9, 59.06, 53.5, 59.06},     {66.7, 59.06, 72.6, 59.06},
    {79.7, 59.06, 83.9, 59.06},     {93.1, 59.06, 116.9, 59.06},    {20.8, 64.73, 48.7, 64.73},
    {55.1, 64.73, 59.8, 64.73},     {73.3, 64.73, 97, 64.73},    {102.3, 64.73, 117.2, 64.73},
    {19.4, 70.32, 60.3, 70.32},     {74.9, 70.32, 117, 70.32},    {27.3, 75.99, 66.5, 75.99},
    {74.9, 75.99, 117, 75.99},    {53.3, 81.62, 117.1, 81.62},    {190.6, 73, 196.3, 73},
    {108.5, 91.57, 117.1, 91.57},   {176.4, 117.14, 192.7, 117.14}, {176.4, 122.05, 192.1, 122.05},
    {176.4, 136.19, 192.7, 136.19}, {176.4, 141.1, 192.1, 141.1},   {156.8, 146.01, 196.8, 146.01},
    {168.7, 151.01, 196.2, 151.01}, {82.9, 222.81, 136, 222.81},  {82.5, 228.82, 135.7, 228.82},
    {86.7, 234.74, 136.5, 234.74},  {86.1, 240.76, 91.7, 240.76},   {98.7, 240.76, 120.7, 240.76},
    {127.4, 240.76, 138.2, 240.76},
};
// The attachment blank's (pnd53-attachment.pdf), but for the rules that
// part its six payee rows: the page holds seven.
const FormLine kPnd53AttachmentRules[] = {
    {8.33, 17.75, 290.63, 17.75},     {8.33, 200.78, 290.63, 200.78},   {8.33, 17.75, 8.33, 200.78},
    {290.63, 17.75, 290.63, 200.78},  {8.15, 38.53, 290.81, 38.53},     {8.15, 149.83, 290.81, 149.83},
    {8.15, 155.72, 282.9, 155.72},    {8.15, 156.64, 282.9, 156.64},    {142.19, 26.84, 249.36, 26.84},
    {19.94, 23.9, 119.85, 23.9},      {19.85, 17.81, 19.85, 149.82},    {119.88, 17.73, 119.88, 149.82},
    {142.24, 17.81, 142.24, 149.82},  {164.43, 26.77, 164.43, 149.82},  {205.21, 26.97, 205.21, 149.82},
    {213.22, 26.97, 213.22, 156.61},  {242.02, 38.7, 242.02, 156.81},   {249.13, 17.81, 249.13, 156.81},
    {276.35, 38.58, 276.35, 156.81},  {282.92, 17.81, 282.92, 156.81},  {172.08, 156.81, 172.08, 200.56},
    {133.16, 5.28, 137.05, 5.28},     {138.63, 10.2, 155.37, 10.2},     {157.8, 5.28, 178.42, 5.28},
    {180.52, 10.2, 188.65, 10.2},     {191.85, 5.28, 195.59, 5.28},     {208.47, 5.0, 229.27, 5.0},
    {208.47, 9.87, 229.27, 9.87},     {212.44, 5.0, 212.44, 9.87},      {224.93, 5.0, 224.93, 9.87},
};
const FormLine kPnd53AttachmentDots[] = {
    {248.6, 15.16, 257.7, 15.16},   {270.2, 15.16, 283.7, 15.16},   {213.7, 155.36, 282.2, 155.36},
    {215.2, 178.77, 266.7, 178.77}, {216.8, 184.95, 267.1, 184.95}, {219.1, 191.13, 277.0, 191.13},
    {218.6, 197.38, 226.8, 197.38}, {234.1, 197.38, 258.0, 197.38}, {265.4, 197.38, 278.0, 197.38},
};

TEST(Pnd53Layout, OffersEveryObjectThePrintSetsAndHidesItsMarks)
{
    auto form = openPnd53Form();
    for (const QString& name : returnCoverTexts()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NO_THROW(form->SetText(name, vb::Variant(QStringLiteral("1"))));
        EXPECT_EQ(form->text(name), QStringLiteral("1"));
    }
    for (const QString& name : pnd53ShownPictures()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(form->isSuppressed(name)) << "a check mark must start hidden";
        EXPECT_NO_THROW(form->setSuppress(name, false));
        EXPECT_FALSE(form->isSuppressed(name));
    }
    // The PND3 cover's section marks have no place on this form.
    for (const char* name : {"PicMT48", "PicMT50"})
        EXPECT_FALSE(form->layout().find(QString::fromLatin1(name)).has_value()) << name;
}

// Every column of the page rows is printed by some object, but `gid`,
// which the rows never fill; the layout reads no column they lack.
TEST(Pnd53Layout, BindsEveryColumnOfThePageRows)
{
    auto form = openPnd53Form();
    const std::vector<PageColumn> columns = pnd53PageColumns();
    ASSERT_EQ(columns.size(), 216u);
    QStringList bound;
    for (const reports::Section& section : form->layout().sections) {
        for (const reports::ReportObject& obj : section.objects) {
            if (!obj.source.isEmpty())
                bound << obj.source.toLower();
        }
        if (!section.groupField.isEmpty())
            bound << section.groupField.toLower();
    }
    for (const PageColumn& c : columns) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(bound.contains(c.name.toLower()), c.name != QLatin1String("gid"));
    }
    form->SetDataSource(pnd53PageRows(1, kPnd53Slots));
    EXPECT_TRUE(form->missingFields().isEmpty()) << form->missingFields().join(u',').toStdString();
}

// The cover prints portrait, then one landscape page a row; with no row
// the cover prints alone. Each page says its number and the count of the
// attachment pages, the cover left out.
TEST(Pnd53Layout, PortraitCoverThenALandscapePageARow)
{
    const struct {
        int pages;
        int lastSlots;
    } cases[] = {{0, 0}, {1, 1}, {1, 7}, {2, 1}, {2, 7}, {3, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " page rows, " << c.lastSlots << " payees on the last");
        auto form = openPnd53Form();
        form->SetDataSource(pnd53PageRows(c.pages, c.lastSlots));
        ASSERT_EQ(form->pageCount(), c.pages + 1);
        EXPECT_FALSE(form->page(0).landscape);
        EXPECT_EQ(form->pageSize(0), QSizeF(210, 297));
        const QStringList cover = textsWithin(*form, 0, QRectF(0, 0, 210, 297));
        EXPECT_TRUE(cover.contains(QStringLiteral("สรุปรายการภาษีที่นำส่ง")));
        EXPECT_FALSE(cover.contains(QStringLiteral("หมายเหตุ")));
        for (int p = 1; p <= c.pages; ++p) {
            SCOPED_TRACE(p);
            EXPECT_TRUE(form->page(p).landscape);
            EXPECT_EQ(form->pageSize(p), QSizeF(297, 210));
            EXPECT_EQ(textsWithin(*form, p, QRectF(248.1, 10, 9.6, 5.2)), QStringList{QString::number(p)});
            EXPECT_EQ(textsWithin(*form, p, QRectF(270.2, 10, 13.5, 5.2)), QStringList{QString::number(c.pages)});
        }
        // Nothing is cut but the addresses: this one needs 94 mm at 7
        // points, a payee's row has one line of 92 mm for it and no room
        // for a second.
        QStringList cuts = form->warnings().filter(QStringLiteral("cut"));
        cuts.removeIf([](const QString& w) { return w.startsWith(QStringLiteral("The text of \"pthaddr")); });
        EXPECT_TRUE(cuts.isEmpty()) << cuts.join(u'\n').toStdString();
    }
}

// The blanks' ruled lines and writing dots are drawn where the forms have
// them, within 0.3 mm; the payee rows part the body in seven.
TEST(Pnd53Layout, RulesAndDotsLieOnTheBlanks)
{
    auto form = openPnd53Form();
    form->SetDataSource(pnd53PageRows(1, kPnd53Slots));
    const struct {
        const char* what;
        int page;
        const FormLine* lines;
        size_t count;
        bool dotted;
    } sets[] = {
        {"cover rule", 0, kPnd53CoverRules, std::size(kPnd53CoverRules), false},
        {"cover dots", 0, kPnd53CoverDots, std::size(kPnd53CoverDots), true},
        {"attachment rule", 1, kPnd53AttachmentRules, std::size(kPnd53AttachmentRules), false},
        {"attachment dots", 1, kPnd53AttachmentDots, std::size(kPnd53AttachmentDots), true},
    };
    for (const auto& set : sets) {
        for (size_t i = 0; i < set.count; ++i) {
            const FormLine& f = set.lines[i];
            SCOPED_TRACE(testing::Message() << set.what << " " << f.x1 << "," << f.y1 << " to " << f.x2 << "," << f.y2);
            EXPECT_GE(covered(*form, set.page, f, set.dotted), 0.9);
        }
    }
    for (int k = 1; k < kPnd53Slots; ++k) {
        SCOPED_TRACE(testing::Message() << "the rule under payee " << k);
        const double y = kBodyTop + k * kRow;
        EXPECT_GE(covered(*form, 1, {8.15, y, 290.81, y}, false, 0.05), 0.99);
    }
}

// A 13-digit id stands one digit a cell in the form's uneven cells; a
// 10-digit one in the first ten of them; the withholder's branch "1" in
// the last of its five cells, as stored.
TEST(Pnd53Layout, DigitsStandInTheFormsCells)
{
    auto form = openPnd53Form();
    form->SetDataSource(pnd53PageRows(1, 2));
    // The payee's cells, left and right edges, as the blank draws them.
    const double payeeCells[13][2] = {{21.77, 25.66}, {27.51, 31.58}, {31.58, 35.65}, {37.5, 41.39},
                                      {43.35, 47.56}, {47.56, 51.73}, {51.73, 55.96}, {58.39, 62.46},
                                      {62.46, 66.62}, {66.62, 70.74}, {70.74, 74.98}, {74.98, 79.01},
                                      {81.51, 85.25}};
    const struct {
        int slot;
        QString digits;
    } payees[] = {{1, QStringLiteral("0105536012345")}, {2, QStringLiteral("3101234567")}};
    for (const auto& p : payees) {
        const double top = kBodyTop + (p.slot - 1) * kRow;
        for (int cell = 0; cell < 13; ++cell) {
            SCOPED_TRACE(testing::Message() << "payee " << p.slot << ", cell " << cell + 1);
            const QRectF area(payeeCells[cell][0], top, payeeCells[cell][1] - payeeCells[cell][0], 5.3);
            EXPECT_EQ(textsWithin(*form, 1, area).join(QString()), p.digits.mid(cell, 1));
        }
    }
    const double withholderCells[13][2] = {{133.16, 137.05}, {138.63, 142.7},   {142.7, 146.97},   {146.97, 151.14},
                                           {151.14, 155.37}, {157.8, 162.05},   {162.05, 166.29},  {166.29, 170.26},
                                           {170.26, 174.21}, {174.21, 178.42},  {180.52, 184.55},  {184.55, 188.65},
                                           {191.85, 195.59}};
    const QString vatId = QStringLiteral("0105551234567");
    for (int cell = 0; cell < 13; ++cell) {
        SCOPED_TRACE(testing::Message() << "withholder, cell " << cell + 1);
        const QRectF area(withholderCells[cell][0], 5.28, withholderCells[cell][1] - withholderCells[cell][0], 4.92);
        EXPECT_EQ(textsWithin(*form, 1, area).join(QString()), vatId.mid(cell, 1));
    }
    const double branchCells[5] = {208.47, 212.44, 216.47, 220.52, 224.93};
    for (int cell = 0; cell < 5; ++cell) {
        SCOPED_TRACE(testing::Message() << "branch, cell " << cell + 1);
        const double right = cell < 4 ? branchCells[cell + 1] : 229.27;
        const QRectF area(branchCells[cell], 5.0, right - branchCells[cell], 4.87);
        EXPECT_EQ(textsWithin(*form, 1, area).join(QString()), cell == 4 ? QStringLiteral("1") : QString());
    }
}

// Each payee's name and address stand in its own row: the name under the
// id cells and above its dots, the address on one line between the
// name's dots and its own, above the row's rule. A slot left empty prints
// nothing but the form's own words, and the lines a payee lacks stay
// blank.
TEST(Pnd53Layout, EachPayeeStandsInItsOwnRow)
{
    auto form = openPnd53Form();
    form->SetDataSource(pnd53PageRows(1, 3, 1));
    for (int slot = 0; slot < 3; ++slot) {
        SCOPED_TRACE(slot + 1);
        const double top = kBodyTop + slot * kRow;
        EXPECT_EQ(textsWithin(*form, 1, QRectF(8.33, top, 11.52, kRow)), QStringList{QString::number(slot + 1)});
        const reports::DrawItem* name = nullptr;
        const reports::DrawItem* address = nullptr;
        for (const reports::DrawItem& item : form->page(1).items) {
            if (item.kind != DrawKind::Text || item.rect.top() < top || item.rect.bottom() > top + kRow + 0.01)
                continue;
            if (item.text == kPnd53PayeeName)
                name = &item;
            if (item.text == kPnd53Address)
                address = &item;
        }
        ASSERT_NE(name, nullptr);
        ASSERT_NE(address, nullptr);
        EXPECT_GE(name->rect.left(), 25.0);
        EXPECT_LE(name->rect.right(), 119.88);
        EXPECT_GE(name->rect.top(), top + 5.3) << "below the id cells";
        EXPECT_LT(name->rect.bottom(), top + 9.97) << "above the name's dots";
        EXPECT_GE(address->rect.top(), name->rect.bottom()) << "below the name";
        EXPECT_LT(address->rect.bottom(), top + 15.3) << "above its own dots";
        EXPECT_FALSE(address->flags & Qt::TextWordWrap);
        EXPECT_LT(address->rect.height(), 2 * reports::TextMetrics::lineHeight(address->font)) << "one line";
        EXPECT_GE(address->rect.left(), 27.0);
        EXPECT_LE(address->rect.right(), 119.88);
        // One income line: its amount on the first line, nothing on the other two.
        EXPECT_EQ(textsWithin(*form, 1, QRectF(213.22, top, 28.8, kRow)), QStringList{QStringLiteral("9,999,999")});
    }
    QStringList rest = textsWithin(*form, 1, QRectF(8.33, kBodyTop + 3 * kRow + 0.2, 282.3, 4 * kRow - 0.4));
    rest.removeAll(QStringLiteral("ชื่อ"));
    rest.removeAll(QStringLiteral("ที่อยู่"));
    EXPECT_TRUE(rest.isEmpty()) << rest.join(u'|').toStdString();
}

}  // namespace
