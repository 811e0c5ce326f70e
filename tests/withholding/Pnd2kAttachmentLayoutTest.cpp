// The PND2K attachment layout of the program folder, drawn in the style of
// the PND2 attachment: one landscape A4 page a row of the page recordset,
// binding its 78 columns by name; the page's income type (2 to 5) ticked
// in its box; five payees a page, each in its own row with card number or
// tax id, bank account, name and surname, address (off every dotted line),
// rate, income, tax and condition;
// the page's sums, signer and filing date in their boxes.
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"

#include "AttachmentLayoutChecks.h"
#include "DrawnInk.h"
#include "LaidOutPage.h"
#include "PageRows.h"
#include "withholding/pnd2data/Pnd2Cover.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

constexpr const char* kPnd2kAttachmentFile = "reportpnd2kdetail.rpt";
constexpr int kPnd2kSlots = 5;
// The payee rows: the rule above each (and under the last), evenly apart
// between the head's rule and the sum row's.
constexpr double kFirstRow = 58.72;
constexpr double kRowHeight = 18.888;
// From a row's top: its name's and its surname's writing dots.
constexpr double kPnd2kNameDots = 5.7;

double rowTop(int slot)
{
    return kFirstRow + kRowHeight * (slot - 1);
}

// The page row's columns: the page, five slots of thirteen (no pay date;
// the rate, the payee's address and bank account), the sums, the filing
// date and the signer.
std::vector<PageColumn> pnd2kPageColumns()
{
    std::vector<PageColumn> families;
    for (const PageColumn& c : lineSlotFamilies()) {
        if (c.name == QLatin1String("date"))
            continue;
        families.push_back(c);
        if (c.name == QLatin1String("vatid"))
            families.insert(families.end(), {{"rate", ado::adVarChar, 20}, {"address", ado::adVarChar, 255}});
    }
    families.push_back({"bankbook", ado::adVarChar, 20});
    return pageRowColumns(kPnd2kSlots, families);
}

// An address as long as a payee's is kept (200 characters).
const QString kPnd2kAddress = QStringLiteral(
    "อาคารสาทรธานีทาวเวอร์ ชั้น 25 ห้อง 2501 เลขที่ 90/12-14 หมู่ที่ 12 ซอยสุขุมวิท 101/1 แยก 5 "
    "ถนนเจริญกรุง แขวงทุ่งวัดดอน เขตสาทร กรุงเทพมหานคร 10120 หมู่บ้านเสนานิเวศน์ โครงการ 2 ติดต่อคุณสมชาย");
const QString kBankBook = QStringLiteral("12345678901234567890");

// Each line's rate (15.00 on odd slots, 10.00 on even ones), address and
// bank account.
void rateAddressAndBank(const std::function<void(const QString&, const vb::Variant&)>& set, const QString& slot)
{
    set("rate" + slot, vb::Variant(slot.toInt() % 2 ? QStringLiteral("15.00") : QStringLiteral("10.00")));
    set("address" + slot, vb::Variant(kPnd2kAddress));
    set("bankbook" + slot, vb::Variant(kBankBook));
}

// `pages` page rows as the return builds them, of income type `type`, the
// last holding `lastSlots` lines.
std::shared_ptr<ado::Recordset> pnd2kPageRows(int pages, int lastSlots, const QString& type)
{
    return samplePageRows(pnd2kPageColumns(), kPnd2kSlots, pages, lastSlots, type, QString(), rateAddressAndBank);
}

TEST(Pnd2kAttachmentLayout, BindsEveryColumnOfThePageRows)
{
    ASSERT_EQ(pnd2kPageColumns().size(), 78u);
    // The pages' hook splits each payee's name into name and surname.
    expectBindsEveryColumnButTheSlotTypes(kPnd2kAttachmentFile, pnd2kPageColumns(), pnd2kPageRows, kPnd2kSlots,
                                          {QStringLiteral("name")});
}

TEST(Pnd2kAttachmentLayout, OneLandscapePageARow)
{
    expectOneLandscapePageARow(kPnd2kAttachmentFile, kPnd2kSlots, pnd2kPageRows, QRectF(251.1, 36, 9.2, 5.6),
                               QRectF(272.7, 36, 13.4, 5.6));
}

// The PND2 attachment's frame (pnd2-attachment.pdf), which this page
// shares: its outline, head, columns, sum row and foot; each payee row is
// closed by a rule across the whole table and carries the writing dots of
// its name and of its surname.
TEST(Pnd2kAttachmentLayout, RulesAndDotsLieOnTheFamilysFrame)
{
    auto form = openShippedLayout(kPnd2kAttachmentFile);
    form->SetDataSource(pnd2kPageRows(1, kPnd2kSlots, QStringLiteral("2")));
    std::vector<FormLine> rules = {
        {8.81, 43.39, 292.06, 43.39},     {8.81, 43.39, 8.81, 198.29},     {292.06, 43.39, 292.06, 198.29},
        {8.81, 198.29, 292.06, 198.29},   {21.42, 50.93, 88.56, 50.93},    {8.81, 162.35, 284.82, 162.35},
        {21.42, 43.39, 21.42, 153.16},    {88.56, 43.39, 88.56, 153.16},   {243.88, 58.72, 243.88, 162.35},
        {250.27, 43.39, 250.27, 162.35},  {278.26, 58.72, 278.26, 162.35}, {284.82, 43.39, 284.82, 162.35},
        {173.57, 162.35, 173.57, 198.29}, {156.34, 6.73, 160.49, 6.73},    {214.93, 6.73, 219.16, 6.73},
        {272.92, 16.21, 291.93, 16.21},   {272.92, 20.87, 291.93, 20.87},  {8.81, 18.5, 8.81, 39.8},
        {238.89, 18.5, 238.89, 39.8},
    };
    std::vector<FormLine> dots = {{251.1, 41.45, 260.3, 41.45}, {272.7, 41.45, 286.1, 41.45}};
    for (int slot = 1; slot <= kPnd2kSlots + 1; ++slot)
        rules.push_back({8.9, rowTop(slot), 291.9, rowTop(slot)});
    for (int slot = 1; slot <= kPnd2kSlots; ++slot) {
        const double top = rowTop(slot);
        dots.push_back({94.3, top + kPnd2kNameDots, 135.0, top + kPnd2kNameDots});
        dots.push_back({145.7, top + kPnd2kNameDots, 189.2, top + kPnd2kNameDots});
    }
    expectOnBlank(*form, 0, rules, false);
    expectOnBlank(*form, 0, dots, true);
}

// The page's income type ticks its own box of the four the annual return
// carries (2 to 5), and no other; a type the return never prints (1)
// ticks none.
TEST(Pnd2kAttachmentLayout, ThePagesIncomeTypeTicksItsBox)
{
    expectTheTypeTicksOnlyItsBox(kPnd2kAttachmentFile, pnd2kPageRows,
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
    auto form = openShippedLayout(kPnd2kAttachmentFile);
    form->SetDataSource(pnd2kPageRows(1, kPnd2kSlots, QStringLiteral("2")));
    const auto payeeCells = cellsOf(23.33, 62.82, {1, 4, 5, 2, 1}, 2.03);
    const auto bankCells = cellsOf(23.33, 63.16, {20}, 0);
    for (int slot = 1; slot <= kPnd2kSlots; ++slot) {
        SCOPED_TRACE(testing::Message() << "payee " << slot);
        const double top = rowTop(slot);
        expectCells(*form, 0, {payeeCells, top + 1.6, 4.91},
                    slot % 2 ? QStringLiteral("3101234567890") : QStringLiteral("3101234567"));
        expectCells(*form, 0, {bankCells, top + 8.6, 4.91}, kBankBook);
    }
    expectCells(*form, 0, {cellsOf(156.34, 62.82, {1, 4, 5, 2, 1}, 2.03), 6.73, 4.95}, QStringLiteral("0105551234567"));
    expectCells(*form, 0, {cellsOf(272.92, 19.01, {5}, 0), 16.21, 4.66}, QStringLiteral("    1"));
}

// Each payee stands in its own row: its running number in the first
// column, its name and surname (as the print splits them) on their dots,
// its address under them, the rate, income and tax (baht and satang in their cells) and the
// condition in their columns. Slots after the page's last line print
// nothing but the form's own words; nothing is cut.
TEST(Pnd2kAttachmentLayout, EachPayeeStandsInItsOwnRow)
{
    auto form = openShippedLayout(kPnd2kAttachmentFile);
    pnd2::printSource(pnd2::Pnd2Form::PND2K).preparePages(*form);
    form->SetDataSource(pnd2kPageRows(2, 3, QStringLiteral("2")));
    const int page = 1;
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        const double top = rowTop(slot);
        const double line = top + kPnd2kNameDots;
        expectEachInItsBox(*form, page, {
            {{8.81, top, 12.61, kRowHeight}, QString::number(kPnd2kSlots + slot)},
            {{94.3, line - 5.8, 40.7, 6.1}, QStringLiteral("นางสาวประภาพรรณ")},
            {{145.7, line - 5.8, 43.5, 6.1}, QStringLiteral("ศรีสุวรรณวงศ์")},
            {{190.0, line - 5.8, 14.6, 6.1}, slot % 2 ? QStringLiteral("15.00") : QStringLiteral("10.00")},
            {{204.6, line - 5.8, 39.28, 6.1}, QStringLiteral("9,999,999")},
            {{243.88, line - 5.8, 6.39, 6.1}, QStringLiteral("50")},
            {{250.27, line - 5.8, 27.99, 6.1}, QStringLiteral("999,999")},
            {{278.26, line - 5.8, 6.56, 6.1}, QStringLiteral("05")},
            {{284.82, line - 5.8, 7.24, 6.1}, QString::number(1 + slot % 3)},
        });
        // The address wraps over its lines and stays under the name, whole.
        const QStringList address = textsWithin(*form, page, QRectF(97.6, top + 6.0, 91.6, kRowHeight - 6.0));
        const auto squeezed = [](QString t) { return t.remove(u' ').remove(u'\n'); };
        EXPECT_TRUE(squeezed(address.join(QString())) == squeezed(kPnd2kAddress)) << address.join(u'|').toStdString();
    }
    QStringList rest = textsWithin(*form, page, QRectF(8.9, rowTop(4) + 0.2, 283, rowTop(6) - rowTop(4) - 0.4));
    for (const char* word : {"ชื่อ", "ชื่อสกุล", "ที่อยู่"})
        rest.removeAll(QString::fromUtf8(word));
    EXPECT_TRUE(rest.isEmpty()) << rest.join(u'|').toStdString();
    EXPECT_TRUE(form->warnings().filter(QStringLiteral("cut")).isEmpty()) << form->warnings().join(u'\n').toStdString();
}

// No dotted line runs through an address: the lines of the longest
// address, wrapped, lie between the name's dots and the row's foot, and no
// dots cross the rows of their ink.
TEST(Pnd2kAttachmentLayout, NoDottedLineRunsThroughTheAddress)
{
    auto form = openShippedLayout(kPnd2kAttachmentFile);
    form->SetDataSource(pnd2kPageRows(1, kPnd2kSlots, QStringLiteral("2")));
    const reports::Page& page = form->page(0);
    int addresses = 0;
    for (const reports::DrawItem& address : page.items) {
        if (address.kind != reports::DrawKind::Text || !address.text.startsWith(kPnd2kAddress.left(10)))
            continue;
        ++addresses;
        SCOPED_TRACE(address.rect.top());
        const QRectF ink = inkBounds(address);
        ASSERT_FALSE(ink.isEmpty());
        const double inkTop = ink.top();
        const double inkBottom = ink.bottom();
        for (const reports::DrawItem& dots : page.items) {
            if (dots.kind != reports::DrawKind::Line || dots.pen.style != reports::LineStyle::Dot
                || std::max(dots.line.x1(), dots.line.x2()) < address.rect.left()
                || std::min(dots.line.x1(), dots.line.x2()) > address.rect.right())
                continue;
            EXPECT_FALSE(dots.line.y1() > inkTop - 0.1 && dots.line.y1() < inkBottom + 0.1)
                << "dots at " << dots.line.y1() << " through ink " << inkTop << " to " << inkBottom;
        }
    }
    EXPECT_EQ(addresses, kPnd2kSlots);
}

// The page's sums in the sum row's cells, the signer and the filing date
// on their dots.
TEST(Pnd2kAttachmentLayout, SumsAndSignerStandInTheirBoxes)
{
    auto form = openShippedLayout(kPnd2kAttachmentFile);
    form->SetDataSource(pnd2kPageRows(1, kPnd2kSlots, QStringLiteral("2")));
    expectEachInItsBox(*form, 0, {
        {{204.6, 153.16, 39.28, 9.2}, QStringLiteral("79,999,999")},
        {{243.88, 153.16, 6.39, 9.2}, QStringLiteral("99")},
        {{250.27, 153.16, 27.99, 9.2}, QStringLiteral("7,999,999")},
        {{278.26, 153.16, 6.56, 9.2}, QStringLiteral("99")},
        {{214.1, 175.6, 48.2, 5.9}, kSampleName},
        {{216.8, 181.5, 63.2, 5.9}, QStringLiteral("ผู้อำนวยการฝ่ายบัญชีและการเงิน")},
        {{216.2, 187.5, 7.4, 5.9}, QStringLiteral("5")},
        {{229.9, 187.5, 20.1, 5.9}, QStringLiteral("พฤศจิกายน")},
        {{257.5, 187.5, 11.8, 5.9}, QStringLiteral("2567")},
    });
}

}  // namespace
