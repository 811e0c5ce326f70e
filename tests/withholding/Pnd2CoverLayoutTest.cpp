// The PND2 cover layout of the program folder: one portrait A4 page that
// offers every text and picture the print step fills by name (and no
// other name), its pictures hidden until shown; the form's rules and
// writing lines stand where the blank has them; every value stands in its
// own box or cell of the blank, and nothing a return holds is cut. The
// form has no line for an approval letter: its two texts are offered and
// print nothing.
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"

#include "DrawnInk.h"
#include "FormOnPaper.h"
#include "LaidOutPage.h"
#include "LineReturnCoverChecks.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using reports::DrawKind;

namespace {

constexpr const char* kPnd2CoverFile = "reportpnd2head.rpt";

// The pictures the print step shows, each with the blank's square it
// stands in (the square's dark outline, from its outer edge inward by half
// its width): filing on paper or media, normal or additional filing, and
// the twelve months, whose squares the blank does not space evenly.
std::vector<NamedSquare> pnd2CoverMarks()
{
    return {{"PicMT1", {93.22, 108.2, 4.22, 4.35}},  {"PicMT2", {92.84, 115.61, 4.22, 4.31}},
            {"PicNormal", {28.88, 93.94, 4.22, 4.35}}, {"PicAddi", {62.78, 94.28, 4.27, 4.3}},
            {"PicM1", {119.34, 50.21, 3.63, 4.01}},   {"PicM2", {119.34, 58.59, 3.63, 4.01}},
            {"PicM3", {119.25, 67.06, 3.59, 4.01}},   {"PicM4", {139.33, 50.21, 3.63, 4.01}},
            {"PicM5", {139.54, 58.52, 3.63, 4.01}},   {"PicM6", {139.46, 67.02, 3.63, 4.01}},
            {"PicM7", {159.73, 50.29, 3.59, 4.01}},   {"PicM8", {159.78, 58.8, 3.63, 4.01}},
            {"PicM9", {159.69, 67.11, 3.63, 4.01}},   {"PicM10", {179.29, 50.25, 3.63, 4.01}},
            {"PicM11", {179.08, 58.89, 3.59, 4.01}},  {"PicM12", {179.12, 67.31, 3.63, 4.01}}};
}

// The blank's rules and box edges (pnd2-cover.pdf, page 1).
const std::vector<FormLine> kPnd2CoverRules = {
    {12.7, 88.14, 118.15, 88.14},     {12.7, 104.82, 199.9, 104.82},    {118.15, 33.95, 118.15, 104.82},
    {118.15, 74.8, 199.9, 74.8},      {12.7, 204.68, 199.9, 204.68},    {12.7, 248.28, 199.9, 248.28},
    {162.09, 16.09, 162.09, 28.62},   {56.77, 34.5, 60.71, 34.5},       {62.7, 39.16, 78.7, 39.16},
    {80.6, 34.5, 100.63, 34.5},       {102.66, 39.16, 110.62, 39.16},   {112.61, 34.5, 116.59, 34.5},
    {56.77, 34.5, 56.77, 39.16},      {116.59, 34.5, 116.59, 39.16},    {97.45, 45.68, 116.97, 45.68},
    {97.45, 50.08, 116.97, 50.08},    {32.05, 79.46, 50.8, 79.46},      {32.05, 83.86, 50.8, 83.86},
    {32.05, 79.46, 32.05, 83.86},     {98.17, 93.18, 105.24, 93.18},    {98.17, 98.17, 105.24, 98.17},
    {157.65, 42.29, 160.61, 42.29},   {28.88, 93.94, 33.1, 93.94},      {62.78, 98.58, 67.05, 98.58},
    {93.22, 108.2, 97.44, 108.2},     {92.84, 119.92, 97.06, 119.92},   {119.34, 50.21, 122.97, 50.21},
    {139.46, 67.02, 143.09, 67.02},   {159.78, 58.8, 163.41, 58.8},     {179.12, 67.31, 182.75, 67.31},
    {112.35, 143.34, 131.06, 143.34}, {132.33, 148.67, 161.21, 148.67}, {162.94, 156.04, 191.81, 156.04},
    {112.35, 180.42, 131.06, 180.42}, {162.94, 193.12, 191.81, 193.12}, {112.35, 181.44, 131.06, 181.44},
    {162.94, 187.79, 191.81, 187.79}, {162.94, 199.47, 191.81, 199.47}, {191.81, 194.14, 191.81, 199.47},
    {155.45, 143.34, 155.45, 145.94}, {186.1, 191.09, 186.1, 193.12},
};
// Its writing dots.
const std::vector<FormLine> kPnd2CoverDots = {
    {185.17, 44.74, 197.87, 44.74},   {13.8, 55.16, 117.1, 55.16},      {30.4, 60.66, 53.17, 60.66},
    {66.21, 60.66, 72.31, 60.66},     {79.3, 60.66, 84.0, 60.66},       {93.1, 60.66, 116.59, 60.66},
    {20.8, 66.33, 48.5, 66.33},       {55.1, 66.33, 59.8, 66.33},       {73.3, 66.33, 100.0, 66.33},
    {106.0, 66.33, 116.7, 66.33},     {19.4, 72.01, 60.4, 72.01},       {74.9, 72.01, 116.76, 72.01},
    {27.3, 77.59, 66.3, 77.59},       {74.9, 77.59, 116.76, 77.59},     {53.17, 83.35, 116.59, 83.35},
    {99.55, 97.63, 104.9, 97.63},      {177.6, 111.63, 188.3, 111.63},   {177.6, 118.66, 188.3, 118.66},
    {154.6, 123.65, 193.04, 123.65},  {166.2, 128.65, 194.14, 128.65},  {81.4, 228.05, 134.96, 228.05},
    {81.1, 234.06, 134.62, 234.06},   {85.2, 240.07, 134.79, 240.07},   {84.6, 246.08, 90.3, 246.08},
    {97.2, 246.08, 119.3, 246.08},    {125.9, 246.08, 136.6, 246.08},
};

TEST(Pnd2CoverLayout, OffersEveryObjectThePrintSetsAndHidesItsPictures)
{
    auto form = openShippedLayout(kPnd2CoverFile);
    const QStringList texts = lineReturnCoverTexts();
    ASSERT_EQ(texts.size(), 88);
    ASSERT_EQ(pnd2CoverMarks().size(), 16u);
    expectOffersExactly(*form, texts, pnd2CoverMarks());
}

// One portrait A4 page that binds no data: everything printed on it comes
// from the texts and pictures the print step sets. Unfilled, it draws no
// mark but the one of the form's own instructions.
TEST(Pnd2CoverLayout, OnePortraitA4PageWithoutBoundData)
{
    auto form = openShippedLayout(kPnd2CoverFile);
    expectOneUnboundPortraitA4Page(*form);
    int marks = 0;
    for (const reports::DrawItem& item : form->page(0).items)
        marks += item.kind == DrawKind::Tick;
    EXPECT_EQ(marks, 1);
}

TEST(Pnd2CoverLayout, RulesAndDotsLieOnTheBlank)
{
    auto form = openShippedLayout(kPnd2CoverFile);
    expectOnBlank(*form, 0, kPnd2CoverRules, false);
    expectOnBlank(*form, 0, kPnd2CoverDots, true);
}

TEST(Pnd2CoverLayout, EachPictureShownStandsInItsSquare)
{
    expectEachPictureInItsSquare(kPnd2CoverFile, pnd2CoverMarks(), 45);
}

// The marks' squares are drawn on the blank's own, not a fraction of a
// millimetre beside them.
TEST(Pnd2CoverLayout, TheMarksSquaresLieOnTheBlanks)
{
    auto form = openShippedLayout(kPnd2CoverFile);
    expectSquaresOnBlank(*form, 0, pnd2CoverMarks());
}

// A 13-character tax id stands one character a cell in the blank's cells,
// grouped 1-4-5-2-1; a 10-character one fills the first ten and leaves the
// last three blank. The postcode takes its five cells; the branch as stored
// stands right-aligned in its five.
TEST(Pnd2CoverLayout, DigitsStandInTheFormsCells)
{
    const CellRow taxId{{{56.77, 60.71}, {62.70, 66.70}, {66.70, 70.70}, {70.70, 74.70}, {74.70, 78.70},
                         {80.60, 84.61}, {84.61, 88.61}, {88.61, 92.62}, {92.62, 96.62}, {96.62, 100.63},
                         {102.66, 106.64}, {106.64, 110.62}, {112.61, 116.59}},
                        34.5,
                        4.66};
    expectCharactersInCells(kPnd2CoverFile, QStringLiteral("0105551234567"), QStringLiteral("TextVatId%1"), 1301,
                            taxId);
    expectCharactersInCells(kPnd2CoverFile, QStringLiteral("3101234567"), QStringLiteral("Text%1"), 15, taxId);
    const CellRow postcode{{{32.05, 35.8}, {35.8, 39.55}, {39.55, 43.3}, {43.3, 47.05}, {47.05, 50.8}}, 79.46, 4.4};
    expectCharactersInCells(kPnd2CoverFile, QStringLiteral("10500"), QStringLiteral("TextP%1"), 1, postcode);
    const CellRow branch{{{97.45, 101.35}, {101.35, 105.26}, {105.26, 109.16}, {109.16, 113.07}, {113.07, 116.97}},
                         45.68,
                         4.4};
    expectTextInCells(kPnd2CoverFile, QStringLiteral("TextBranch"), QStringLiteral("12"), branch,
                      QStringLiteral("   12"));
}

// Every value in its own box, beside the form's words: the withholder,
// address parts on their dots, the amounts in their cells (the surcharge
// and grand total in the tax column only), the year, the filing details,
// the signer and the filing date; long names shrink into their place and
// nothing is cut. The approval letter's texts print nowhere.
TEST(Pnd2CoverLayout, EachValueStandsInItsOwnBox)
{
    std::vector<Placed> values = {
        {"TextPuharkName", "บริษัท ไทยพัฒนาอุตสาหกรรมเครื่องจักรกลและอิเล็กทรอนิกส์ จำกัด (มหาชน)", {13.8, 49.4, 103.3, 6}},
        {"TextAddr1", "อาคารสาทรธานี 2", {30.4, 55.2, 24.0, 5.6}},
        {"TextAddr2", "2501", {66.2, 55.2, 6.1, 5.6}},
        {"TextAddr3", "25", {79.3, 55.2, 4.7, 5.6}},
        {"TextAddr4", "90/12-14", {20.8, 60.8, 27.7, 5.6}},
        {"TextAddr5", "12", {55.1, 60.8, 4.7, 5.6}},
        {"TextAddr6", "สุขุมวิท 101/1", {73.3, 60.8, 26.7, 5.6}},
        {"TextAddr7", "เจริญกรุง", {19.4, 66.5, 41.0, 5.6}},
        {"TextAddr8", "ทุ่งวัดดอน", {74.9, 66.5, 41.9, 5.6}},
        {"TextAddr9", "สาทร", {27.3, 72.1, 39.0, 5.6}},
        {"TextAddr10", "กรุงเทพมหานคร", {74.9, 72.1, 41.9, 5.6}},
        {"TextAddr12", "โทร. 02-234-5678 ต่อ 1234", {53.2, 77.8, 63.4, 5.6}},
        {"TextYear", "2567", {185.17, 39.2, 12.7, 5.7}},
        {"TextAdditional", "12", {98.17, 92.6, 7.07, 5.6}},
        {"TextPages", "125", {177.6, 106.1, 10.7, 5.6}},
        {"TextMT2Detail", "3", {177.6, 113.1, 10.7, 5.6}},
        {"TextMT2Detail2", "0702/12345/2567", {154.6, 118.1, 38.44, 5.6}},
        {"TextTotalThai", "***ห้าสิบล้านหนึ่งพันหนึ่งร้อยเก้าสิบเก้าบาทเจ็ดสิบห้าสตางค์***", {22.3, 199.47, 169.51, 5.2}},
        {"TextPayName", "นางสาวประภาพรรณ ศรีสุวรรณวงศ์", {81.1, 228.5, 53.52, 5.7}},
        {"TextPosition", "ผู้อำนวยการฝ่ายบัญชีและการเงิน", {85.2, 234.5, 49.59, 5.7}},
        {"TextPayDay", "15", {84.6, 240.5, 5.7, 5.7}},
        {"TextPayMonth", "พฤศจิกายน", {97.2, 240.5, 22.1, 5.7}},
        {"TextPayYear", "2567", {125.9, 240.5, 10.7, 5.7}},
    };
    const double rows[] = {143.34, 156.04, 162.39, 168.74, 175.09};
    for (int t = 1; t <= 5; ++t) {
        const double top = rows[t - 1];
        const QString row = QString::number(t);
        values.push_back({"TextAmount" + row + "1", "1,234", {112.35, top, 18.71, 5.33}});
        values.push_back({"TextAmount" + row + "2", "99,999,999", {132.33, top, 23.12, 5.33}});
        values.push_back({"TextAmount" + row + "2c", "50", {155.45, top, 5.76, 5.33}});
        values.push_back({"TextAmount" + row + "3", "9,999,999", {162.94, top, 23.16, 5.33}});
        values.push_back({"TextAmount" + row + "3c", "05", {186.1, top, 5.71, 5.33}});
    }
    values.insert(values.end(), {{"TextGAmount1", "12,345", {112.35, 181.44, 18.71, 5.33}},
                                 {"TextGAmount2", "499,999,999", {132.33, 181.44, 23.12, 5.33}},
                                 {"TextGAmount2c", "50", {155.45, 181.44, 5.76, 5.33}},
                                 {"TextGAmount3", "49,999,999", {162.94, 181.44, 23.16, 5.33}},
                                 {"TextGAmount3c", "25", {186.1, 181.44, 5.71, 5.33}},
                                 {"TextOther", "1,200", {162.94, 187.79, 23.16, 5.33}},
                                 {"TextOther2", "50", {186.1, 187.79, 5.71, 5.33}},
                                 {"TextTotal", "50,001,199", {162.94, 194.14, 23.16, 5.33}},
                                 {"TextTotal2", "75", {186.1, 194.14, 5.71, 5.33}}});
    expectEachValueInItsBox(kPnd2CoverFile, values);

    auto form = openShippedLayout(kPnd2CoverFile);
    form->SetText(QStringLiteral("TextBookNumber"), vb::Variant(QStringLiteral("กค 0702/1234")));
    form->SetText(QStringLiteral("TextBookDate"), vb::Variant(QStringLiteral("15 มกราคม 2567")));
    const QStringList drawn = textsWithin(*form, 0, QRectF(0, 0, 210, 297));
    EXPECT_FALSE(drawn.contains(QStringLiteral("กค 0702/1234")));
    EXPECT_FALSE(drawn.contains(QStringLiteral("15 มกราคม 2567")));
}

const char* const kCoverFiles[] = {kPnd2CoverFile, "reportpnd2khead.rpt"};

// Every value the forms print (a text code sets, a field, a cell of
// characters) is set at 7 points or more as drawn on paper: none relies on
// being raised to that size, which would push it out of its place.
TEST(Pnd2CoverLayout, NoValueOfTheFourFormsIsSetBelowSevenPoints)
{
    for (const char* file : {kPnd2CoverFile, "reportpnd2khead.rpt", "reportpnd2detail.rpt", "reportpnd2kdetail.rpt"}) {
        SCOPED_TRACE(file);
        auto form = openShippedLayout(file);
        for (const reports::Section& section : form->layout().sections) {
            for (const reports::ReportObject& obj : section.objects) {
                if (!obj.isTextual() || !obj.isValue())
                    continue;
                SCOPED_TRACE(testing::Message() << qPrintable(obj.name) << " at " << obj.rect.x() << ","
                                                << obj.rect.y());
                EXPECT_GE(reports::ReportFonts::drawnSize(obj.font), 7 - 0.01);
            }
        }
    }
}

// The total in words, at its longest and as "nought" (whose vowel hangs
// below the line), prints whole, at 7 points or more, clear of the rows
// above it and of the rule under the summary.
TEST(Pnd2CoverLayout, TheAmountInWordsPrintsWholeOffTheRules)
{
    const QString words[] = {QStringLiteral("***สิบสองล้านสามแสนสี่หมื่นห้าพันหกร้อยเจ็ดสิบแปดบาทเก้าสิบสตางค์***"),
                             QStringLiteral("***ศูนย์บาทถ้วน***")};
    for (const char* file : kCoverFiles) {
        for (const QString& w : words) {
            SCOPED_TRACE(testing::Message() << file << " " << w.toStdString());
            auto form = openShippedLayout(file);
            form->SetText(QStringLiteral("TextTotalThai"), vb::Variant(w));
            formonpaper::expectWholeAndClear(*form, file);
        }
    }
}

// A room number stands between "ห้องเลขที่" and "ชั้นที่" with at least half a
// millimetre of paper either side of its ink.
TEST(Pnd2CoverLayout, ARoomNumberKeepsClearOfTheWordsBesideIt)
{
    for (const char* file : kCoverFiles) {
        SCOPED_TRACE(file);
        auto form = openShippedLayout(file);
        form->SetText(QStringLiteral("TextAddr2"), vb::Variant(QStringLiteral("12A")));
        const reports::DrawItem* room = nullptr;
        const reports::DrawItem* before = nullptr;
        const reports::DrawItem* after = nullptr;
        for (const reports::DrawItem& item : form->page(0).items) {
            if (item.kind != reports::DrawKind::Text)
                continue;
            if (item.text == QLatin1String("12A"))
                room = &item;
            else if (item.text == QStringLiteral("ห้องเลขที่"))
                before = &item;
            else if (item.text == QStringLiteral("ชั้นที่"))
                after = &item;
        }
        ASSERT_TRUE(room && before && after);
        const QRectF ink = inkBounds(*room);
        EXPECT_GE(ink.left() - inkBounds(*before).right(), 0.5);
        EXPECT_GE(inkBounds(*after).left() - ink.right(), 0.5);
    }
}

// The dashes between the groups of the withholder's tax-id cells are as
// long as the blank's, which join the groups (2 mm and more, the gap
// between them).
TEST(Pnd2CoverLayout, TheTaxIdsDashesJoinItsGroups)
{
    const struct {
        const char* file;
        double left, top, width, height, gap;
    } cases[] = {
        {kPnd2CoverFile, 56.77, 34.5, 59.82, 4.66, 1.97},
        {"reportpnd2khead.rpt", 58.62, 38.95, 56.82, 4.68, 1.91},
        {"reportpnd2detail.rpt", 156.34, 6.73, 62.82, 4.95, 2.03},
        {"reportpnd2kdetail.rpt", 156.34, 6.73, 62.82, 4.95, 2.03},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto form = openShippedLayout(c.file);
        const auto cells = cellsOf(c.left, c.width, {1, 4, 5, 2, 1}, c.gap);
        int dashes = 0;
        for (size_t k = 0; k + 1 < cells.size(); ++k) {
            const double from = cells[k].second;
            const double to = cells[k + 1].first;
            if (to - from < c.gap / 2)
                continue;
            for (const reports::DrawItem& item : form->page(0).items) {
                const QLineF& l = item.line;
                if (item.kind != reports::DrawKind::Line || std::abs(l.y1() - l.y2()) > 0.01
                    || l.y1() < c.top || l.y1() > c.top + c.height || std::min(l.x1(), l.x2()) < from - 0.01
                    || std::max(l.x1(), l.x2()) > to + 0.01)
                    continue;
                ++dashes;
                EXPECT_GE(std::abs(l.x2() - l.x1()), std::min(2.0, c.gap) - 0.01);
            }
        }
        EXPECT_EQ(dashes, 4);
    }
}

}  // namespace
