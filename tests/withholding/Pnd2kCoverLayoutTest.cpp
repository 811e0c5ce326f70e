// The PND2K cover layout of the program folder: one portrait A4 page that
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

namespace {

constexpr const char* kPnd2kCoverFile = "reportpnd2khead.rpt";

// The text objects the print step sets: those of the PND1 and PND2 covers
// but income type 1, the surcharge, the grand total and the approval
// letter, with the two revenue offices.
QStringList pnd2kCoverTexts()
{
    QStringList names = lineReturnCoverTexts();
    for (const char* name : {"TextAmount11", "TextAmount12", "TextAmount12c", "TextAmount13", "TextAmount13c",
                             "TextOther", "TextOther2", "TextTotal", "TextTotal2", "TextBookNumber", "TextBookDate"})
        names.removeAll(QString::fromLatin1(name));
    names << "TextPT1" << "TextPT2";
    return names;
}

// The pictures the print step shows, each with the square it stands in:
// filing on paper or media, normal or additional filing (the blank's
// squares), and the two revenue offices' marks, before their names under
// the tax year (the form has no place of its own for them).
std::vector<NamedSquare> pnd2kCoverMarks()
{
    return {{"PicMT1", {91.75, 119.0, 4.1, 4.1}},   {"PicMT2", {91.75, 124.9, 4.1, 4.1}},
            {"PicNormal", {122.7, 69.0, 4.2, 4.2}}, {"PicAddi", {152.5, 69.0, 4.2, 4.2}},
            {"PT1", {119.4, 52.4, 3.4, 3.4}},       {"PT2", {119.4, 58.2, 3.4, 3.4}}};
}

// The blank's rules and box edges (pnd2k-cover.pdf, page 1).
const std::vector<FormLine> kPnd2kCoverRules = {
    {117.68, 39.17, 117.68, 77.91},   {117.88, 62.8, 195.25, 62.8},     {17.75, 195.47, 195.25, 195.47},
    {17.75, 234.39, 195.25, 234.39},  {117.89, 76.85, 194.9, 76.85},    {117.89, 106.46, 194.9, 106.46},
    {117.89, 76.85, 117.89, 106.46},  {158.49, 23.5, 158.49, 34.4},     {58.62, 38.95, 62.35, 38.95},
    {64.25, 43.63, 79.41, 43.63},     {81.28, 38.95, 100.25, 38.95},    {102.23, 43.61, 109.78, 43.61},
    {111.68, 38.93, 115.44, 38.93},   {58.62, 38.95, 58.62, 43.63},     {115.44, 38.93, 115.44, 43.63},
    {97.49, 49.42, 116.32, 49.42},    {97.49, 53.81, 116.32, 53.81},    {36.9, 81.6, 55.64, 81.6},
    {36.9, 85.96, 55.64, 85.96},      {36.9, 81.6, 36.9, 85.96},        {122.91, 69.42, 126.72, 69.42},
    {152.68, 73.23, 156.49, 73.23},   {184.61, 68.28, 191.71, 68.28},   {184.61, 73.28, 191.71, 73.28},
    {91.98, 119.42, 95.31, 119.42},   {91.98, 128.68, 95.31, 128.68},   {112.04, 158.65, 130.77, 158.65},
    {133.21, 163.98, 155.74, 163.98}, {155.65, 171.04, 161.19, 171.04}, {164.25, 178.09, 186.79, 178.09},
    {186.69, 185.15, 192.23, 185.15}, {112.04, 192.2, 130.77, 192.2},   {192.23, 186.87, 192.23, 192.2},
    {155.65, 158.65, 155.65, 163.98}, {186.69, 179.81, 186.69, 185.15},
};
// Its writing dots.
const std::vector<FormLine> kPnd2kCoverDots = {
    {177.63, 50.25, 190.5, 50.25},    {18.8, 58.97, 116.25, 58.97},     {35.31, 64.3, 56.05, 64.3},
    {68.24, 64.3, 74.51, 64.3},       {80.6, 64.3, 85.17, 64.3},        {94.15, 64.3, 115.91, 64.3},
    {24.72, 69.55, 50.8, 69.55},      {56.22, 69.55, 61.89, 69.55},     {74.51, 69.55, 100.08, 69.55},
    {104.48, 69.55, 116.59, 69.55},   {23.96, 74.89, 61.81, 74.89},     {75.52, 74.89, 115.57, 74.89},
    {32.3, 80.14, 67.8, 80.14},       {75.78, 80.14, 116.33, 80.14},    {185.2, 72.57, 190.45, 72.57},
    {172.89, 122.22, 184.4, 122.22},  {172.89, 128.14, 184.4, 128.14},  {153.25, 134.11, 188.98, 134.11},
    {165.1, 138.81, 189.31, 138.81},  {81.53, 215.1, 131.4, 215.1},     {80.86, 220.43, 131.49, 220.43},
    {85.34, 225.68, 141.56, 225.68},  {84.16, 231.01, 91.86, 231.01},   {98.04, 231.01, 122.68, 231.01},
    {129.88, 231.01, 141.48, 231.01},
};

// The names the form offers are exactly those the print step sets and
// shows, so a misspelt name in the layout or in the print fails here.
TEST(Pnd2kCoverLayout, OffersEveryObjectThePrintSetsAndHidesItsPictures)
{
    auto form = openShippedLayout(kPnd2kCoverFile);
    const QStringList texts = pnd2kCoverTexts();
    ASSERT_EQ(texts.size(), 79);
    ASSERT_EQ(pnd2kCoverMarks().size(), 6u);
    expectOffersExactly(*form, texts, pnd2kCoverMarks());
}

// One portrait A4 page that binds no data; unfilled, it draws no mark but
// none at all (this form's instructions carry no check mark).
TEST(Pnd2kCoverLayout, OnePortraitA4PageWithoutBoundData)
{
    auto form = openShippedLayout(kPnd2kCoverFile);
    expectOneUnboundPortraitA4Page(*form);
    EXPECT_TRUE(ticksDrawn(*form, 0).empty());
}

TEST(Pnd2kCoverLayout, RulesAndDotsLieOnTheBlank)
{
    auto form = openShippedLayout(kPnd2kCoverFile);
    expectOnBlank(*form, 0, kPnd2kCoverRules, false);
    expectOnBlank(*form, 0, kPnd2kCoverDots, true);
}

// Each picture shown stands in its own square, and only the picture shown
// is drawn.
TEST(Pnd2kCoverLayout, EachPictureShownStandsInItsSquare)
{
    expectEachPictureInItsSquare(kPnd2kCoverFile, pnd2kCoverMarks(), 0);
}

// A 13-character tax id stands one character a cell in the blank's cells,
// grouped 1-4-5-2-1; a 10-character one fills the first ten and leaves the
// last three blank. The postcode takes its five cells; the branch as stored
// stands right-aligned in its five.
TEST(Pnd2kCoverLayout, DigitsStandInTheFormsCells)
{
    const CellRow taxId{cellsOf(58.62, 56.82, {1, 4, 5, 2, 1}, 1.91), 38.95, 4.68};
    expectCharactersInCells(kPnd2kCoverFile, QStringLiteral("0105551234567"), QStringLiteral("TextVatId%1"), 1301,
                            taxId);
    expectCharactersInCells(kPnd2kCoverFile, QStringLiteral("3101234567"), QStringLiteral("Text%1"), 15, taxId);
    expectCharactersInCells(kPnd2kCoverFile, QStringLiteral("10500"), QStringLiteral("TextP%1"), 1,
                            {cellsOf(36.9, 18.74, {5}, 0), 81.6, 4.36});
    expectTextInCells(kPnd2kCoverFile, QStringLiteral("TextBranch"), QStringLiteral("12"),
                      {cellsOf(97.49, 18.83, {5}, 0), 49.42, 4.39}, QStringLiteral("   12"));
}

// The characters of the tax id, the branch and the postcode print black in
// the form's grey cells.
TEST(Pnd2kCoverLayout, TheCellsCharactersPrintBlack)
{
    auto form = openShippedLayout(kPnd2kCoverFile);
    const QString taxId = QStringLiteral("0105551234567");
    for (int i = 0; i < taxId.size(); ++i)
        form->SetText(QStringLiteral("TextVatId%1").arg(1301 + i), vb::Variant(taxId.mid(i, 1)));
    for (int i = 1; i <= 5; ++i)
        form->SetText(QStringLiteral("TextP%1").arg(i), vb::Variant(QString::number(i)));
    form->SetText(QStringLiteral("TextBranch"), vb::Variant(QStringLiteral("00012")));
    const struct {
        const char* what;
        QRectF cells;
        int characters;
    } rows[] = {{"tax id", {58.62, 38.95, 56.82, 4.68}, 13},
                {"branch", {97.49, 49.42, 18.83, 4.39}, 5},
                {"postcode", {36.9, 81.6, 18.74, 4.36}, 5}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.what);
        int drawn = 0;
        for (const reports::DrawItem& item : form->page(0).items) {
            if (item.kind != reports::DrawKind::Text || !r.cells.contains(item.rect.center()))
                continue;
            ++drawn;
            EXPECT_EQ(item.color, QColor(Qt::black)) << item.text.toStdString();
        }
        EXPECT_EQ(drawn, r.characters);
    }
}

// Under the signature the form leaves its paper empty down to its foot:
// nothing is drawn there, the revenue offices filled and marked or not.
TEST(Pnd2kCoverLayout, NothingIsDrawnBetweenTheSignatureAndTheFoot)
{
    auto form = openShippedLayout(kPnd2kCoverFile);
    form->SetText(QStringLiteral("TextPT1"), vb::Variant(QStringLiteral("สำนักงานสรรพากรพื้นที่กรุงเทพมหานคร 12")));
    form->SetText(QStringLiteral("TextPT2"), vb::Variant(QStringLiteral("สำนักงานสรรพากรจังหวัดนครศรีธรรมราช")));
    form->setSuppress(QStringLiteral("PT1"), false);
    form->setSuppress(QStringLiteral("PT2"), false);
    const QRectF empty(0, 242, 210, 26);
    for (const reports::DrawItem& item : form->page(0).items) {
        const QRectF at = item.kind == reports::DrawKind::Line ? QRectF(item.line.p1(), item.line.p2()) : item.rect;
        EXPECT_FALSE(empty.intersects(at.normalized().adjusted(-0.01, -0.01, 0.01, 0.01)))
            << item.text.toStdString() << " at " << at.x() << "," << at.y();
    }
}

// The count, baht and satang of each of the form's four income rows and
// their total, each in its own cell.
std::vector<Placed> pnd2kAmountValues()
{
    std::vector<Placed> v;
    for (int row = 0; row < 5; ++row) {
        const double top = 158.65 + 7.055 * row;
        const QString prefix = row == 4 ? QStringLiteral("TextGAmount") : "TextAmount" + QString::number(row + 2);
        v.push_back({prefix + "1", row == 4 ? "12,345" : "1,234", {112.04, top, 18.73, 5.33}});
        v.push_back({prefix + "2", row == 4 ? "499,999,999" : "99,999,999", {133.21, top, 22.53, 5.33}});
        v.push_back({prefix + "2c", "50", {155.65, top, 5.54, 5.33}});
        v.push_back({prefix + "3", row == 4 ? "49,999,999" : "9,999,999", {164.25, top, 22.54, 5.33}});
        v.push_back({prefix + "3c", "05", {186.69, top, 5.54, 5.33}});
    }
    return v;
}

// Every value in its own box, beside the form's words: the withholder,
// address parts on their dots, the year, the filing details, the amounts
// in their cells, the signer, the filing date and the revenue offices;
// long names shrink into their place and nothing is cut.
TEST(Pnd2kCoverLayout, EachValueStandsInItsOwnBox)
{
    std::vector<Placed> values = {
        {"TextPuharkName", "บริษัท ไทยพัฒนาอุตสาหกรรมเครื่องจักรกลและอิเล็กทรอนิกส์ จำกัด (มหาชน)", {18.8, 53.3, 97.5, 6}},
        {"TextAddr1", "อาคารสาทรธานี 2", {35.3, 58.7, 21.8, 5.9}},
        {"TextAddr2", "2501", {68.2, 58.7, 6.3, 5.9}},
        {"TextAddr3", "25", {80.6, 58.7, 4.6, 5.9}},
        {"TextAddr4", "90/12-14", {24.7, 64.0, 26.1, 5.9}},
        {"TextAddr5", "12", {56.2, 64.0, 5.7, 5.9}},
        {"TextAddr6", "สุขุมวิท 101/1", {74.5, 64.0, 25.6, 5.9}},
        {"TextAddr7", "เจริญกรุง", {24.0, 69.3, 37.8, 5.9}},
        {"TextAddr8", "ทุ่งวัดดอน", {75.5, 69.3, 40.1, 5.9}},
        {"TextAddr9", "สาทร", {32.3, 74.5, 35.5, 5.9}},
        {"TextAddr10", "กรุงเทพมหานคร", {75.8, 74.5, 40.6, 5.9}},
        {"TextAddr12", "โทร. 02-234-5678 ต่อ 1234", {57.5, 80.4, 58.8, 5.9}},
        {"TextYear", "2567", {177.6, 44.7, 12.9, 5.8}},
        {"TextAdditional", "12", {184.61, 68.28, 7.1, 5.0}},
        {"TextPages", "125", {172.89, 116.6, 11.51, 5.9}},
        {"TextMT2Detail", "3", {172.89, 122.5, 11.51, 5.9}},
        {"TextMT2Detail2", "0702/12345/2567", {153.25, 128.5, 35.73, 5.9}},
        {"TextTotalThai", "***ห้าสิบล้านหนึ่งพันหนึ่งร้อยเก้าสิบเก้าบาทเจ็ดสิบห้าสตางค์***", {19.84, 140.0, 172.57, 6.5}},
        {"TextPayName", "นางสาวประภาพรรณ ศรีสุวรรณวงศ์", {80.86, 214.8, 50.63, 5.9}},
        {"TextPosition", "ผู้อำนวยการฝ่ายบัญชีและการเงิน", {85.34, 220.1, 56.22, 5.9}},
        {"TextPayDay", "15", {84.16, 225.4, 7.7, 5.9}},
        {"TextPayMonth", "พฤศจิกายน", {98.04, 225.4, 24.64, 5.9}},
        {"TextPayYear", "2567", {129.88, 225.4, 11.6, 5.9}},
        {"TextPT1", "สำนักงานสรรพากรพื้นที่กรุงเทพมหานคร 12", {123.6, 50.5, 71.4, 5.8}},
        {"TextPT2", "สำนักงานสรรพากรจังหวัดนครศรีธรรมราช", {123.6, 56.3, 71.4, 5.8}},
    };
    const std::vector<Placed> amounts = pnd2kAmountValues();
    values.insert(values.end(), amounts.begin(), amounts.end());
    expectEachValueInItsBox(kPnd2kCoverFile, values);
}

}  // namespace
