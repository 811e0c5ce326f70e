// The PND1K cover layout of the program folder: one portrait A4 page that
// offers every text and picture the annual print step fills by name (and
// no other name: no month, surcharge or grand total), its pictures hidden
// until shown; the form's rules and writing lines stand where the blank
// has them; every value stands in its own box or cell of the blank, and
// nothing a return holds is cut.
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"

#include "LaidOutPage.h"
#include "ReturnCoverNames.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using reports::DrawKind;
using reports::Report;

namespace {

std::unique_ptr<Report> openPnd1kCover()
{
    return openShippedLayout("reportpnd1khead.rpt");
}

// The text objects the annual print step sets: those of every certificate
// return's cover but the single amount pairs, the count of payees, the
// surcharge and the grand total; then the five income types' count,
// income and tax (each amount as baht and satang), their totals, the
// filing details of this form and the two revenue offices.
QStringList pnd1kCoverTexts()
{
    QStringList names = returnCoverTexts();
    for (const char* name : {"TextAmount", "TextAmount2", "TextHarkvi", "TextHarkvi2", "TextRecCount", "TextOther",
                             "TextOther2", "TextTotal", "TextTotal2"})
        names.removeAll(QString::fromLatin1(name));
    for (const char* row : {"1", "2", "3", "4", "5", "G"}) {
        const QString prefix = *row == 'G' ? QStringLiteral("TextGAmount") : "TextAmount" + QLatin1String(row);
        for (const char* part : {"1", "2", "2c", "3", "3c"})
            names << prefix + QLatin1String(part);
    }
    names << "TextMT2Detail" << "TextMT2Detail2" << "TextBookNumber" << "TextBookDate" << "TextPT1" << "TextPT2";
    return names;
}

// The pictures the print step shows, each with the square it stands in:
// filing on paper or media and normal or additional filing in the blank's
// boxes; the two revenue offices' marks, which the blank has no box for,
// each at the head of its office's line under the tax year.
std::vector<NamedSquare> pnd1kCoverMarks()
{
    return {{"PicMT1", {91.5, 117.5, 4.5, 4.5}},    {"PicMT2", {91.5, 123.45, 4.5, 4.5}},
            {"PicNormal", {122.6, 69.0, 4.4, 4.4}}, {"PicAddi", {152.4, 69.2, 4.4, 4.4}},
            {"PT1", {118.5, 52.9, 5, 4.8}},         {"PT2", {118.5, 57.2, 5, 4.8}}};
}

// The blank's rules and box edges (pnd1k-cover.pdf, page 1), measured on
// it rendered at 300 dots an inch.
const std::vector<FormLine> kPnd1kCoverRules = {
    {18.2, 106.38, 195.24, 106.38},   {117.69, 39.29, 117.69, 106.38},  {117.52, 62.91, 195.24, 62.91},
    {117.52, 76.96, 195.24, 76.96},   {118.07, 76.96, 118.07, 106.38},  {12.7, 211.29, 199.98, 211.29},
    {12.7, 253.37, 199.98, 253.37},   {58.67, 39.05, 62.4, 39.05},      {64.26, 43.71, 79.42, 43.71},
    {81.28, 39.03, 100.25, 39.03},    {102.28, 43.69, 109.81, 43.69},   {111.68, 39.03, 115.49, 39.03},
    {58.67, 39.05, 58.67, 43.71},     {115.49, 39.05, 115.49, 43.71},   {97.54, 49.53, 116.33, 49.53},
    {97.54, 53.93, 116.33, 53.93},    {36.91, 81.7, 55.63, 81.7},       {36.91, 86.06, 55.63, 86.06},
    {36.91, 81.7, 36.91, 86.06},      {184.66, 68.41, 191.73, 68.41},   {184.66, 73.41, 191.73, 73.41},
    {122.68, 69.09, 126.93, 69.09},   {152.48, 73.56, 156.72, 73.56},   {91.63, 117.56, 95.88, 117.56},
    {91.56, 127.87, 95.81, 127.87},   {110.45, 153.88, 129.2, 153.88},  {131.44, 159.22, 159.47, 159.22},
    {163.45, 171.83, 191.47, 171.83}, {110.45, 189.19, 129.2, 189.19},  {163.45, 195.83, 191.47, 195.83},
    {131.44, 207.14, 159.47, 207.14}, {191.47, 201.8, 191.47, 207.14},  {153.97, 183.85, 153.97, 189.19},
    {185.93, 201.8, 185.93, 207.14},  {129.2, 153.88, 129.2, 159.22},   {110.45, 201.8, 110.45, 207.14},
};
// Its writing dots.
const std::vector<FormLine> kPnd1kCoverDots = {
    {178.1, 50.51, 190.7, 50.51},     {18.7, 59.01, 116.5, 59.01},      {35.8, 64.31, 56.2, 64.31},
    {68.8, 64.31, 74.7, 64.31},       {81.6, 64.31, 85.4, 64.31},       {94.6, 64.31, 116.1, 64.31},
    {25.7, 69.61, 50.9, 69.61},       {57.3, 69.61, 61.6, 69.61},       {75.0, 69.61, 99.7, 69.61},
    {104.9, 69.61, 116.7, 69.61},     {24.4, 74.91, 61.4, 74.91},       {76.0, 74.91, 115.8, 74.91},
    {32.3, 80.21, 67.8, 80.21},       {76.2, 80.21, 116.5, 80.21},      {184.9, 72.61, 190.6, 72.61},
    {177.15, 120.86, 187.48, 120.86}, {177.15, 126.78, 187.48, 126.78},   {153.7, 132.91, 192.8, 132.91},
    {165.6, 137.21, 192.5, 137.21},   {39.9, 176.71, 58.8, 176.71},     {67.9, 176.71, 96.5, 176.71},
    {78.5, 232.23, 132.8, 232.23},    {77.9, 238.22, 133.4, 238.22},    {82.3, 244.21, 143.4, 244.21},
    {81.7, 250.22, 88.5, 250.22},     {95.4, 250.22, 120.9, 250.22},    {127.6, 250.22, 143.4, 250.22},
};

// The names the form offers are exactly those the print step sets and
// shows, so a misspelt name in the layout or in the print fails here.
TEST(Pnd1kCoverLayout, OffersEveryObjectThePrintSetsAndHidesItsPictures)
{
    ASSERT_EQ(pnd1kCoverTexts().size(), 86);
    ASSERT_EQ(pnd1kCoverMarks().size(), 6u);
    auto form = openPnd1kCover();
    expectOffersExactly(*form, pnd1kCoverTexts(), pnd1kCoverMarks());
}

// One portrait A4 page that binds no data: everything printed on it comes
// from the texts and pictures the print step sets. Unfilled, it draws no
// mark.
TEST(Pnd1kCoverLayout, OnePortraitA4PageWithoutBoundData)
{
    auto form = openPnd1kCover();
    expectOneUnboundPortraitA4Page(*form);
    int marks = 0;
    for (const reports::DrawItem& item : form->page(0).items)
        marks += item.kind == DrawKind::Tick;
    EXPECT_EQ(marks, 0);
}

TEST(Pnd1kCoverLayout, RulesAndDotsLieOnTheBlank)
{
    auto form = openPnd1kCover();
    expectOnBlank(*form, 0, kPnd1kCoverRules, false);
    expectOnBlank(*form, 0, kPnd1kCoverDots, true);
}

// Each picture shown stands in its own square, and only the pictures
// shown are drawn.
TEST(Pnd1kCoverLayout, EachPictureShownStandsInItsSquare)
{
    expectEachMarkShownInItsSquare(openPnd1kCover, pnd1kCoverMarks());
}

// A 13-character tax id stands one character a cell in the blank's cells,
// grouped 1-4-5-2-1; a 10-character one fills the first ten and leaves the
// last three blank. The postcode takes its five cells; the branch as stored
// stands right-aligned in its five.
TEST(Pnd1kCoverLayout, DigitsStandInTheFormsCells)
{
    const std::vector<CellGroup> taxIdCells = {
        {58.67, 62.4, 1}, {64.26, 79.42, 4}, {81.28, 100.25, 5}, {102.28, 109.81, 2}, {111.68, 115.49, 1}};
    const struct {
        QString taxId;
        QString first;
        int offset;
    } ids[] = {{QStringLiteral("0105551234567"), QStringLiteral("TextVatId%1"), 1301},
               {QStringLiteral("3101234567"), QStringLiteral("Text%1"), 15}};
    for (const auto& id : ids) {
        SCOPED_TRACE(testing::Message() << id.taxId.size() << " characters");
        auto form = openPnd1kCover();
        for (int i = 0; i < id.taxId.size(); ++i)
            form->SetText(id.first.arg(id.offset + i), vb::Variant(id.taxId.mid(i, 1)));
        expectOneCharacterACell(*form, 0, taxIdCells, 39.05, 4.66, id.taxId);
    }
    auto form = openPnd1kCover();
    const QString postcode = QStringLiteral("10500");
    for (int i = 0; i < 5; ++i)
        form->SetText(QStringLiteral("TextP%1").arg(i + 1), vb::Variant(postcode.mid(i, 1)));
    form->SetText(QStringLiteral("TextBranch"), vb::Variant(QStringLiteral("12")));
    {
        SCOPED_TRACE("postcode");
        expectOneCharacterACell(*form, 0, {{36.91, 55.63, 5}}, 81.7, 4.36, postcode);
    }
    SCOPED_TRACE("branch");
    expectOneCharacterACell(*form, 0, {{97.54, 116.33, 5}}, 49.53, 4.4, QStringLiteral("   12"));
}

// The baht and satang of each amount row in its two cells, the count in
// its box: income types 1 to 5 at their rows, then the total.
std::vector<std::pair<QString, PlacedValue>> pnd1kAmountValues()
{
    const double rows[] = {153.88, 171.83, 183.85, 189.87, 195.83, 201.8};
    std::vector<std::pair<QString, PlacedValue>> v;
    for (int t = 1; t <= 6; ++t) {
        const double top = rows[t - 1] - 0.3;
        const QString prefix = t == 6 ? QStringLiteral("TextGAmount") : "TextAmount" + QString::number(t);
        v.push_back({prefix + "1", {t == 6 ? "12,345" : "1,234", {110.45, top, 18.75, 5.9}}});
        v.push_back({prefix + "2", {t == 6 ? "499,999,999" : "99,999,999", {131.44, top, 22.53, 5.9}}});
        v.push_back({prefix + "2c", {"50", {153.97, top, 5.5, 5.9}}});
        v.push_back({prefix + "3", {t == 6 ? "49,999,999" : "9,999,999", {163.45, top, 22.48, 5.9}}});
        v.push_back({prefix + "3c", {"05", {185.93, top, 5.54, 5.9}}});
    }
    return v;
}

// Every value in its own box, beside the form's words: the withholder,
// address parts on their dots, the tax year and the revenue offices, the
// amounts in their cells, the filing details, the signer and the filing
// date; long names shrink into their place and nothing is cut.
TEST(Pnd1kCoverLayout, EachValueStandsInItsOwnBox)
{
    std::vector<std::pair<QString, PlacedValue>> values = {
        {"TextPuharkName", {"บริษัท ไทยพัฒนาอุตสาหกรรมเครื่องจักรกลและอิเล็กทรอนิกส์ จำกัด (มหาชน)", {18.7, 53.4, 97.8, 5.9}}},
        {"TextAddr1", {"อาคารชาญอิสสระ", {35.8, 58.7, 21.4, 5.9}}},
        {"TextAddr2", {"2501", {68.8, 58.7, 5.9, 5.9}}},
        {"TextAddr3", {"25", {81.1, 58.7, 4.3, 5.9}}},
        {"TextAddr4", {"90/12-14", {25.2, 64.0, 25.7, 5.9}}},
        {"TextAddr5", {"12", {56.7, 64.0, 4.9, 5.9}}},
        {"TextAddr6", {"สุขุมวิท 101/1", {75.0, 64.0, 24.7, 5.9}}},
        {"TextAddr7", {"เจริญกรุง", {24.4, 69.3, 37.0, 5.9}}},
        {"TextAddr8", {"ทุ่งวัดดอน", {76.0, 69.3, 39.8, 5.9}}},
        {"TextAddr9", {"สาทร", {32.3, 74.6, 35.5, 5.9}}},
        {"TextAddr10", {"กรุงเทพมหานคร", {76.2, 74.6, 40.3, 5.9}}},
        {"TextAddr12", {"โทร. 02-234-5678 ต่อ 1234", {57.5, 80.5, 59.0, 6.0}}},
        {"TextYear", {"2567", {178.1, 44.9, 12.6, 5.9}}},
        {"TextPT1", {"สำนักงานสรรพากรพื้นที่กรุงเทพมหานคร 10", {123.5, 52.6, 71.7, 5.0}}},
        {"TextPT2", {"สำนักงานสรรพากรจังหวัดนนทบุรี", {123.5, 56.9, 71.7, 5.0}}},
        {"TextAdditional", {"12", {184.66, 68.41, 7.07, 5.0}}},
        {"TextPages", {"125", {177.0, 114.8, 10.7, 5.9}}},
        {"TextMT2Detail", {"3", {177.0, 120.8, 10.7, 5.9}}},
        {"TextMT2Detail2", {"0702/12345/2567", {153.7, 127.3, 39.1, 5.9}}},
        {"TextBookNumber", {"กค 0702/1234", {39.9, 171.1, 18.9, 5.9}}},
        {"TextBookDate", {"15 มกราคม 2567", {67.9, 171.1, 28.6, 5.9}}},
        {"TextTotalThai", {"***สี่สิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าบาทยี่สิบห้าสตางค์***", {19.3, 207.14, 172.17, 4.15}}},
        {"TextPayName", {"นางสาวประภาพรรณ ศรีสุวรรณวงศ์", {77.9, 232.2, 55.5, 5.9}}},
        {"TextPosition", {"ผู้อำนวยการฝ่ายบัญชีและการเงิน", {82.3, 238.2, 61.1, 5.9}}},
        {"TextPayDay", {"15", {81.7, 244.2, 6.8, 5.9}}},
        {"TextPayMonth", {"กุมภาพันธ์", {95.4, 244.2, 25.5, 5.9}}},
        {"TextPayYear", {"2568", {127.6, 244.2, 15.8, 5.9}}},
    };
    const auto amounts = pnd1kAmountValues();
    values.insert(values.end(), amounts.begin(), amounts.end());
    auto form = openPnd1kCover();
    std::vector<PlacedValue> placed;
    for (const auto& [name, v] : values) {
        form->SetText(name, vb::Variant(v.value));
        // As its box prints it (the building without the form's "อาคาร").
        const reports::ReportObject& box = form->layout().object(*form->layout().find(name));
        placed.push_back({box.shown(v.value), v.box});
    }
    expectEachInItsBox(*form, 0, placed);
    EXPECT_TRUE(form->warnings().filter(QStringLiteral("cut")).isEmpty()) << form->warnings().join(u'\n').toStdString();
}

}  // namespace
