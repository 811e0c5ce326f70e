// The SPS1-10 form layouts of the program folder. Part 1 is one landscape
// A4 page that offers every text object and picture the print sets, its
// media marks hidden until shown; part 2 binds every column of the page
// rows, one landscape page a row, ten employees a page. On both, the
// form's rules and writing dots stand where the blanks have them, one
// digit stands in each cell, and each value stands in its own box.
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"

#include "LaidOutPage.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using reports::DrawKind;
using reports::Report;

namespace {

std::unique_ptr<Report> openLayout(const char* file)
{
    return Report::open(QDir(QStringLiteral(KESTROVA_SOURCE_DIR))
                            .filePath(QStringLiteral("appdir/Report/") + QString::fromLatin1(file)));
}

std::unique_ptr<Report> openHead() { return openLayout("reportsps110head.rpt"); }
std::unique_ptr<Report> openDetail() { return openLayout("reportsps110detail.rpt"); }

// A value and the blank's box or writing line it belongs in.
struct Placed {
    QString name;
    QString value;
    QRectF box;
};

// Each value is drawn whole inside its box of the blank, and nothing of
// the page is cut.
void expectPlaced(Report& report, int page, const std::vector<Placed>& values)
{
    for (const Placed& v : values) {
        SCOPED_TRACE(testing::Message() << v.name.toStdString() << " \"" << v.value.toStdString() << "\"");
        const QStringList drawn = textsWithin(report, page, v.box);
        EXPECT_TRUE(drawn.contains(v.value)) << drawn.join(u'|').toStdString();
    }
    EXPECT_TRUE(report.warnings().filter(QStringLiteral("cut")).isEmpty())
        << report.warnings().join(u'\n').toStdString();
}

// The lines a page draws over the blank's: ruled lines and box edges, or
// writing dots, each covered for at least nine tenths within 0.3 mm.
void expectOnTheBlank(Report& report, const std::vector<FormLine>& rules, const std::vector<FormLine>& dots)
{
    for (const auto& [what, lines, dotted] : {std::tuple{"rule", &rules, false}, std::tuple{"dots", &dots, true}}) {
        for (const FormLine& f : *lines) {
            SCOPED_TRACE(testing::Message() << what << " " << f.x1 << "," << f.y1 << " to " << f.x2 << "," << f.y2);
            EXPECT_GE(covered(report, 0, f, dotted), 0.9);
        }
    }
}

// The characters of `text` one a cell, the cells given by their edges on
// one band of the blank; a blank in `text` stands for the gap between two
// groups of cells, which stays empty, as do the cells past the text.
void expectOneCharacterACell(Report& report, int page, const QString& text, const std::vector<double>& edges,
                             double top, double height)
{
    for (size_t cell = 0; cell + 1 < edges.size(); ++cell) {
        SCOPED_TRACE(testing::Message() << "\"" << text.toStdString() << "\", cell " << cell + 1);
        const QRectF area(edges[cell], top, edges[cell + 1] - edges[cell], height);
        EXPECT_EQ(textsWithin(report, page, area).join(QString()), text.mid(int(cell), 1).trimmed());
    }
}

// The edges of a row of cells grouped with gaps between the groups, from
// each group's left edge: a gap lies between two of them as a cell would.
std::vector<double> cellEdges(const std::vector<std::pair<double, int>>& groups, double cellWidth)
{
    std::vector<double> edges;
    for (const auto& [left, cells] : groups) {
        for (int c = 0; c <= cells; ++c)
            edges.push_back(left + c * cellWidth);
    }
    return edges;
}

// ---------------------------------------------------------------- part 1

QStringList headTexts()
{
    QStringList names = {"TextPuharkName", "TextBranchName", "TextAddress",  "TextPostCode", "TextTel",
                         "TextFax",        "TextRate",       "TextAmount",   "TextAmount2",  "TextHarkvi",
                         "TextHarkvi2",    "TextOther",      "TextOther2",   "TextTotal",    "TextTotal2",
                         "TextTotalThai",  "TextMonth",      "TextYear",     "TextPayDay",   "TextPayMonth",
                         "TextPayYear",    "TextPayName",    "TextPosition", "TextDisk",     "Texttype4detail",
                         "TextPages",      "TextRecCount"};
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("TextB%1").arg(i);
    for (int i = 1; i <= 6; ++i)
        names << QStringLiteral("TextP%1").arg(i);
    return names;
}

// The squares of the four submission media, each mark's own.
QRectF mediumSquare(int medium)
{
    const double tops[] = {151.16, 157.80, 164.48, 171.16};
    return {25.57, tops[medium - 1], 2.62, 2.62};
}

TEST(Sps110HeadLayout, OffersEveryObjectThePrintSetsAndHidesTheMediaMarks)
{
    auto form = openHead();
    const QStringList names = headTexts();
    ASSERT_EQ(names.size(), 43);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NO_THROW(form->SetText(name, vb::Variant(QStringLiteral("1"))));
        EXPECT_EQ(form->text(name), QStringLiteral("1"));
    }
    for (int medium = 1; medium <= 4; ++medium) {
        SCOPED_TRACE(medium);
        EXPECT_TRUE(form->isSuppressed(QStringLiteral("PicT%1").arg(medium))) << "a mark must start hidden";
    }
}

// One landscape A4 page bound to no data; unfilled, it prints none of the
// values and none of the marks, only the form.
TEST(Sps110HeadLayout, OneLandscapeA4PageOfTheFormAlone)
{
    auto form = openHead();
    for (const reports::Section& section : form->layout().sections) {
        for (const reports::ReportObject& obj : section.objects)
            EXPECT_TRUE(obj.source.isEmpty()) << obj.source.toStdString();
    }
    ASSERT_EQ(form->pageCount(), 1);
    EXPECT_TRUE(form->page(0).landscape);
    EXPECT_EQ(form->pageSize(0), QSizeF(297, 210));
    for (const QString& name : headTexts())
        EXPECT_TRUE(form->text(name).isEmpty()) << name.toStdString();
    for (const reports::DrawItem& item : form->page(0).items)
        EXPECT_NE(item.kind, DrawKind::Tick);
    EXPECT_TRUE(form->warnings().isEmpty()) << form->warnings().join(u'\n').toStdString();
}

TEST(Sps110HeadLayout, RulesAndDotsLieOnTheBlank)
{
    // sps1-10-part1.pdf: the contributions table, the office's panel, the
    // account and branch cells.
    const std::vector<FormLine> rules = {
        {21.97, 69.36, 136.14, 69.36},   {21.97, 132.26, 136.14, 132.26}, {21.97, 69.36, 21.97, 132.26},
        {136.14, 69.36, 136.14, 132.26}, {21.97, 77.87, 136.14, 77.87},   {94.91, 84.48, 136.14, 84.48},
        {21.97, 89.24, 136.14, 89.24},   {21.97, 96.92, 136.14, 96.92},   {21.97, 104.32, 136.14, 104.32},
        {21.97, 110.14, 136.14, 110.14}, {21.97, 117.25, 136.14, 117.25}, {21.97, 123.60, 136.14, 123.60},
        {94.91, 77.91, 94.91, 116.32},   {94.91, 123.90, 94.91, 132.18},  {126.62, 84.60, 126.62, 117.25},
        {126.62, 124.04, 126.62, 132.18}, {28.31, 89.50, 28.31, 132.18},  {157.14, 69.28, 272.51, 69.28},
        {157.14, 190.29, 272.51, 190.29}, {157.14, 69.28, 157.14, 190.29}, {272.51, 69.28, 272.51, 190.29},
        {157.14, 76.50, 272.51, 76.50},  {156.87, 124.57, 272.24, 124.57}, {157.14, 133.06, 272.51, 133.06},
        {199.56, 38.44, 207.49, 38.44},  {210.93, 44.78, 238.41, 44.78},  {241.59, 38.44, 245.55, 38.44},
        {199.56, 38.44, 199.56, 44.78},  {222.56, 38.44, 222.56, 44.78},  {245.55, 38.44, 245.55, 44.78},
        {199.56, 46.67, 223.35, 46.67},  {199.56, 53.01, 223.35, 53.01},  {211.46, 46.67, 211.46, 53.01},
    };
    const std::vector<FormLine> dots = {
        {58.00, 36.79, 135.69, 36.79},   {47.43, 44.41, 135.35, 44.41},   {63.13, 52.03, 136.10, 52.03},
        {25.41, 59.62, 135.60, 59.62},   {211.17, 59.62, 234.82, 59.62},  {46.26, 67.24, 61.54, 67.24},
        {75.84, 67.24, 104.18, 67.24},   {117.09, 67.24, 136.11, 67.24},  {76.04, 75.00, 108.93, 75.00},
        {114.43, 75.00, 134.29, 75.00},  {178.15, 82.13, 270.50, 82.13},  {178.69, 88.83, 223.73, 88.83},
        {230.86, 88.83, 261.37, 88.83},  {186.09, 95.50, 270.17, 95.50},  {167.82, 108.83, 269.94, 108.83},
        {167.98, 115.50, 269.20, 115.50}, {173.74, 122.13, 269.41, 122.13}, {178.15, 140.44, 270.48, 140.44},
        {186.09, 147.11, 269.34, 147.11}, {85.60, 153.78, 107.05, 153.78}, {85.60, 160.41, 107.05, 160.41},
        {36.80, 173.78, 57.43, 173.78},  {83.57, 173.78, 143.33, 173.78}, {168.62, 173.78, 269.92, 173.78},
        {83.68, 180.41, 144.21, 180.41}, {168.78, 180.41, 269.17, 180.41}, {87.54, 187.11, 153.78, 187.11},
        {174.61, 187.11, 268.45, 187.11}, {92.17, 193.75, 102.22, 193.75}, {109.76, 193.75, 135.30, 193.75},
        {140.76, 193.75, 152.51, 193.75},
    };
    auto form = openHead();
    expectOnTheBlank(*form, rules, dots);
}

// Each medium's mark, shown alone, stands in its own square; the squares
// themselves are drawn whether a mark is shown or not.
TEST(Sps110HeadLayout, EachMediumsMarkStandsInItsSquare)
{
    for (int medium = 1; medium <= 4; ++medium) {
        SCOPED_TRACE(medium);
        auto form = openHead();
        form->setSuppress(QStringLiteral("PicT%1").arg(medium), false);
        int drawn = 0;
        for (const reports::DrawItem& item : form->page(0).items) {
            if (item.kind != DrawKind::Tick)
                continue;
            ++drawn;
            EXPECT_TRUE(mediumSquare(medium).contains(item.rect.center()));
        }
        EXPECT_EQ(drawn, 1);
        for (int square = 1; square <= 4; ++square) {
            const QRectF s = mediumSquare(square);
            EXPECT_GE(covered(*form, 0, {s.left(), s.top(), s.right(), s.top()}, false), 0.9) << square;
        }
    }
}

// The account number's ten digits go one a cell into the blank's cells,
// grouped 2-7-1, and the branch's six into its six; an account number of
// nine digits leaves the last cell empty.
TEST(Sps110HeadLayout, AccountAndBranchDigitsStandInTheFormsCells)
{
    const std::vector<double> account = {199.56, 203.53, 207.49, 210.93, 214.89, 218.86,
                                         222.56, 226.52, 230.49, 234.45, 238.41, 241.59, 245.55};
    const std::vector<double> branch = cellEdges({{199.56, 6}}, 3.965);
    for (const QString& number : {QStringLiteral("1012345678"), QStringLiteral("101234567")}) {
        auto form = openHead();
        for (int i = 0; i < 10; ++i)
            form->SetText(QStringLiteral("TextB%1").arg(i + 1), vb::Variant(number.mid(i, 1)));
        for (int i = 0; i < 6; ++i)
            form->SetText(QStringLiteral("TextP%1").arg(i + 1), vb::Variant(QStringLiteral("000012").mid(i, 1)));
        const QString spaced = number.left(2) + u' ' + number.mid(2, 7) + u' ' + number.mid(9);
        expectOneCharacterACell(*form, 0, spaced, account, 38.44, 6.34);
        expectOneCharacterACell(*form, 0, QStringLiteral("000012"), branch, 46.67, 6.34);
    }
}

// Every value in its own box of the blank, long names shrunk into place:
// the amounts' baht and satang in the table's two cells, the total in
// words between its brackets, the count of insured persons beside "คน".
TEST(Sps110HeadLayout, EachValueStandsInItsOwnBox)
{
    const std::vector<Placed> values = {
        {"TextPuharkName", "บริษัท ไทยพัฒนาอุตสาหกรรมเครื่องจักรกลและวิศวกรรม จำกัด", {58.0, 30.8, 78.2, 6.3}},
        {"TextBranchName", "สาขานิคมอุตสาหกรรมบางปู", {47.4, 38.4, 88.0, 6.3}},
        // A short address on the first line of dots, beside the label.
        {"TextAddress", "90/12 ถนนสาทรเหนือ แขวงสีลม เขตบางรัก", {63.1, 44.3, 73.0, 7.8}},
        {"TextPostCode", "10500", {46.26, 61.2, 15.28, 6.3}},
        {"TextTel", "02-234-5678 ต่อ 112", {75.84, 61.2, 28.34, 6.3}},
        {"TextFax", "02-234-5679", {117.09, 61.2, 19.02, 6.3}},
        {"TextRate", "5", {211.17, 53.6, 23.65, 6.3}},
        {"TextMonth", "พฤศจิกายน", {76.04, 69.4, 32.89, 5.9}},
        {"TextYear", "2569", {114.43, 69.4, 19.86, 5.9}},
        {"TextAmount", "1,234,567", {94.91, 89.24, 31.71, 7.68}},
        {"TextAmount2", "89", {126.62, 89.24, 9.52, 7.68}},
        {"TextHarkvi", "61,728", {94.91, 96.92, 31.71, 7.40}},
        {"TextHarkvi2", "00", {126.62, 96.92, 9.52, 7.40}},
        {"TextOther", "61,728", {94.91, 104.32, 31.71, 5.82}},
        {"TextOther2", "00", {126.62, 104.32, 9.52, 5.82}},
        {"TextTotal", "123,456", {94.91, 110.14, 31.71, 7.11}},
        {"TextTotal2", "00", {126.62, 110.14, 9.52, 7.11}},
        {"TextTotalThai", "***หนึ่งแสนสองหมื่นสามพันสี่ร้อยห้าสิบหกบาทแปดสิบเก้าสตางค์***", {31.0, 117.25, 100.3, 6.35}},
        {"TextRecCount", "1000", {94.91, 123.60, 31.71, 8.58}},
        {"TextPages", "100", {85.60, 148.1, 21.45, 5.9}},
        {"TextDisk", "2", {85.60, 154.7, 21.45, 5.9}},
        {"Texttype4detail", "ยื่นผ่านสำนักงานสาขา", {36.80, 167.9, 39.0, 6.0}},
        {"TextPayName", "นางสาวประภาพรรณ ศรีสุวรรณวงศ์", {83.68, 174.5, 60.53, 6.0}},
        {"TextPosition", "ผู้อำนวยการฝ่ายทรัพยากรบุคคล", {87.54, 181.2, 66.24, 6.0}},
        {"TextPayDay", "15", {92.17, 187.8, 10.05, 6.0}},
        {"TextPayMonth", "พฤศจิกายน", {109.76, 187.8, 25.54, 6.0}},
        {"TextPayYear", "2569", {140.76, 187.8, 11.75, 6.0}},
    };
    auto form = openHead();
    for (const Placed& v : values)
        form->SetText(v.name, vb::Variant(v.value));
    expectPlaced(*form, 0, values);
}

// An address too long for its line goes on to the second line of dots,
// which runs the width of the form under the label, and loses nothing.
TEST(Sps110HeadLayout, ALongAddressTakesBothLinesOfDots)
{
    const QString address = QStringLiteral(
        " อาคารสาทรธานี ห้อง 1203 ชั้น 12 90/12 หมู่ 4 ซอยสาทร 11 ถนนสาทรเหนือ แขวงสีลม เขตบางรัก กรุงเทพมหานคร");
    auto form = openHead();
    form->SetText(QStringLiteral("TextAddress"), vb::Variant(address));
    const QStringList first = textsWithin(*form, 0, QRectF(63.1, 44.3, 73.0, 7.8));
    const QStringList second = textsWithin(*form, 0, QRectF(25.4, 51.9, 110.7, 7.8));
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(second.size(), 1);
    QString drawn = first[0] + second[0];
    drawn.remove(QRegularExpression(QStringLiteral("\\s")));
    QString expected = address;
    expected.remove(QRegularExpression(QStringLiteral("\\s")));
    EXPECT_EQ(drawn, expected);
    EXPECT_TRUE(form->warnings().filter(QStringLiteral("cut")).isEmpty())
        << form->warnings().join(u'\n').toStdString();
}

// ---------------------------------------------------------------- part 2

constexpr int kSps110Slots = 10;
// The employees' rows, 7.615 mm apart: the first row's cells start at
// 67.80 mm, its writing dots at 73.34 mm.
constexpr double kRowPitch = 7.615;
constexpr double kFirstCells = 67.80;
constexpr double kRowTop = 65.95;

struct Sps110Column {
    QString name;
    ado::DataTypeEnum type;
    int size = 0;
};

// The page rows' columns in their order: the page's own, ten slots of six,
// then the page's sums, the filing date and the signer.
std::vector<Sps110Column> sps110PageColumns()
{
    std::vector<Sps110Column> c = {{"id", ado::adInteger},           {"bookbank", ado::adVarChar, 10},
                                   {"branch", ado::adVarChar, 6},    {"companyname", ado::adVarChar, 100},
                                   {"month", ado::adVarChar, 50},    {"year", ado::adVarChar, 50}};
    for (int n = 1; n <= kSps110Slots; ++n) {
        const QString s = QString::number(n);
        c.push_back({"gid" + s, ado::adInteger});
        c.push_back({"name" + s, ado::adVarChar, 100});
        c.push_back({"cardid" + s, ado::adVarChar, 20});
        c.push_back({"salary" + s, ado::adCurrency});
        c.push_back({"salary" + s + "c", ado::adVarChar, 2});
        c.push_back({"pay" + s, ado::adVarChar, 50});
    }
    c.insert(c.end(), {{"salarysum", ado::adCurrency},      {"salarysumc", ado::adVarChar, 2},
                       {"paysum", ado::adCurrency},         {"pay_day", ado::adInteger},
                       {"pay_month", ado::adVarChar, 20},   {"pay_year", ado::adInteger},
                       {"pay_name", ado::adVarChar, 100}});
    return c;
}

// An amount of whole baht, as the page rows hold the baht parts.
vb::Variant wholeBaht(qint64 whole)
{
    return vb::Variant(vb::Currency::fromScaled(whole * vb::Currency::Scale));
}

const QString kSps110Employee = QStringLiteral("นางสาวประภาพรรณ ศรีสุวรรณวงศ์ไพศาล");
const QString kSps110CardId = QStringLiteral("3101700123456");
const QString kBelowFloor = QStringLiteral(" (1650 X 5%) 83");

// `pages` page rows as the print builds them, the last holding `lastSlots`
// employees: the first of each page earns below the wage floor, the
// others 15,000.50.
std::shared_ptr<ado::Recordset> sps110PageRows(int pages, int lastSlots)
{
    const QString page = QStringLiteral("id");
    const std::vector<std::pair<const char*, vb::Variant>> everyPage = {
        {"bookbank", vb::Variant(QStringLiteral("1012345678"))},
        {"branch", vb::Variant(QStringLiteral("000012"))},
        {"companyname", vb::Variant(QStringLiteral("บริษัท ไทยพัฒนาอุตสาหกรรมเครื่องจักรกลและวิศวกรรม จำกัด"))},
        {"month", vb::Variant(QStringLiteral("พฤศจิกายน"))},
        {"year", vb::Variant(QStringLiteral("2569"))},
        {"salarysum", wholeBaht(45678)},
        {"salarysumc", vb::Variant(QStringLiteral("90"))},
        {"paysum", wholeBaht(2284)},
        {"pay_day", vb::Variant(qint32(15))},
        {"pay_month", vb::Variant(QStringLiteral("ธันวาคม"))},
        {"pay_year", vb::Variant(qint32(2569))},
        {"pay_name", vb::Variant(QStringLiteral("นางสาวประภาพรรณ ศรีสุวรรณวงศ์"))},
    };
    auto rows = std::make_shared<ado::Recordset>();
    rows->setCursorLocation(ado::adUseClient);
    for (const Sps110Column& column : sps110PageColumns())
        rows->Fields().Append(column.name, column.type, column.size);
    rows->Open();
    for (int number = 1; number <= pages; ++number) {
        rows->AddNew();
        rows->Fields(page).setValue(vb::Variant(qint32(number)));
        for (const auto& [column, value] : everyPage)
            rows->Fields(QString::fromLatin1(column)).setValue(value);
        const int filled = number == pages ? lastSlots : kSps110Slots;
        for (int n = 1; n <= filled; ++n) {
            const bool belowFloor = n == 1;
            const QString slot = QString::number(n);
            rows->Fields("gid" + slot).setValue(vb::Variant(qint32(kSps110Slots * (number - 1) + n)));
            rows->Fields("name" + slot).setValue(vb::Variant(kSps110Employee));
            rows->Fields("cardid" + slot).setValue(vb::Variant(kSps110CardId));
            rows->Fields("salary" + slot).setValue(wholeBaht(belowFloor ? 1000 : 15000));
            rows->Fields("salary" + slot + "c").setValue(vb::Variant(QString::fromLatin1(belowFloor ? "00" : "50")));
            rows->Fields("pay" + slot).setValue(vb::Variant(belowFloor ? kBelowFloor : QStringLiteral("750")));
        }
        rows->Update();
    }
    return rows;
}

// The columns the layout prints: a field's name or bound column, a char
// box's column.
QStringList boundColumns(const Report& report)
{
    QStringList columns;
    for (const reports::Section& section : report.layout().sections) {
        for (const reports::ReportObject& obj : section.objects) {
            if (!obj.source.isEmpty())
                columns << obj.source.toLower();
            else if (obj.kind == reports::ObjectKind::Field)
                columns << obj.name.toLower();
        }
    }
    return columns;
}

// All 73 columns of the page rows are printed, and the layout asks for no
// column the rows lack.
TEST(Sps110DetailLayout, PrintsEveryColumnOfThePageRows)
{
    const std::vector<Sps110Column> columns = sps110PageColumns();
    ASSERT_EQ(columns.size(), 73u);
    auto report = openDetail();
    report->SetDataSource(sps110PageRows(1, kSps110Slots));
    EXPECT_TRUE(report->missingFields().isEmpty()) << report->missingFields().join(u',').toStdString();
    const QStringList bound = boundColumns(*report);
    for (const Sps110Column& c : columns)
        EXPECT_TRUE(bound.contains(c.name.toLower())) << c.name.toStdString();
}

// One landscape A4 page a row: 10 employees fill one page, 11 take two,
// 20 two full ones; the page number stands on its dots.
TEST(Sps110DetailLayout, OneLandscapePageARow)
{
    const struct {
        int pages;
        int lastSlots;
    } cases[] = {{1, 10}, {2, 1}, {2, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages, " << c.lastSlots << " employees on the last");
        auto report = openDetail();
        report->SetDataSource(sps110PageRows(c.pages, c.lastSlots));
        ASSERT_EQ(report->pageCount(), c.pages);
        for (int page = 0; page < c.pages; ++page) {
            EXPECT_TRUE(report->page(page).landscape);
            EXPECT_EQ(report->pageSize(page), QSizeF(297, 210));
            EXPECT_EQ(textsWithin(*report, page, QRectF(212.07, 21.0, 21.48, 6.2)),
                      QStringList{QString::number(page + 1)});
        }
        EXPECT_TRUE(report->warnings().isEmpty()) << report->warnings().join(u'\n').toStdString();
    }
}

// The slots a page does not use stay blank: no entry number, no digits,
// no amounts; only the form's own "00" of each row.
TEST(Sps110DetailLayout, UnusedSlotsPrintNothing)
{
    auto report = openDetail();
    report->SetDataSource(sps110PageRows(2, 1));
    ASSERT_EQ(report->pageCount(), 2);
    const double secondRow = kRowTop + kRowPitch;
    QStringList drawn = textsWithin(*report, 1, QRectF(24.45, secondRow, 285.77 - 24.45, 143.77 - secondRow));
    drawn.removeAll(QStringLiteral("00"));
    EXPECT_TRUE(drawn.isEmpty()) << drawn.join(u'|').toStdString();
    const QStringList first = textsWithin(*report, 1, QRectF(24.45, kRowTop, 15.22, kRowPitch));
    EXPECT_EQ(first, QStringList{QStringLiteral("11")});
}

TEST(Sps110DetailLayout, RulesAndDotsLieOnTheBlank)
{
    // sps1-10-part2.pdf: the table's frame, heads, columns and sums row,
    // each employee's id cells, the account and branch cells.
    std::vector<FormLine> rules = {
        {24.45, 44.10, 285.77, 44.10},   {24.45, 143.77, 285.77, 143.77}, {24.45, 44.10, 24.45, 143.77},
        {285.77, 44.10, 285.77, 153.95}, {24.45, 50.78, 285.77, 50.78},   {24.35, 65.95, 285.67, 65.95},
        {39.67, 44.10, 39.67, 143.77},   {120.86, 44.10, 120.86, 143.77}, {202.05, 44.17, 202.05, 153.58},
        {242.64, 44.17, 242.64, 153.95}, {234.71, 65.95, 234.71, 153.94}, {276.47, 65.95, 276.47, 153.94},
        {202.05, 152.53, 285.77, 152.53}, {202.05, 153.88, 285.77, 153.88}, {224.88, 29.21, 235.03, 29.21},
        {237.57, 34.28, 273.08, 34.28},  {275.62, 29.19, 280.70, 29.19},  {224.88, 36.56, 255.33, 36.56},
        {255.33, 36.56, 255.33, 41.63},  {240.11, 36.56, 240.11, 41.63},
    };
    std::vector<FormLine> dots = {
        {52.34, 26.92, 90.73, 26.92},    {97.09, 26.92, 109.41, 26.92},   {212.07, 26.92, 233.55, 26.92},
        {249.29, 26.92, 268.14, 26.92},  {56.08, 34.29, 179.83, 34.29},   {211.94, 163.30, 272.65, 163.30},
        {211.30, 169.51, 273.64, 169.51}, {215.50, 175.82, 281.67, 175.82}, {220.41, 182.14, 232.71, 182.14},
        {239.78, 182.14, 266.45, 182.14}, {271.71, 182.14, 282.01, 182.14},
    };
    const double rowCells[] = {67.80, 75.41, 83.02, 90.65, 98.26, 105.87, 113.50, 121.11, 128.72, 136.33};
    const double rowDots[] = {73.34, 80.96, 88.55, 96.17, 103.79, 111.41, 119.03, 126.68, 134.27, 141.89};
    for (int row = 0; row < kSps110Slots; ++row) {
        const double top = rowCells[row];
        rules.push_back({42.21, top, 47.29, top});
        rules.push_back({49.82, top + 5.07, 70.12, top + 5.07});
        rules.push_back({113.25, top, 118.32, top});
        rules.push_back({87.88, top, 87.88, top + 5.07});
        dots.push_back({25.56, rowDots[row], 39.59, rowDots[row]});
        dots.push_back({120.89, rowDots[row], 275.58, rowDots[row]});
    }
    auto report = openDetail();
    report->SetDataSource(sps110PageRows(1, kSps110Slots));
    expectOnTheBlank(*report, rules, dots);
}

// Each employee's identity number goes one digit a cell into the row's
// thirteen cells, grouped 1-4-5-2-1; the account and branch numbers into
// theirs at the top of every page.
TEST(Sps110DetailLayout, DigitsStandInTheFormsCells)
{
    auto report = openDetail();
    report->SetDataSource(sps110PageRows(2, 3));
    ASSERT_EQ(report->pageCount(), 2);
    const std::vector<double> card =
        cellEdges({{42.21, 1}, {49.82, 4}, {72.66, 5}, {100.57, 2}, {113.25, 1}}, 5.072);
    const QString spaced = QStringLiteral("3 1017 00123 45 6");
    for (const auto& [page, row] : {std::pair{0, 0}, std::pair{0, 9}, std::pair{1, 2}}) {
        SCOPED_TRACE(testing::Message() << "page " << page + 1 << ", row " << row + 1);
        const double top = kFirstCells + row * kRowPitch;
        expectOneCharacterACell(*report, page, spaced, card, top, 5.07);
    }
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page + 1);
        expectOneCharacterACell(*report, page, QStringLiteral("10 1234567 8"),
                                cellEdges({{224.88, 2}, {237.57, 7}, {275.62, 1}}, 5.073), 29.21, 5.07);
        expectOneCharacterACell(*report, page, QStringLiteral("000012"), cellEdges({{224.88, 6}}, 5.075), 36.56,
                                5.07);
    }
}

// Every value in its own box: the entry number on its dots, the name in
// column 3, the wage's baht and satang in column 4's two cells, the
// contribution with its note of the wage floor in column 5, the page's
// sums in the sums row, the period, the employer, the signer and the date.
TEST(Sps110DetailLayout, EachValueStandsInItsOwnBox)
{
    auto report = openDetail();
    report->SetDataSource(sps110PageRows(1, kSps110Slots));
    std::vector<Placed> values = {
        {"month", "พฤศจิกายน", {52.34, 20.8, 38.39, 6.3}},
        {"year", "2569", {97.09, 20.8, 12.32, 6.3}},
        {"companyname", "บริษัท ไทยพัฒนาอุตสาหกรรมเครื่องจักรกลและวิศวกรรม จำกัด", {56.08, 28.2, 123.75, 6.3}},
        {"salarysum", "45,678", {202.05, 143.77, 32.66, 8.76}},
        {"salarysumc", "90", {234.71, 143.77, 7.93, 8.76}},
        {"paysum", "2,284", {242.64, 143.77, 33.83, 8.76}},
        {"pay_name", "นางสาวประภาพรรณ ศรีสุวรรณวงศ์", {211.30, 163.5, 62.34, 6.2}},
        {"pay_day", "15", {220.41, 176.1, 12.30, 6.2}},
        {"pay_month", "ธันวาคม", {239.78, 176.1, 26.67, 6.2}},
        {"pay_year", "2569", {271.71, 176.1, 10.30, 6.2}},
    };
    for (const int row : {0, 1, 9}) {
        const double top = kRowTop + row * kRowPitch;
        const QString n = QString::number(row + 1);
        values.push_back({"gid" + n, n, {24.45, top, 15.22, kRowPitch}});
        values.push_back({"name" + n, kSps110Employee, {120.86, top, 81.19, kRowPitch}});
        values.push_back({"salary" + n, row == 0 ? "1,000" : "15,000", {202.05, top, 32.66, kRowPitch}});
        values.push_back({"salary" + n + "c", row == 0 ? "00" : "50", {234.71, top, 7.93, kRowPitch}});
        values.push_back({"pay" + n, row == 0 ? kBelowFloor : "750", {242.64, top, 33.83, kRowPitch}});
    }
    expectPlaced(*report, 0, values);
}

}  // namespace
