// The PND54 form layout of the program folder: one portrait A4 page that
// offers every object the print step fills, its marks hidden until shown;
// the form's rules and writing lines stand where the blank has them, and
// each value stands in its own box of the blank, whichever section is filled.
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"

#include "LaidOutPage.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

using reports::DrawKind;
using reports::Report;

namespace {

std::unique_ptr<Report> openPnd54Form()
{
    return Report::open(
        QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir/Report/reportpnd54.rpt")));
}

// The text objects the print step writes: the withholder block, both
// section blocks, the signers and the filing date.
QStringList printedTexts()
{
    QStringList names = {"TextPuharkName", "TextAddr12", "TextMT8DETAIL", "TextMT11DETAIL", "TextRate",
                         "TextPayName1",   "TextPayName2", "TextPosition1", "TextPosition2", "TextPayDay",
                         "TextPayMonth",   "TextPayYear"};
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("TextAddr%1").arg(i);
    for (int i = 1; i <= 5; ++i)
        names << QStringLiteral("TextP%1").arg(i);
    for (int i = 15; i <= 27; ++i)
        names << QStringLiteral("Text%1").arg(i);
    for (const QString& section : {QStringLiteral("TextType1"), QStringLiteral("TextType2")}) {
        for (const char* part : {"Name", "Addr1", "Addr2", "Addr3", "Addr4", "Amount", "Amount2", "Harkvi",
                                 "Harkvi2", "Other", "Other2", "Total", "Total2", "TotalThai", "Day", "Month",
                                 "Year", "Doc"})
            names << section + QLatin1String(part);
    }
    return names;
}

// The marks the print step shows, each with the blank's square it stands in.
struct Mark {
    QString name;
    QRectF square;
};

std::vector<Mark> marks()
{
    std::vector<Mark> m = {{"PicType1", {121.84, 35.73, 4.74, 4.57}},
                           {"PicType2", {122.09, 44.24, 4.74, 4.53}},
                           {"PicCase1", {37.68, 160.82, 4.74, 4.53}},
                           {"PicCase2", {57.83, 160.82, 4.74, 4.53}},
                           {"PicMT5", {88.0, 109.39, 3.0, 3.72}},
                           {"PicMT6", {88.0, 118.7, 3.0, 3.64}},
                           {"PicMT7", {88.0, 123.35, 3.0, 3.64}}};
    for (int k = 0; k < 4; ++k) {
        const double top = 109.39 + 4.65 * k;
        m.push_back({QStringLiteral("PicMT%1").arg(k + 1), {17.95, top, 3.0, 3.7}});
        m.push_back({QStringLiteral("PicMT%1").arg(k + 8), {144.0, top, 3.0, 3.7}});
    }
    return m;
}

// The blank's ruled lines, box edges and writing dots (pnd54.pdf, page 1).
const FormLine kPnd54Rules[] = {
    {12.36, 32.51, 117.94, 32.51},   {121.16, 32.51, 200.83, 32.51},  {119.63, 58.76, 204.22, 58.76},
    {119.63, 72.56, 206.25, 72.56},  {119.63, 104.22, 206.25, 104.22}, {12.36, 247.35, 199.98, 247.35},
    {11.77, 285.62, 203.96, 285.62}, {119.8, 31.75, 119.8, 104.39},    {54.27, 34.12, 58.5, 34.12},
    {90.93, 39.03, 111.93, 39.03},   {54.44, 33.95, 54.44, 39.2},      {118.03, 33.87, 118.03, 39.2},
    {30.48, 75.82, 49.78, 75.82},    {30.65, 75.69, 30.65, 80.35},     {156.04, 135.42, 192.02, 135.42},
    {193.63, 139.78, 199.81, 139.78}, {156.17, 135.3, 156.17, 139.95}, {199.69, 135.3, 199.69, 139.95},
    {193.63, 227.33, 199.81, 227.33}, {61.3, 141.44, 69.0, 141.44},    {68.88, 141.31, 68.88, 146.3},
    {146.3, 171.58, 163.32, 171.58}, {116.67, 228.56, 125.31, 228.56}, {120.31, 282.83, 137.24, 282.83},
    {37.85, 160.7, 37.85, 165.52},
    // The form number's frame, its straight runs between the rounded corners.
    {159.5, 7.94, 197.0, 7.94},       {159.5, 25.78, 197.0, 25.78},     {156.14, 11.3, 156.14, 22.4},
    {200.28, 11.3, 200.28, 22.4},
};
const FormLine kPnd54Dots[] = {
    {12.45, 50.38, 117.94, 50.38},  {30.82, 91.27, 117.86, 91.27},  {72.98, 188.64, 197.61, 188.64},
    {155.53, 193.89, 198.04, 193.89}, {56.9, 238.93, 114.98, 238.93}, {26.08, 263.48, 86.44, 263.48},
    {133.01, 269.83, 192.87, 269.83}, {29.89, 276.18, 86.87, 276.18}, {63.67, 79.84, 118.28, 79.84},
};

TEST(Pnd54Layout, OffersEveryObjectThePrintSetsAndHidesItsMarks)
{
    auto form = openPnd54Form();
    for (const QString& name : printedTexts()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NO_THROW(form->SetText(name, vb::Variant(QStringLiteral("1"))));
        EXPECT_EQ(form->text(name), QStringLiteral("1"));
    }
    for (const Mark& mark : marks()) {
        SCOPED_TRACE(mark.name.toStdString());
        EXPECT_TRUE(form->isSuppressed(mark.name)) << "a mark must start hidden";
    }
}

// One portrait A4 page that binds no data: everything printed on it comes
// from the texts and marks the print step sets. Unfilled, it draws no mark.
TEST(Pnd54Layout, OnePortraitA4PageWithoutBoundData)
{
    auto form = openPnd54Form();
    for (const reports::Section& section : form->layout().sections) {
        for (const reports::ReportObject& obj : section.objects)
            EXPECT_TRUE(obj.source.isEmpty()) << obj.source.toStdString();
    }
    ASSERT_EQ(form->pageCount(), 1);
    EXPECT_FALSE(form->page(0).landscape);
    EXPECT_EQ(form->pageSize(0), QSizeF(210, 297));
    for (const reports::DrawItem& item : form->page(0).items)
        EXPECT_NE(item.kind, DrawKind::Tick);
}

TEST(Pnd54Layout, RulesAndDotsLieOnTheBlank)
{
    auto form = openPnd54Form();
    const struct {
        const char* what;
        const FormLine* lines;
        size_t count;
        bool dotted;
    } sets[] = {{"rule", kPnd54Rules, std::size(kPnd54Rules), false},
                {"dots", kPnd54Dots, std::size(kPnd54Dots), true}};
    for (const auto& set : sets) {
        for (size_t i = 0; i < set.count; ++i) {
            const FormLine& f = set.lines[i];
            SCOPED_TRACE(testing::Message() << set.what << " " << f.x1 << "," << f.y1 << " to " << f.x2 << "," << f.y2);
            EXPECT_GE(covered(*form, 0, f, set.dotted), 0.9);
        }
    }
}

// Each mark shown stands in its own square of the blank, and only the
// marks shown are drawn.
TEST(Pnd54Layout, EachMarkShownStandsInItsSquare)
{
    for (const Mark& mark : marks()) {
        SCOPED_TRACE(mark.name.toStdString());
        auto form = openPnd54Form();
        form->setSuppress(mark.name, false);
        int drawn = 0;
        for (const reports::DrawItem& item : form->page(0).items) {
            if (item.kind != DrawKind::Tick)
                continue;
            ++drawn;
            EXPECT_TRUE(mark.square.contains(item.rect.center()));
        }
        EXPECT_EQ(drawn, 1);
    }
}

// The tax id's characters go one a cell into the blank's thirteen cells,
// grouped 1-2-1-3-5-1; a 10-character id fills the first ten and leaves
// the last three blank.
TEST(Pnd54Layout, TaxIdDigitsStandInTheFormsCells)
{
    const double cells[13][2] = {{54.44, 58.34},  {60.2, 64.28},   {64.28, 68.37},   {70.19, 74.08},
                                 {76.07, 80.29},  {80.29, 84.51},  {84.51, 88.73},   {91.1, 95.23},
                                 {95.23, 99.36},  {99.36, 103.5},  {103.5, 107.63},  {107.63, 111.76},
                                 {114.3, 118.03}};
    for (const QString& taxId : {QStringLiteral("0105551234567"), QStringLiteral("3101234567")}) {
        auto form = openPnd54Form();
        for (int i = 0; i < taxId.size(); ++i)
            form->SetText(QStringLiteral("Text%1").arg(15 + i), vb::Variant(taxId.mid(i, 1)));
        for (int cell = 0; cell < 13; ++cell) {
            SCOPED_TRACE(testing::Message() << taxId.size() << " characters, cell " << cell + 1);
            const QRectF area(cells[cell][0], 34.12, cells[cell][1] - cells[cell][0], 4.91);
            EXPECT_EQ(textsWithin(*form, 0, area).join(QString()), taxId.mid(cell, 1));
        }
    }
}

// A value and the blank's box or writing line it belongs in.
struct Pnd54Placed {
    const char* name;
    QString value;
    QRectF box;
};

// The withholder, the signers and the filing date, printed whatever the section.
std::vector<Pnd54Placed> commonValues()
{
    return {
        {"TextPuharkName", "บริษัท ไทยพัฒนาอุตสาหกรรมเครื่องจักรกล จำกัด", {12, 43.5, 106, 7}},
        {"TextAddr1", "สาทรธานี", {43, 53.5, 38.5, 6}},
        {"TextAddr4", "90/12", {55.5, 58.8, 13.5, 6}},
        {"TextAddr7", "สาทรเหนือ", {42.5, 64.1, 25, 6}},
        {"TextAddr10", "กรุงเทพมหานคร", {75, 69.4, 43.5, 6}},
        {"TextP1", "1", {30.65, 75.82, 3.8, 4.4}},
        {"TextP5", "0", {45.86, 75.82, 3.8, 4.4}},
        {"TextAddr12", "02-234-5678", {67.5, 74.6, 51, 6}},
        {"TextPayName1", "นางสาวประภาพรรณ ศรีสุวรรณวงศ์", {27, 264.5, 59.5, 6}},
        {"TextPosition2", "ผู้อำนวยการฝ่ายบัญชี", {137.5, 270.5, 58, 6}},
        {"TextPayDay", "15", {86.32, 277.66, 8.34, 5.17}},
        {"TextPayMonth", "11", {103.6, 277.66, 9.1, 5.17}},
        {"TextPayYear", "2569", {120.31, 277.66, 16.93, 5.17}},
    };
}

// Each section's values in their boxes (beside the form's own words): the
// amounts' baht and satang in the two cells of their row, a digit a cell
// (the baht's separators left out), the dates in their three boxes, the
// rate in its box; long names and income descriptions shrink (and wrap)
// into their place, never below 7 points: nothing is cut.
TEST(Pnd54Layout, EachValueStandsInItsOwnBox)
{
    const std::vector<Pnd54Placed> section70 = {
        {"TextType1Name", "Global Engineering Consultants Pte. Ltd.", {31, 86.2, 87.5, 6}},
        {"TextType1Addr4", "สิงคโปร์", {72, 96.8, 46.5, 6}},
        {"TextMT8DETAIL", "ค่าบริการที่ปรึกษาด้านวิศวกรรม", {189.5, 103.5, 19.5, 9.5}},
        // The form leaves the detail of type 1.11 a corner after its "(ระบุ)":
        // a short one prints whole there, a long one is cut and reported.
        {"TextMT11DETAIL", "ค่าทนาย", {199.5, 122, 9.5, 9.5}},
        {"TextType1Amount", "1,234,567", {156.04, 135.42, 35.98, 4.36}},
        {"TextType1Amount2", "89", {193.63, 135.42, 6.18, 4.36}},
        {"TextRate", "15", {61.43, 141.44, 7.45, 4.74}},
        {"TextType1Harkvi", "185,185", {156.04, 141.77, 35.98, 4.36}},
        {"TextType1Other2", "00", {193.63, 148.12, 6.18, 4.36}},
        {"TextType1Total", "185,186", {156.04, 154.47, 35.98, 4.36}},
        {"TextType1TotalThai", "***หนึ่งแสนแปดหมื่นห้าพันหนึ่งร้อยแปดสิบหกบาทสิบแปดสตางค์***", {45, 153, 110, 6}},
        {"TextType1Day", "5", {112.31, 166.41, 8.38, 5.17}},
        {"TextType1Month", "11", {129.6, 166.41, 9.1, 5.17}},
        {"TextType1Year", "2569", {146.3, 166.41, 17.02, 5.17}},
        {"TextType1Doc", "FX-2569-000123", {60, 171.6, 58, 6}},
    };
    const std::vector<Pnd54Placed> section70Bis = {
        {"TextType2Name", "Global Engineering Consultants Holdings Pte. Ltd.", {74, 182.6, 126, 6}},
        {"TextType2Addr1", "80/1", {41, 188.9, 20.5, 6}},
        {"TextType2Addr3", "Singapore", {109, 188.9, 36, 6}},
        {"TextType2Amount", "12,345,678", {156.04, 203.92, 35.98, 4.36}},
        {"TextType2Amount2", "90", {193.63, 203.92, 6.18, 4.36}},
        {"TextType2Harkvi2", "57", {193.63, 210.27, 6.18, 4.36}},
        {"TextType2Other", "0", {156.04, 216.62, 35.98, 4.36}},
        {"TextType2Total", "1,234,567", {156.04, 222.97, 35.98, 4.36}},
        {"TextType2Day", "25", {116.8, 228.56, 8.38, 5.16}},
        {"TextType2Month", "12", {134.1, 228.56, 9.1, 5.16}},
        {"TextType2Year", "2569", {150.79, 228.56, 17.02, 5.16}},
        {"TextType2Doc", "FX-2569-000124", {58, 233.8, 60, 6}},
    };
    for (const auto* section : {&section70, &section70Bis}) {
        auto form = openPnd54Form();
        std::vector<Pnd54Placed> values = commonValues();
        values.insert(values.end(), section->begin(), section->end());
        for (const Pnd54Placed& v : values)
            form->SetText(QString::fromLatin1(v.name), vb::Variant(v.value));
        for (const Pnd54Placed& v : values) {
            SCOPED_TRACE(v.name);
            const QStringList drawn = textsWithin(*form, 0, v.box);
            // A wrapped value is drawn with its line breaks; an amount a digit a cell.
            EXPECT_TRUE(drawn.contains(v.value)
                        || drawn.join(QString()).remove(u'\n') == QString(v.value).remove(u','))
                << drawn.join(u'|').toStdString();
        }
        for (const reports::DrawItem& item : form->page(0).items)
            EXPECT_FALSE(item.value && item.cut) << "cut: " << item.text.toStdString();
    }
}

}  // namespace
