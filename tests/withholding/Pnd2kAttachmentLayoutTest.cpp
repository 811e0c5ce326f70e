// The PND2K attachment layout of the program folder: one landscape A4 page
// a row of the page recordset, binding its 78 columns by name; the page's
// income type (2 to 5) ticked in its box; five payees a page, each in its
// own row with card number or tax id, bank account, name, address, rate,
// income, tax and condition; the page's sums, signer and filing date in
// their boxes.
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"

#include "LaidOutPage.h"
#include "PageRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using reports::Report;

namespace {

constexpr int kSlots = 5;
// The payee rows: the rule above each (and under the last), 18.8 mm apart.
constexpr double kFirstRow = 59.0;
constexpr double kRowHeight = 18.8;
// From a row's top: its name's writing dots and its address's two.
constexpr double kNameDots = 5.7;
constexpr double kAddressDots[2] = {11.9, 17.6};

double rowTop(int slot)
{
    return kFirstRow + kRowHeight * (slot - 1);
}

std::unique_ptr<Report> openAttachment()
{
    return openShippedLayout("reportpnd2kdetail.rpt");
}

// The page row's columns: the page, five slots of thirteen, the sums, the
// filing date and the signer.
std::vector<PageColumn> pageColumns()
{
    return pageColumnsOf(kSlots,
                         {{"gid", ado::adInteger},
                          {"type", ado::adVarChar, 100},
                          {"name", ado::adVarChar, 100},
                          {"cardid", ado::adVarChar, 20},
                          {"vatid", ado::adVarChar, 20},
                          {"rate", ado::adVarChar, 20},
                          {"address", ado::adVarChar, 255},
                          {"salary", ado::adCurrency},
                          {"salary#c", ado::adVarChar, 2},
                          {"employee", ado::adCurrency},
                          {"employee#c", ado::adVarChar, 2},
                          {"case", ado::adVarChar, 1},
                          {"bankbook", ado::adVarChar, 20}},
                         100);
}

vb::Variant text(const QString& t)
{
    return vb::Variant(t);
}

const QString kName = QStringLiteral("นางสาวประภาพรรณ ศรีสุวรรณวงศ์");
// An address as long as a payee's is kept (200 characters).
const QString kAddress = QStringLiteral(
    "อาคารสาทรธานีทาวเวอร์ ชั้น 25 ห้อง 2501 เลขที่ 90/12-14 หมู่ที่ 12 ซอยสุขุมวิท 101/1 แยก 5 "
    "ถนนเจริญกรุง แขวงทุ่งวัดดอน เขตสาทร กรุงเทพมหานคร 10120 หมู่บ้านเสนานิเวศน์ โครงการ 2 ติดต่อคุณสมชาย");
const QString kBankBook = QStringLiteral("12345678901234567890");

// `pages` page rows as the return builds them, of income type `type`, the
// last holding `lastSlots` lines. Odd slots carry a 13-digit card number,
// even ones a 10-digit tax id only.
std::shared_ptr<ado::Recordset> pageRows(int pages, int lastSlots, const QString& type = QStringLiteral("2"))
{
    auto rs = emptyPageRows(pageColumns());
    auto set = [&rs](const QString& name, const vb::Variant& value) { rs->Fields(name).setValue(value); };
    for (int page = 1; page <= pages; ++page) {
        rs->AddNew();
        setPageFields(*rs, page, type, 4999999999, 499999999, kName);
        for (int n = 1; n <= (page == pages ? lastSlots : kSlots); ++n) {
            setSlotFields(*rs, n, kSlots * (page - 1) + n, type, kName, 999999999, 99999999);
            const QString s = QString::number(n);
            set("rate" + s, text(n % 2 ? "15.00" : "10.00"));
            set("address" + s, text(kAddress));
            set("bankbook" + s, text(kBankBook));
        }
        rs->Update();
    }
    return rs;
}

// Every column of the page rows is printed, but the slots' own income
// type; the layout reads no column the rows lack.
TEST(Pnd2kAttachmentLayout, BindsEveryColumnOfThePageRows)
{
    auto form = openAttachment();
    const std::vector<PageColumn> columns = pageColumns();
    ASSERT_EQ(columns.size(), 78u);
    expectBindsEveryColumnButTheSlotsType(*form, columns, pageRows(1, kSlots));
}

// One landscape A4 page a row, each saying its number and the count of
// pages; nothing a page holds is cut.
TEST(Pnd2kAttachmentLayout, OneLandscapePageARow)
{
    expectOneLandscapePageARow(openAttachment, [](int pages, int last) { return pageRows(pages, last); }, kSlots,
                               QRectF(251.2, 35.2, 9.8, 5.9), QRectF(273.0, 35.2, 12.5, 5.9));
}

// Each payee row is closed by a rule across the whole table, and carries
// the writing dots of its name and of its address's two lines.
TEST(Pnd2kAttachmentLayout, RowsAreRuledAcrossTheTable)
{
    auto form = openAttachment();
    form->SetDataSource(pageRows(1, kSlots));
    std::vector<FormLine> rules = {{8.8, 43.2, 292.0, 43.2},   {8.8, 198.6, 292.0, 198.6}, {8.8, 43.2, 8.8, 198.6},
                                   {292.0, 43.2, 292.0, 198.6}, {8.8, 162.4, 292.0, 162.4}};
    std::vector<FormLine> dots;
    for (int slot = 1; slot <= kSlots + 1; ++slot)
        rules.push_back({8.8, rowTop(slot), 292.0, rowTop(slot)});
    for (int slot = 1; slot <= kSlots; ++slot) {
        const double top = rowTop(slot);
        dots.push_back({94.3, top + kNameDots, 189.2, top + kNameDots});
        dots.push_back({97.6, top + kAddressDots[0], 189.2, top + kAddressDots[0]});
        dots.push_back({89.6, top + kAddressDots[1], 189.2, top + kAddressDots[1]});
    }
    expectOnBlank(*form, 0, rules, false);
    expectOnBlank(*form, 0, dots, true);
}

// The page's income type ticks its own box of the four the annual return
// carries (2 to 5), and no other; a type the return never prints (1)
// ticks none.
TEST(Pnd2kAttachmentLayout, ThePagesIncomeTypeTicksItsBox)
{
    expectEachTypeTicksItsBox(openAttachment, [](const QString& type) { return pageRows(1, 2, type); },
                              {{2, {34.4, 23.7, 4.25, 4.32}},
                               {3, {34.4, 35.4, 4.25, 4.32}},
                               {4, {134.9, 23.7, 4.25, 4.32}},
                               {5, {134.9, 29.6, 4.25, 4.32}}},
                              22);
}

// A 13-digit card number stands one digit a cell, grouped 1-4-5-2-1, in
// its own row; a 10-digit tax id in the first ten; the bank account one
// character a cell of its twenty under them; the withholder's tax id in
// the head's cells and the branch "1" in the last of its five.
TEST(Pnd2kAttachmentLayout, DigitsStandInTheFormsCells)
{
    auto form = openAttachment();
    form->SetDataSource(pageRows(1, kSlots));
    const auto payeeCells = cellsOf(23.5, 62.72, {1, 4, 5, 2, 1}, 2.06);
    const auto bankCells = cellsOf(23.5, 62.72, {20}, 0);
    for (int slot = 1; slot <= kSlots; ++slot) {
        SCOPED_TRACE(testing::Message() << "payee " << slot);
        const double top = rowTop(slot);
        expectOneCharACell(*form, 0, slot % 2 ? QStringLiteral("3101234567890") : QStringLiteral("3101234567"),
                           payeeCells, top + 1.6, 4.91);
        SCOPED_TRACE("bank account");
        expectOneCharACell(*form, 0, kBankBook, bankCells, top + 8.6, 4.91);
    }
    {
        SCOPED_TRACE("withholder");
        expectOneCharACell(*form, 0, QStringLiteral("0105551234567"), cellsOf(156.34, 62.72, {1, 4, 5, 2, 1}, 2.06),
                           6.79, 4.92);
    }
    SCOPED_TRACE("branch");
    expectOneCharACell(*form, 0, QStringLiteral("    1"), cellsOf(273.0, 18.96, {5}, 0), 16.4, 4.62);
}

// Each payee stands in its own row: its running number in the first
// column, its name on the name's dots, its address over the address's two
// lines, the rate, income and tax (baht and satang in their cells) and the
// condition in their columns. Slots after the page's last line print
// nothing but the form's own words.
TEST(Pnd2kAttachmentLayout, EachPayeeStandsInItsOwnRow)
{
    auto form = openAttachment();
    form->SetDataSource(pageRows(2, 3));
    const int page = 1;
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        const double top = rowTop(slot);
        const double line = top + kNameDots;
        expectEachValueInItsBox(*form, page, {
            {{8.8, top, 12.7, kRowHeight}, QString::number(kSlots + slot)},
            {{94.3, line - 5.8, 94.9, 6.1}, kName},
            {{190.0, line - 5.8, 14.6, 6.1}, slot % 2 ? QStringLiteral("15.00") : QStringLiteral("10.00")},
            {{204.6, line - 5.8, 39.4, 6.1}, QStringLiteral("999,999,999")},
            {{244.0, line - 5.8, 6.5, 6.1}, QStringLiteral("50")},
            {{250.5, line - 5.8, 27.8, 6.1}, QStringLiteral("99,999,999")},
            {{278.3, line - 5.8, 6.4, 6.1}, QStringLiteral("05")},
            {{284.7, line - 5.8, 7.3, 6.1}, QString::number(1 + slot % 3)},
        });
        // The address wraps over its two lines and stays in them, whole.
        const QStringList address = textsWithin(*form, page, QRectF(97.6, top + 6.0, 91.6, kRowHeight - 6.0));
        const auto squeezed = [](QString t) { return t.remove(u' ').remove(u'\n'); };
        EXPECT_TRUE(squeezed(address.join(QString())) == squeezed(kAddress)) << address.join(u'|').toStdString();
    }
    QStringList rest = textsWithin(*form, page, QRectF(8.9, rowTop(4) + 0.2, 283, rowTop(6) - rowTop(4) - 0.4));
    for (const char* word : {"ชื่อ", "ที่อยู่"})
        rest.removeAll(QString::fromUtf8(word));
    EXPECT_TRUE(rest.isEmpty()) << rest.join(u'|').toStdString();
}

// The page's sums in the sum row's cells, the signer and the filing date
// on their dots.
TEST(Pnd2kAttachmentLayout, SumsAndSignerStandInTheirBoxes)
{
    auto form = openAttachment();
    form->SetDataSource(pageRows(1, kSlots));
    expectEachValueInItsBox(*form, 0, {
        {{204.6, 153.0, 39.4, 9.4}, QStringLiteral("4,999,999,999")},
        {{244.0, 153.0, 6.5, 9.4}, QStringLiteral("99")},
        {{250.5, 153.0, 27.8, 9.4}, QStringLiteral("499,999,999")},
        {{278.3, 153.0, 6.4, 9.4}, QStringLiteral("99")},
        {{214.1, 175.6, 48.2, 5.9}, kName},
        {{216.8, 181.5, 63.2, 5.9}, QStringLiteral("ผู้อำนวยการฝ่ายบัญชีและการเงิน")},
        {{216.2, 187.5, 7.4, 5.9}, QStringLiteral("5")},
        {{229.9, 187.5, 20.1, 5.9}, QStringLiteral("พฤศจิกายน")},
        {{257.5, 187.5, 11.8, 5.9}, QStringLiteral("2567")},
    });
}

}  // namespace
