// The PND2 attachment layout of the program folder: one landscape A4 page
// a row of the page recordset, binding its 104 columns by name; the page's
// income type ticked in its box; seven payees a page, each in its own row
// of the blank with its tax id, bank account (a character a cell), name and
// surname, pay date, rate, income, tax and condition; the page's sums, signer and filing date in their
// boxes; the form's rules and writing lines where the blank has them.
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"

#include "AttachmentLayoutChecks.h"
#include "LaidOutPage.h"
#include "PageRows.h"
#include "withholding/pnd2data/Pnd2Cover.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using reports::Report;

namespace {

constexpr int kPnd2Slots = 7;
// The blank's payee rows: the rule above each (and under the last) and
// the writing dots of each row's name line, which the row's amounts stand
// on; the top of each row's tax-id cells and of its bank-account cells.
const double kPnd2RowRules[kPnd2Slots + 1] = {58.72, 72.43, 86.15, 99.57, 112.99, 126.36, 139.74, 153.16};
const double kPnd2NameDots[kPnd2Slots] = {70.85, 84.4, 97.95, 111.42, 124.88, 138.26, 151.63};
const double kIdTops[kPnd2Slots] = {59.99, 73.53, 87.06, 100.52, 113.98, 127.3, 140.67};
const double kBankTops[kPnd2Slots] = {66.25, 79.8, 93.34, 106.81, 120.27, 133.56, 146.94};

constexpr const char* kPnd2AttachmentFile = "reportpnd2detail.rpt";

std::unique_ptr<Report> openPnd2Attachment()
{
    return openShippedLayout(kPnd2AttachmentFile);
}

// The page row's columns in their order: the page, seven slots of
// thirteen, the sums, the filing date and the signer.
std::vector<PageColumn> pnd2PageColumns()
{
    std::vector<PageColumn> families = lineSlotFamilies();
    families.insert(families.end(), {{"rate", ado::adVarChar, 20}, {"bankbook", ado::adVarChar, 20}});
    return pageRowColumns(kPnd2Slots, families);
}

const QString kPnd2PayeeName = kSampleName;
const QString kBank = QStringLiteral("123-4-56789-0");

// The income-type squares of the blank (their dark outline, from its outer
// edge inward by half its width).
const std::array<QRectF, 5> kPnd2TypeSquares = {QRectF(34.59, 23.34, 4.26, 4.35), QRectF(34.67, 29.21, 4.27, 4.35),
                                                QRectF(134.55, 23.34, 4.26, 4.3), QRectF(134.67, 29.21, 4.22, 4.31),
                                                QRectF(134.5, 35.52, 4.27, 4.35)};

// Each line's rate and bank account.
void rateAndBank(const std::function<void(const QString&, const vb::Variant&)>& set, const QString& slot)
{
    set("rate" + slot, vb::Variant(QStringLiteral("15.00")));
    set("bankbook" + slot, vb::Variant(kBank));
}

// `pages` page rows as the return builds them, of income type `type`, the
// last holding `lastSlots` lines.
std::shared_ptr<ado::Recordset> pnd2PageRows(int pages, int lastSlots, const QString& type)
{
    return samplePageRows(pnd2PageColumns(), kPnd2Slots, pages, lastSlots, type, QStringLiteral("05/03/68"),
                          rateAndBank);
}

// The blank's rules and box edges (pnd2-attachment.pdf), the payee rows'
// among them.
const std::vector<FormLine> kPnd2AttachmentRules = {
    {8.81, 43.39, 292.06, 43.39},     {8.81, 43.39, 8.81, 198.29},      {292.06, 43.39, 292.06, 198.29},
    {8.81, 198.29, 292.06, 198.29},   {173.4, 48.98, 250.27, 48.98},    {21.42, 50.93, 88.56, 50.93},
    {8.81, 162.35, 284.82, 162.35},   {21.42, 43.39, 21.42, 153.16},    {88.56, 43.39, 88.56, 153.16},
    {173.4, 43.39, 173.4, 153.16},    {204.51, 48.98, 204.51, 153.16},  {212.22, 48.98, 212.22, 162.35},
    {243.88, 58.72, 243.88, 162.35},  {250.27, 43.39, 250.27, 162.35},  {278.26, 58.72, 278.26, 162.35},
    {284.82, 43.39, 284.82, 162.35},  {173.57, 162.35, 173.57, 198.29}, {212.17, 161.76, 284.82, 161.76},
    {156.34, 6.73, 160.49, 6.73},     {162.52, 11.68, 179.32, 11.68},   {181.36, 6.73, 202.31, 6.73},
    {204.51, 11.68, 212.89, 11.68},   {214.93, 6.73, 219.16, 6.73},     {156.34, 6.73, 156.34, 11.68},
    {219.16, 6.73, 219.16, 11.68},    {272.92, 16.21, 291.93, 16.21},   {272.92, 20.87, 291.93, 20.87},
    {272.92, 16.21, 272.92, 20.87},   {291.93, 16.21, 291.93, 20.87},   {34.59, 23.34, 38.85, 23.34},
    {34.67, 33.56, 38.94, 33.56},     {134.55, 23.34, 138.81, 23.34},   {134.67, 29.21, 138.89, 29.21},
    {134.5, 39.87, 138.77, 39.87},     {129.67, 17.6, 133.39, 17.6},     {8.81, 18.5, 8.81, 39.8},
    {238.89, 18.5, 238.89, 39.8},
};
const std::vector<FormLine> kPnd2AttachmentDots = {
    {251.1, 41.45, 260.3, 41.45},     {272.7, 41.45, 286.1, 41.45},     {212.3, 160.61, 284.3, 160.61},
    {214.9, 177.06, 263.3, 177.06},   {215.9, 182.96, 263.1, 182.96},   {218.7, 188.89, 264.2, 188.89},
    {218.1, 194.82, 224.0, 194.82},   {231.1, 194.82, 251.2, 194.82},   {258.3, 194.82, 269.5, 194.82},
};

TEST(Pnd2AttachmentLayout, BindsEveryColumnOfThePageRows)
{
    ASSERT_EQ(pnd2PageColumns().size(), 104u);
    // The pages' hook splits each payee's name into name and surname.
    expectBindsEveryColumnButTheSlotTypes(kPnd2AttachmentFile, pnd2PageColumns(), pnd2PageRows, kPnd2Slots,
                                          {QStringLiteral("name")});
}

TEST(Pnd2AttachmentLayout, OneLandscapePageARow)
{
    expectOneLandscapePageARow(kPnd2AttachmentFile, kPnd2Slots, pnd2PageRows, QRectF(251.1, 36, 9.2, 5.6),
                               QRectF(272.7, 36, 13.4, 5.6));
}

// The blank's ruled lines and writing dots are drawn where it has them,
// within 0.3 mm: the rules between the payee rows, each row's cells and
// its name line's dots too.
TEST(Pnd2AttachmentLayout, RulesAndDotsLieOnTheBlank)
{
    auto form = openPnd2Attachment();
    form->SetDataSource(pnd2PageRows(1, kPnd2Slots, QStringLiteral("2")));
    std::vector<FormLine> rules = kPnd2AttachmentRules;
    std::vector<FormLine> dots = kPnd2AttachmentDots;
    for (double y : kPnd2RowRules)
        rules.push_back({8.9, y, 291.9, y});
    for (int n = 0; n < kPnd2Slots; ++n) {
        rules.push_back({23.33, kIdTops[n], 27.47, kIdTops[n]});
        rules.push_back({48.34, kIdTops[n] + 4.91, 69.34, kIdTops[n] + 4.91});
        rules.push_back({81.92, kIdTops[n], 86.15, kIdTops[n]});
        rules.push_back({23.33, kBankTops[n], 86.49, kBankTops[n]});
        rules.push_back({23.33, kBankTops[n] + 4.91, 86.49, kBankTops[n] + 4.91});
        rules.push_back({86.49, kBankTops[n], 86.49, kBankTops[n] + 4.91});
        dots.push_back({94.5, kPnd2NameDots[n], 128.0, kPnd2NameDots[n]});
        dots.push_back({138.7, kPnd2NameDots[n], 291.5, kPnd2NameDots[n]});
    }
    expectOnBlank(*form, 0, rules, false);
    expectOnBlank(*form, 0, dots, true);
}

// The page's income type ticks its own box of the five, and no other.
TEST(Pnd2AttachmentLayout, ThePagesIncomeTypeTicksItsBox)
{
    expectTheTypeTicksItsBox(kPnd2AttachmentFile, pnd2PageRows, kPnd2TypeSquares, 22);
}

// The income types' squares are drawn on the blank's own, not a fraction
// of a millimetre beside them.
TEST(Pnd2AttachmentLayout, TheTypeSquaresLieOnTheBlanks)
{
    auto form = openPnd2Attachment();
    form->SetDataSource(pnd2PageRows(1, 1, QStringLiteral("2")));
    std::vector<NamedSquare> squares;
    for (size_t type = 0; type < kPnd2TypeSquares.size(); ++type)
        squares.push_back({QStringLiteral("PicType%1").arg(type + 1), kPnd2TypeSquares[type]});
    expectSquaresOnBlank(*form, 0, squares);
}

// A 13-digit card number stands one digit a cell in the form's cells,
// grouped 1-4-5-2-1, in its own row; a 10-digit tax id in the first ten;
// the bank account one character a cell of its fifteen under them, its
// dashes in cells of their own. The withholder's tax id
// stands in the head's cells and the branch "1" in the last of its five.
TEST(Pnd2AttachmentLayout, DigitsStandInTheFormsCells)
{
    auto form = openPnd2Attachment();
    form->SetDataSource(pnd2PageRows(1, kPnd2Slots, QStringLiteral("2")));
    const std::vector<std::pair<double, double>> payeeCells = {
        {23.33, 27.47}, {29.51, 33.74}, {33.74, 37.89}, {37.89, 42.12}, {42.12, 46.35}, {48.34, 52.54}, {52.54, 56.77},
        {56.77, 60.92}, {60.92, 65.15}, {65.15, 69.34}, {71.5, 75.65},  {75.65, 79.88}, {81.91, 86.15}};
    for (int slot = 1; slot <= kPnd2Slots; ++slot) {
        SCOPED_TRACE(testing::Message() << "payee " << slot);
        expectCells(*form, 0, {payeeCells, kIdTops[slot - 1], 4.91},
                    slot % 2 ? QStringLiteral("3101234567890") : QStringLiteral("3101234567"));
        expectCells(*form, 0, {cellsOf(23.33, 63.16, {15}, 0), kBankTops[slot - 1], 4.91}, kBank);
    }
    expectCells(*form, 0,
                {{{156.34, 160.49}, {162.52, 166.75}, {166.75, 170.9}, {170.9, 175.13}, {175.13, 179.32},
                  {181.36, 185.55}, {185.55, 189.74}, {189.74, 193.93}, {193.93, 198.16}, {198.16, 202.31},
                  {204.51, 208.66}, {208.66, 212.89}, {214.93, 219.16}},
                 6.73,
                 4.95},
                QStringLiteral("0105551234567"));
    expectCells(*form, 0, {{{272.92, 276.56}, {276.56, 280.2}, {280.2, 283.93}, {283.93, 287.99}, {287.99, 291.93}}, 16.21, 4.66},
                QStringLiteral("    1"));
}

// Each payee stands in its own row: its running number in the first
// column, its name and surname (as the print splits them) over the
// "ชื่อ" and "ชื่อสกุล" dots, the pay date,
// rate, income and tax (baht and satang in their cells) and condition in
// their columns on the row's writing line. Slots after the page's last
// line print nothing but the form's own words.
TEST(Pnd2AttachmentLayout, EachPayeeStandsInItsOwnRow)
{
    auto form = openPnd2Attachment();
    pnd2::printSource(pnd2::Pnd2Form::PND2).preparePages(*form);
    form->SetDataSource(pnd2PageRows(2, 3, QStringLiteral("2")));
    const int page = 1;
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        const double top = kPnd2RowRules[slot - 1];
        const double height = kPnd2RowRules[slot] - top;
        const double line = kPnd2NameDots[slot - 1];
        expectEachInItsBox(*form, page, {
            {{8.81, top, 12.61, height}, QString::number(kPnd2Slots + slot)},
            {{94.5, top, 33.5, line - top}, QStringLiteral("นางสาวประภาพรรณ")},
            {{138.7, top, 34.7, line - top}, QStringLiteral("ศรีสุวรรณวงศ์")},
            {{173.4, line - 5.8, 31.11, 6.1}, QStringLiteral("05/03/68")},
            {{204.51, line - 5.8, 7.71, 6.1}, QStringLiteral("15.00")},
            {{212.22, line - 5.8, 31.66, 6.1}, QStringLiteral("9,999,999")},
            {{243.88, line - 5.8, 6.39, 6.1}, QStringLiteral("50")},
            {{250.27, line - 5.8, 27.99, 6.1}, QStringLiteral("999,999")},
            {{278.26, line - 5.8, 6.56, 6.1}, QStringLiteral("05")},
            {{284.82, line - 5.8, 7.24, 6.1}, QString::number(1 + slot % 3)},
        });
    }
    QStringList rest = textsWithin(
        *form, page, QRectF(8.9, kPnd2RowRules[3] + 0.2, 283, kPnd2RowRules[kPnd2Slots] - kPnd2RowRules[3] - 0.4));
    rest.removeAll(QStringLiteral("ชื่อ"));
    rest.removeAll(QStringLiteral("ชื่อสกุล"));
    EXPECT_TRUE(rest.isEmpty()) << rest.join(u'|').toStdString();
}

// The page's sums in the sum row's cells, the signer and the filing date
// on their dots.
TEST(Pnd2AttachmentLayout, SumsAndSignerStandInTheirBoxes)
{
    auto form = openPnd2Attachment();
    form->SetDataSource(pnd2PageRows(1, kPnd2Slots, QStringLiteral("2")));
    expectEachInItsBox(*form, 0, {
        {{212.22, 154.9, 31.66, 5.9}, QStringLiteral("79,999,999")},
        {{243.88, 154.9, 6.39, 5.9}, QStringLiteral("99")},
        {{250.27, 154.9, 27.99, 5.9}, QStringLiteral("7,999,999")},
        {{278.26, 154.9, 6.56, 5.9}, QStringLiteral("99")},
        {{215.9, 177.3, 47.2, 5.9}, kPnd2PayeeName},
        {{218.7, 183.2, 45.5, 5.9}, QStringLiteral("ผู้อำนวยการฝ่ายบัญชีและการเงิน")},
        {{218.1, 189.1, 5.9, 5.9}, QStringLiteral("5")},
        {{231.1, 189.1, 20.1, 5.9}, QStringLiteral("พฤศจิกายน")},
        {{258.3, 189.1, 11.2, 5.9}, QStringLiteral("2567")},
    });
}

}  // namespace
