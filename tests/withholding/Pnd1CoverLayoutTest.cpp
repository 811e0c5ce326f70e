// The PND1 cover layout of the program folder: one portrait A4 page that
// offers every text and picture the print step fills by name (and no
// other name), its pictures hidden until shown; the form's rules and
// writing lines stand where the blank has them; every value stands in its
// own box or cell of the blank, and nothing a return holds is cut.
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"

#include "LaidOutPage.h"
#include "LineReturnCoverChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using reports::DrawKind;
using reports::Report;

namespace {

constexpr const char* kPnd1CoverFile = "reportpnd1head.rpt";

std::unique_ptr<Report> openPnd1Cover()
{
    return openShippedLayout(kPnd1CoverFile);
}

std::vector<NamedSquare> pnd1CoverMarks()
{
    const std::array<double, 3> rows = {49.45, 57.85, 66.3};
    return lineReturnCoverMarks({NamedSquare{"PicMT1", {92.93, 109.21, 4.25, 4.31}},
                                 NamedSquare{"PicMT2", {92.71, 116.11, 4.25, 4.32}},
                                 NamedSquare{"PicNormal", {29.46, 93.22, 4.24, 4.32}},
                                 NamedSquare{"PicAddi", {63.33, 93.06, 4.25, 4.32}}},
                                {119.4, 139.45, 160.0, 179.2}, {rows, rows, rows, rows}, QSizeF(3.14, 4.0));
}

// The blank's rules and box edges (pnd1-cover.pdf, page 1).
const std::vector<FormLine> kPnd1CoverRules = {
    {12.68, 87.17, 118.02, 87.17},    {12.68, 103.86, 117.97, 103.86},  {118.03, 33.06, 118.03, 74.07},
    {118.04, 73.89, 199.58, 73.89},   {118.04, 103.81, 199.58, 103.81}, {118.04, 73.89, 118.04, 103.81},
    {12.69, 216.44, 199.76, 216.44},  {12.69, 261.14, 199.76, 261.14},  {162.03, 16.84, 162.03, 28.33},
    {56.74, 33.26, 60.68, 33.26},     {62.65, 37.91, 78.61, 37.91},     {80.55, 33.24, 100.51, 33.24},
    {102.58, 37.89, 110.54, 37.89},   {112.51, 33.22, 116.49, 33.22},   {56.74, 33.26, 56.74, 37.91},
    {116.49, 33.22, 116.49, 37.91},   {97.37, 44.04, 116.88, 44.04},    {97.37, 48.43, 116.88, 48.43},
    {32.06, 77.83, 50.78, 77.83},     {32.06, 82.18, 50.78, 82.18},     {32.06, 77.83, 32.06, 82.18},
    {98.25, 92.23, 105.15, 92.23},    {98.25, 97.22, 105.15, 97.22},    {157.58, 41.38, 160.4, 41.38},
    {29.46, 93.22, 33.7, 93.22},      {63.33, 97.38, 67.58, 97.38},     {92.93, 109.21, 97.18, 109.21},
    {92.71, 120.43, 96.96, 120.43},   {119.37, 49.37, 122.51, 49.37},   {139.47, 66.22, 142.61, 66.22},
    {160.08, 57.87, 163.22, 57.87},   {179.13, 66.31, 182.27, 66.31},   {179.35, 66.22, 179.35, 70.23},
    {112.25, 145.13, 130.96, 145.13}, {132.22, 150.46, 161.06, 150.46}, {162.78, 163.42, 191.63, 163.42},
    {112.25, 180.94, 130.96, 180.94}, {162.78, 193.62, 191.63, 193.62}, {112.25, 194.64, 130.96, 194.64},
    {162.78, 200.95, 191.63, 200.95}, {162.78, 206.31, 191.63, 206.31}, {191.63, 200.95, 191.63, 206.31},
    {162.78, 212.65, 191.63, 212.65}, {155.33, 145.09, 155.33, 147.9},  {185.89, 198.15, 185.89, 199.91},
    {185.89, 210.83, 185.89, 212.59},
};
// Its writing dots.
const std::vector<FormLine> kPnd1CoverDots = {
    {185.17, 43.6, 197.87, 43.6},     {13.8, 53.34, 116.84, 53.34},     {30.4, 59.01, 53.17, 59.01},
    {66.21, 59.01, 72.31, 59.01},     {79.25, 59.01, 83.57, 59.01},     {92.63, 59.01, 116.59, 59.01},
    {20.32, 64.6, 48.34, 64.6},       {54.61, 64.6, 60.11, 64.6},       {72.81, 64.6, 97.96, 64.6},
    {102.45, 64.6, 116.84, 64.6},     {18.88, 70.27, 60.62, 70.27},     {74.42, 70.27, 116.76, 70.27},
    {26.84, 75.95, 66.21, 75.95},     {74.42, 75.95, 116.76, 75.95},    {53.17, 81.53, 116.5, 81.53},
    {99.21, 96.59, 104.59, 96.59},    {177.21, 112.35, 188.64, 112.35}, {177.21, 119.38, 188.64, 119.38},
    {154.69, 124.38, 193.63, 124.38}, {166.62, 129.29, 194.14, 129.29}, {42.42, 168.4, 67.06, 168.4},
    {75.52, 168.4, 105.92, 168.4},    {81.53, 241.22, 134.87, 241.22}, {80.6, 247.23, 134.54, 247.23},
    {84.75, 253.24, 134.79, 253.24}, {84.16, 259.25, 90.51, 259.25},   {96.69, 259.25, 118.96, 259.25},
    {126.07, 259.25, 136.4, 259.25},
};

TEST(Pnd1CoverLayout, OffersEveryObjectThePrintSetsAndHidesItsPictures)
{
    auto form = openPnd1Cover();
    const QStringList texts = lineReturnCoverTexts();
    ASSERT_EQ(texts.size(), 88);
    ASSERT_EQ(pnd1CoverMarks().size(), 16u);
    expectOffersExactly(*form, texts, pnd1CoverMarks());
}

// One portrait A4 page that binds no data: everything printed on it comes
// from the texts and pictures the print step sets. Unfilled, it draws no mark.
TEST(Pnd1CoverLayout, OnePortraitA4PageWithoutBoundData)
{
    auto form = openPnd1Cover();
    expectOneUnboundPortraitA4Page(*form);
    int marks = 0;
    for (const reports::DrawItem& item : form->page(0).items)
        marks += item.kind == DrawKind::Tick;
    // The one check mark drawn is the form's own, in its instructions.
    EXPECT_EQ(marks, 1);
}

TEST(Pnd1CoverLayout, RulesAndDotsLieOnTheBlank)
{
    auto form = openPnd1Cover();
    expectOnBlank(*form, 0, kPnd1CoverRules, false);
    expectOnBlank(*form, 0, kPnd1CoverDots, true);
}

TEST(Pnd1CoverLayout, EachPictureShownStandsInItsSquare)
{
    expectEachPictureInItsSquare(kPnd1CoverFile, pnd1CoverMarks(), 45);
}

// A 13-character tax id stands one character a cell in the blank's cells,
// grouped 1-4-5-2-1; a 10-character one fills the first ten and leaves the
// last three blank. The postcode takes its five cells; the branch as stored
// stands right-aligned in its five.
TEST(Pnd1CoverLayout, DigitsStandInTheFormsCells)
{
    const CellRow taxId{{{56.74, 60.68}, {62.65, 66.62}, {66.62, 70.63}, {70.63, 74.61}, {74.61, 78.61},
                         {80.55, 84.55}, {84.55, 88.53}, {88.53, 92.53}, {92.53, 96.53}, {96.53, 100.51},
                         {102.58, 106.55}, {106.55, 110.54}, {112.51, 116.49}},
                        33.26,
                        4.65};
    expectCharactersInCells(kPnd1CoverFile, QStringLiteral("0105551234567"), QStringLiteral("TextVatId%1"), 1301,
                            taxId);
    expectCharactersInCells(kPnd1CoverFile, QStringLiteral("3101234567"), QStringLiteral("Text%1"), 15, taxId);
    const CellRow postcode{{{32.06, 35.8}, {35.8, 39.54}, {39.54, 43.3}, {43.3, 47.04}, {47.04, 50.78}}, 77.83, 4.35};
    expectCharactersInCells(kPnd1CoverFile, QStringLiteral("10500"), QStringLiteral("TextP%1"), 1, postcode);
    const CellRow branch{{{97.37, 101.27}, {101.27, 105.16}, {105.16, 109.08}, {109.08, 112.99}, {112.99, 116.88}},
                         44.04,
                         4.39};
    expectTextInCells(kPnd1CoverFile, QStringLiteral("TextBranch"), QStringLiteral("12"), branch,
                      QStringLiteral("   12"));
}

// The baht and satang of each amount row in its two cells, the count in
// its box: income types 1 to 5 at their rows, then the total, surcharge
// and grand total (these last two in the tax column only).
std::vector<Placed> pnd1AmountValues()
{
    const double rows[] = {145.1, 163.42, 175.58, 181.92, 188.26};
    std::vector<Placed> v;
    for (int t = 1; t <= 5; ++t) {
        const double top = rows[t - 1];
        const QString row = QString::number(t);
        v.push_back({"TextAmount" + row + "1", "1,234", {112.25, top, 18.71, 5.36}});
        v.push_back({"TextAmount" + row + "2", "99,999,999", {132.22, top, 23.11, 5.36}});
        v.push_back({"TextAmount" + row + "2c", "50", {155.33, top, 5.73, 5.36}});
        v.push_back({"TextAmount" + row + "3", "9,999,999", {162.78, top, 23.11, 5.36}});
        v.push_back({"TextAmount" + row + "3c", "05", {185.89, top, 5.74, 5.36}});
    }
    v.push_back({"TextGAmount1", "12,345", {112.25, 194.6, 18.71, 5.36}});
    v.push_back({"TextGAmount2", "499,999,999", {132.22, 194.6, 23.11, 5.36}});
    v.push_back({"TextGAmount2c", "50", {155.33, 194.6, 5.73, 5.36}});
    v.push_back({"TextGAmount3", "49,999,999", {162.78, 194.6, 23.11, 5.36}});
    v.push_back({"TextGAmount3c", "25", {185.89, 194.6, 5.74, 5.36}});
    v.push_back({"TextOther", "1,200", {162.78, 200.95, 23.11, 5.36}});
    v.push_back({"TextOther2", "50", {185.89, 200.95, 5.74, 5.36}});
    v.push_back({"TextTotal", "50,001,199", {162.78, 207.29, 23.11, 5.36}});
    v.push_back({"TextTotal2", "75", {185.89, 207.29, 5.74, 5.36}});
    return v;
}

// Every value in its own box, beside the form's words: the withholder,
// address parts on their dots, the amounts in their cells, the year, the
// filing details, the signer and the filing date; long names shrink into
// their place and nothing is cut.
TEST(Pnd1CoverLayout, EachValueStandsInItsOwnBox)
{
    std::vector<Placed> values = {
        {"TextPuharkName", "บริษัท ไทยพัฒนาอุตสาหกรรมเครื่องจักรกลและอิเล็กทรอนิกส์ จำกัด (มหาชน)", {13.8, 47.5, 103.1, 6}},
        {"TextAddr1", "อาคารมณียาเซ็นเตอร์", {30.4, 53.5, 24.2, 5.6}},
        {"TextAddr2", "2501", {66.2, 53.5, 6.1, 5.6}},
        {"TextAddr3", "25", {79.25, 53.5, 4.3, 5.6}},
        {"TextAddr4", "90/12-14", {20.3, 59.1, 28, 5.6}},
        {"TextAddr5", "12", {54.6, 59.1, 5.5, 5.6}},
        {"TextAddr6", "สุขุมวิท 101/1", {72.8, 59.1, 25.2, 5.6}},
        {"TextAddr7", "เจริญกรุง", {18.9, 64.8, 41.7, 5.6}},
        {"TextAddr8", "ทุ่งวัดดอน", {74.4, 64.8, 42.4, 5.6}},
        {"TextAddr9", "สาทร", {26.8, 70.4, 39.4, 5.6}},
        {"TextAddr10", "กรุงเทพมหานคร", {74.4, 70.4, 42.4, 5.6}},
        {"TextAddr12", "โทร. 02-234-5678 ต่อ 1234", {53.2, 76, 63.3, 5.6}},
        {"TextYear", "2567", {185.17, 38, 12.7, 5.7}},
        {"TextAdditional", "12", {98.25, 91.7, 6.9, 5.6}},
        {"TextPages", "125", {177.21, 106.8, 11.43, 5.6}},
        {"TextMT2Detail", "3", {177.21, 113.8, 11.43, 5.6}},
        {"TextMT2Detail2", "0702/12345/2567", {154.69, 118.8, 38.94, 5.6}},
        {"TextBookNumber", "กค 0702/1234", {42.42, 162.8, 24.64, 5.6}},
        {"TextBookDate", "15 มกราคม 2567", {75.52, 162.8, 30.4, 5.6}},
        {"TextTotalThai", "***ห้าสิบล้านหนึ่งพันหนึ่งร้อยเก้าสิบเก้าบาทเจ็ดสิบห้าสตางค์***", {22.25, 212.65, 169.38, 3.8}},
        {"TextPayName", "นางสาวประภาพรรณ ศรีสุวรรณวงศ์", {80.6, 241.6, 53.94, 5.7}},
        {"TextPosition", "ผู้อำนวยการฝ่ายบัญชีและการเงิน", {84.75, 247.6, 50.04, 5.7}},
        {"TextPayDay", "15", {84.16, 253.6, 6.35, 5.7}},
        {"TextPayMonth", "พฤศจิกายน", {96.69, 253.6, 22.27, 5.7}},
        {"TextPayYear", "2567", {126.07, 253.6, 10.33, 5.7}},
    };
    const std::vector<Placed> amounts = pnd1AmountValues();
    values.insert(values.end(), amounts.begin(), amounts.end());
    expectEachValueInItsBox(kPnd1CoverFile, values);
}

}  // namespace
