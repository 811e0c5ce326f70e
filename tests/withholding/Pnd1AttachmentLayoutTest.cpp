// The PND1 attachment layout of the program folder: one landscape A4 page
// a row of the page recordset, binding its 101 columns by name (the payees'
// names through the texts the print fills, name and surname apart); the page's
// income type ticked in its box; eight payees a page, each in its own row
// of the blank; the page's sums, signer and filing date in their boxes;
// the form's rules and writing lines where the blank has them.
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"
#include "withholding/pnd1data/Pnd1Cover.h"

#include "AttachmentLayoutChecks.h"
#include "LaidOutPage.h"
#include "PageRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using reports::Report;

namespace {

constexpr int kPnd1Slots = 8;
// The blank's payee rows: the rule above each (and under the last), the
// top of each row's card-number cells and the writing dots of each row's
// name, which the row's values stand on. The rows are not evenly spaced:
// the fourth and fifth lie a third of a millimetre lower than a fixed pitch
// from the first would put them.
const double kPnd1RowRules[kPnd1Slots + 1] = {57.28, 70.97, 84.7, 98.08, 111.46, 124.84, 138.22, 151.6, 164.89};
const double kPnd1CellTops[kPnd1Slots] = {58.96, 72.35, 85.75, 99.51, 112.91, 125.95, 139.34, 152.74};
const double kPnd1NameDots[kPnd1Slots] = {69.53, 82.9, 96.3, 110.06, 123.46, 136.5, 149.9, 163.29};
// The cells' height.
constexpr double kPnd1CellHeight = 4.92;

constexpr const char* kPnd1AttachmentFile = "reportpnd1detail.rpt";

std::unique_ptr<Report> openPnd1Attachment()
{
    return openShippedLayout(kPnd1AttachmentFile);
}

// The page row's columns in their order: the page, eight slots of eleven,
// the sums, the filing date and the signer.
std::vector<PageColumn> pnd1PageColumns()
{
    return pageRowColumns(kPnd1Slots, lineSlotFamilies());
}

const QString kPnd1PayeeName = kSampleName;
const QString kPnd1PayeeFirstName = QStringLiteral("นางสาวประภาพรรณ");
const QString kPnd1PayeeSurname = QStringLiteral("ศรีสุวรรณวงศ์");

// `pages` page rows as the return builds them, of income type `type`, the
// last holding `lastSlots` lines.
std::shared_ptr<ado::Recordset> pnd1PageRows(int pages, int lastSlots, const QString& type = QStringLiteral("1"))
{
    return samplePageRows(pnd1PageColumns(), kPnd1Slots, pages, lastSlots, type, QStringLiteral("31/03/2567"));
}

// The blank's rules and box edges (pnd1-attachment.pdf), the payee rows'
// among them.
const std::vector<FormLine> kPnd1AttachmentRules = {
    {21.53, 43.37, 284.8, 43.37},     {21.53, 43.37, 21.53, 198.83},    {284.8, 43.37, 284.8, 198.83},
    {21.53, 198.83, 284.8, 198.83},   {36.37, 49.8, 242.07, 49.8},      {21.51, 172.3, 277.03, 172.3},
    {36.62, 43.24, 36.62, 164.8},     {165.22, 43.35, 165.22, 165.0},   {204.38, 49.69, 204.38, 172.12},
    {235.67, 57.24, 235.67, 172.12},  {242.39, 43.18, 242.39, 172.12},  {270.91, 57.28, 270.91, 172.12},
    {276.9, 43.18, 276.9, 172.12},    {165.24, 172.19, 165.24, 198.76}, {204.41, 171.32, 276.96, 171.32},
    {156.34, 6.79, 160.5, 6.79},      {162.55, 11.71, 179.31, 11.71},   {181.33, 6.77, 202.3, 6.77},
    {204.45, 11.69, 212.82, 11.69},   {214.87, 6.76, 219.06, 6.76},     {156.34, 6.79, 156.34, 11.71},
    {219.06, 6.76, 219.06, 11.71},    {264.99, 16.28, 283.95, 16.28},   {264.99, 20.88, 283.95, 20.88},
    {264.99, 16.28, 264.99, 20.91},   {283.95, 16.25, 283.95, 20.88},   {42.09, 23.79, 46.34, 23.79},
    {42.19, 33.97, 46.44, 33.97},     {123.94, 23.53, 128.18, 23.53},   {124.04, 33.72, 128.29, 33.72},
    {123.91, 40.05, 128.16, 40.05},   {133.76, 17.97, 137.51, 17.97},   {21.31, 18.5, 21.31, 39.8},
    {234.3, 18.5, 234.3, 39.8},       {43.75, 58.9, 60.51, 58.9},       {62.53, 63.79, 83.5, 63.79},
    {85.65, 58.88, 94.02, 58.88},     {43.75, 99.39, 60.51, 99.39},     {62.53, 117.67, 83.5, 117.67},
    {85.65, 125.78, 94.02, 125.78},   {43.75, 157.48, 60.51, 157.48},
};
const std::vector<FormLine> kPnd1AttachmentDots = {
    {243.59, 41.49, 252.9, 41.49},    {265.18, 41.49, 278.81, 41.49},   {204.98, 170.6, 276.01, 170.6},
    {210.74, 178.48, 264.75, 178.48}, {211.24, 184.4, 264.5, 184.4},    {214.04, 190.33, 264.75, 190.33},
    {213.44, 196.26, 220.81, 196.26}, {227.08, 196.26, 249.6, 196.26},  {257.13, 196.26, 269.24, 196.26},
};

TEST(Pnd1AttachmentLayout, BindsEveryColumnOfThePageRows)
{
    ASSERT_EQ(pnd1PageColumns().size(), 101u);
    expectBindsEveryColumnButTheSlotTypes(kPnd1AttachmentFile, pnd1PageColumns(), pnd1PageRows, kPnd1Slots,
                                          {QStringLiteral("name")});
}

TEST(Pnd1AttachmentLayout, OneLandscapePageARow)
{
    expectOneLandscapePageARow(kPnd1AttachmentFile, kPnd1Slots, pnd1PageRows, QRectF(243.59, 36, 9.31, 5.6),
                               QRectF(265.18, 36, 13.63, 5.6));
}

// The blank's ruled lines and writing dots are drawn where it has them,
// within 0.3 mm: the rules between the payee rows, each row's card-number
// cells and its dots too.
TEST(Pnd1AttachmentLayout, RulesAndDotsLieOnTheBlank)
{
    auto form = openPnd1Attachment();
    form->SetDataSource(pnd1PageRows(1, kPnd1Slots));
    std::vector<FormLine> rules = kPnd1AttachmentRules;
    std::vector<FormLine> dots = kPnd1AttachmentDots;
    for (double y : kPnd1RowRules)
        rules.push_back({21.6, y, 284.7, y});
    for (double top : kPnd1CellTops) {
        rules.push_back({43.63, top, 60.42, top});
        rules.push_back({62.45, top + kPnd1CellHeight, 83.44, top + kPnd1CellHeight});
    }
    for (double y : kPnd1NameDots) {
        dots.push_back({41.4, y, 95.84, y});
        dots.push_back({106.43, y, 283.97, y});
    }
    expectOnBlank(*form, 0, rules, false);
    expectOnBlank(*form, 0, dots, true);
}

// The page's income type ticks its own box of the five, and no other.
TEST(Pnd1AttachmentLayout, ThePagesIncomeTypeTicksItsBox)
{
    expectTheTypeTicksItsBox(kPnd1AttachmentFile, pnd1PageRows,
                             {QRectF(42.09, 23.79, 4.25, 4.32), QRectF(42.19, 29.65, 4.25, 4.32),
                              QRectF(123.94, 23.53, 4.24, 4.32), QRectF(124.04, 29.4, 4.25, 4.32),
                              QRectF(123.91, 35.73, 4.25, 4.32)},
                             22);
}

// A 13-digit card number stands one digit a cell in the form's cells,
// grouped 1-4-5-2-1, in its own row; a 10-digit tax id in the first ten;
// the withholder's tax id in the head's cells and the branch "1" in the
// last of its five.
TEST(Pnd1AttachmentLayout, DigitsStandInTheFormsCells)
{
    auto form = openPnd1Attachment();
    form->SetDataSource(pnd1PageRows(1, kPnd1Slots));
    const std::vector<std::pair<double, double>> payeeCells = {
        {37.54, 41.69}, {43.75, 47.92}, {47.92, 52.13}, {52.13, 56.31}, {56.31, 60.51}, {62.53, 66.73}, {66.73, 70.91},
        {70.91, 75.11}, {75.11, 79.31}, {79.31, 83.5},  {85.65, 89.82}, {89.82, 94.02}, {96.07, 100.26}};
    for (int slot = 1; slot <= kPnd1Slots; ++slot) {
        SCOPED_TRACE(testing::Message() << "payee " << slot);
        expectCells(*form, 0, {payeeCells, kPnd1CellTops[slot - 1] - 0.3, kPnd1CellHeight + 0.6},
                    slot % 2 ? QStringLiteral("3101234567890") : QStringLiteral("3101234567"));
    }
    expectCells(*form, 0,
                {{{156.34, 160.5}, {162.55, 166.72}, {166.72, 170.93}, {170.93, 175.11}, {175.11, 179.31},
                  {181.33, 185.53}, {185.53, 189.71}, {189.71, 193.92}, {193.92, 198.11}, {198.11, 202.3},
                  {204.45, 208.62}, {208.62, 212.82}, {214.87, 219.06}},
                 6.79,
                 4.92},
                QStringLiteral("0105551234567"));
    expectCells(*form, 0, {{{264.99, 268.6}, {268.6, 272.28}, {272.28, 275.98}, {275.98, 280.01}, {280.01, 283.95}}, 16.28, 4.62},
                QStringLiteral("    1"));
}

// Each payee stands in its own row, on the row's writing line: its running
// number in the first column, its name on the name's dots and its surname
// on the surname's, the pay date, income and tax (baht and satang in their
// cells) and condition in their columns. Slots after the page's last line
// print nothing but the form's own words.
TEST(Pnd1AttachmentLayout, EachPayeeStandsInItsOwnRow)
{
    auto form = openPnd1Attachment();
    form->SetDataSource(pnd1PageRows(2, 3));
    pnd1::printSource().preparePages(*form);
    const int page = 1;
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        const double top = kPnd1RowRules[slot - 1];
        const double height = kPnd1RowRules[slot] - top;
        const double line = kPnd1NameDots[slot - 1];
        expectEachInItsBox(*form, page, {
            {{21.53, top, 15.09, height}, QString::number(kPnd1Slots + slot)},
            {{41.4, line - 5.8, 54.44, 6.1}, kPnd1PayeeFirstName},
            {{106.43, line - 5.8, 58.79, 6.1}, kPnd1PayeeSurname},
            {{165.22, line - 5.8, 39.16, 6.1}, QStringLiteral("31/03/2567")},
            {{204.38, line - 5.8, 31.29, 6.1}, QStringLiteral("9,999,999")},
            {{235.67, line - 5.8, 6.72, 6.1}, QStringLiteral("50")},
            {{242.39, line - 5.8, 28.52, 6.1}, QStringLiteral("999,999")},
            {{270.91, line - 5.8, 5.99, 6.1}, QStringLiteral("05")},
            {{276.9, line - 5.8, 7.9, 6.1}, QString::number(1 + slot % 3)},
        });
    }
    QStringList rest =
        textsWithin(*form, page, QRectF(21.6, kPnd1RowRules[3] + 0.2, 263, kPnd1RowRules[8] - kPnd1RowRules[3] - 0.4));
    rest.removeAll(QStringLiteral("ชื่อ"));
    rest.removeAll(QStringLiteral("ชื่อสกุล"));
    EXPECT_TRUE(rest.isEmpty()) << rest.join(u'|').toStdString();
}

// The page's sums in the sum row's cells, the signer and the filing date
// on their dots.
TEST(Pnd1AttachmentLayout, SumsAndSignerStandInTheirBoxes)
{
    auto form = openPnd1Attachment();
    form->SetDataSource(pnd1PageRows(1, kPnd1Slots));
    expectEachInItsBox(*form, 0, {
        {{204.38, 164.9, 31.29, 5.9}, QStringLiteral("79,999,999")},
        {{235.67, 164.9, 6.72, 5.9}, QStringLiteral("99")},
        {{242.39, 164.9, 28.52, 5.9}, QStringLiteral("7,999,999")},
        {{270.91, 164.9, 5.99, 5.9}, QStringLiteral("99")},
        {{211.24, 178.7, 53.26, 5.9}, kPnd1PayeeName},
        {{214.04, 184.6, 50.71, 5.9}, QStringLiteral("ผู้อำนวยการฝ่ายบัญชีและการเงิน")},
        {{213.44, 190.6, 7.37, 5.9}, QStringLiteral("5")},
        {{227.08, 190.6, 22.52, 5.9}, QStringLiteral("พฤศจิกายน")},
        {{257.13, 190.6, 12.11, 5.9}, QStringLiteral("2567")},
    });
}

}  // namespace
