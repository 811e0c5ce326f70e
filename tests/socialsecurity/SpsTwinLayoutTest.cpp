// The SPS1-03/1 and SPS6-09 form layouts of the program folder: one
// landscape A4 page a row of the page recordset, seven persons a page, the
// employer's block and the signer set by name. On both, the form's rules
// and writing dots stand where the blanks have them, one digit stands in
// each cell, and each value stands in its own box; on SPS6-09 a line's
// reason ticks the box of its own column.
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportFonts.h"
#include "platform/vb/Variant.h"

#include "LaidOutPage.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using reports::Report;

namespace {

constexpr int kTwinSlots = 7;

struct TwinColumn {
    QString name;
    ado::DataTypeEnum type;
    int size = 0;
};

// What differs between the two forms: the file, the slot's columns, where
// the table's rows and the blank's cells stand.
struct Twin {
    const char* file;
    bool termination;  // SPS6-09: integer entry numbers, the reason ticks
    double rowTop;     // the first person's row, below the heads
    double rowPitch;
    double cardTop;  // the first person's identity cells
    double accountTop, branchTop, postcodeTop;
    std::vector<CellGroup> account, branch, postcode;
};

const Twin kRegistration{"reportsps1031.rpt", false, 80.77, 6.846, 81.96, 27.60, 35.73, 49.61,
                         {{207.43, 218.78, 2}, {224.37, 264.16, 7}, {269.75, 275.51, 1}},
                         {{235.71, 269.92, 6}},
                         {{178.82, 207.43, 5}}};
const Twin kTermination{"reportsps609.rpt", true, 76.54, 6.87, 77.80, 27.43, 36.07, 50.63,
                        {{205.57, 216.92, 2}, {222.67, 262.39, 7}, {268.05, 273.73, 1}},
                        {{234.02, 268.05, 6}},
                        {{176.95, 205.57, 5}}};

// The identity number's cells of a person's row, grouped 1-4-5-2-1, the
// same on both blanks.
const std::vector<CellGroup> kCard = {
    {18.97, 23.71, 1}, {27.35, 46.06, 4}, {49.70, 73.07, 5}, {76.80, 86.19, 2}, {89.84, 94.49, 1}};
constexpr double kCardPitch = 6.817;

const QStringList kTextObjects = {"TextBranchName", "TextTel",    "A4",          "A5",           "A6",
                                  "A7",             "A8",         "A9",          "A10",          "TextPayName",
                                  "TextPosition",   "TextPayDay", "TextPayMonth", "TextPayYear"};

// The page recordset's columns in their order: the employer, seven slots,
// the postcode.
std::vector<TwinColumn> twinPageColumns(const Twin& twin)
{
    std::vector<TwinColumn> c = {{"bookbank", ado::adVarChar, 10},
                                 {"branch", ado::adVarChar, 6},
                                 {"companyname", ado::adVarChar, 100}};
    for (int n = 1; n <= kTwinSlots; ++n) {
        const QString s = QString::number(n);
        if (twin.termination) {
            c.insert(c.end(), {{"gid" + s, ado::adInteger},
                               {"name" + s, ado::adVarChar, 100},
                               {"cardid" + s, ado::adVarChar, 20},
                               {"outdate" + s, ado::adVarChar, 20},
                               {"stype" + s, ado::adInteger}});
        } else {
            c.insert(c.end(), {{"gid" + s, ado::adVarChar, 20},
                               {"name" + s, ado::adVarChar, 100},
                               {"cardid" + s, ado::adVarChar, 20},
                               {"lastcompanyname" + s, ado::adVarChar, 100},
                               {"othercompanyname" + s, ado::adVarChar, 100},
                               {"indate" + s, ado::adVarChar, 20}});
        }
    }
    c.push_back({"pay_postcode", ado::adVarChar, 20});
    return c;
}

const QString kCompany = QStringLiteral("บริษัท ไทยพัฒนาอุตสาหกรรมเครื่องจักรกลและวิศวกรรม จำกัด");
const QString kTwinEmployee = QStringLiteral("นางสาวประภาพรรณ ศรีสุวรรณวงศ์ไพศาล");
const QString kTwinCardId = QStringLiteral("3101700123456");
const QString kLastWorkplace = QStringLiteral("บริษัท สยามการช่าง จำกัด");
const QString kOtherWorkplace = QStringLiteral("หจก. เจริญกิจการค้า");

// The page rows of `lines` persons as the print builds them: seven a page,
// numbered on from page to page; person k's reason is k mod 7 (0 to 6).
std::shared_ptr<ado::Recordset> twinPageRows(const Twin& twin, int lines)
{
    auto rows = std::make_shared<ado::Recordset>();
    rows->setCursorLocation(ado::adUseClient);
    for (const TwinColumn& column : twinPageColumns(twin))
        rows->Fields().Append(column.name, column.type, column.size);
    rows->Open();
    for (int first = 1; first <= lines; first += kTwinSlots) {
        rows->AddNew();
        rows->Fields("bookbank").setValue(vb::Variant(QStringLiteral("1012345678")));
        rows->Fields("branch").setValue(vb::Variant(QStringLiteral("000012")));
        rows->Fields("companyname").setValue(vb::Variant(kCompany));
        for (int n = 1; n <= kTwinSlots && first + n - 1 <= lines; ++n) {
            const int line = first + n - 1;
            const QString s = QString::number(n);
            rows->Fields("name" + s).setValue(vb::Variant(kTwinEmployee));
            rows->Fields("cardid" + s).setValue(vb::Variant(kTwinCardId));
            if (twin.termination) {
                rows->Fields("gid" + s).setValue(vb::Variant(qint32(line)));
                rows->Fields("outdate" + s).setValue(vb::Variant(QStringLiteral("31/12/2567")));
                rows->Fields("stype" + s).setValue(vb::Variant(qint32(line % kTwinSlots)));
            } else {
                rows->Fields("gid" + s).setValue(vb::Variant(QString::number(line)));
                rows->Fields("lastcompanyname" + s).setValue(vb::Variant(kLastWorkplace));
                rows->Fields("othercompanyname" + s).setValue(vb::Variant(kOtherWorkplace));
                rows->Fields("indate" + s).setValue(vb::Variant(QStringLiteral("29/02/2567")));
            }
        }
        rows->Fields("pay_postcode").setValue(vb::Variant(QStringLiteral("10500")));
        rows->Update();
    }
    return rows;
}

std::unique_ptr<Report> openFilled(const Twin& twin, int lines)
{
    auto report = openShippedLayout(twin.file);
    report->SetDataSource(twinPageRows(twin, lines));
    return report;
}

// The box of slot `slot` (from 0) of a page between two of the table's
// upright rules.
QRectF slotBox(const Twin& twin, int slot, double left, double right)
{
    return {left, twin.rowTop + slot * twin.rowPitch, right - left, twin.rowPitch};
}

const Twin* const kTwins[] = {&kRegistration, &kTermination};

// Both forms offer the fourteen text objects the print sets by name, and
// keep them empty until it does: an empty box of the window leaves the
// form's own empty text.
TEST(SpsTwinLayouts, OfferTheFourteenTextObjectsEmptyUntilSet)
{
    ASSERT_EQ(kTextObjects.size(), 14);
    for (const Twin* twin : kTwins) {
        SCOPED_TRACE(twin->file);
        auto form = openFilled(*twin, 1);
        for (const QString& name : kTextObjects) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_TRUE(form->text(name).isEmpty());
            EXPECT_NO_THROW(form->SetText(name, vb::Variant(QStringLiteral("1"))));
            EXPECT_EQ(form->text(name), QStringLiteral("1"));
        }
    }
}

// Every column of the page rows is printed (46 and 39), and the layout
// asks for no column the rows lack.
TEST(SpsTwinLayouts, PrintEveryColumnOfThePageRows)
{
    const struct {
        const Twin* twin;
        size_t columns;
    } cases[] = {{&kRegistration, 46}, {&kTermination, 39}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.twin->file);
        const std::vector<TwinColumn> columns = twinPageColumns(*c.twin);
        ASSERT_EQ(columns.size(), c.columns);
        auto report = openFilled(*c.twin, kTwinSlots);
        EXPECT_TRUE(report->missingFields().isEmpty()) << report->missingFields().join(u',').toStdString();
        const QStringList bound = boundColumns(*report);
        for (const TwinColumn& column : columns)
            EXPECT_TRUE(bound.contains(column.name.toLower())) << column.name.toStdString();
    }
}

// One landscape A4 page a row: 7 persons fill one page, 8 take two (the
// eighth first on the second page, numbered 8), 14 two full ones; the
// slots a page does not use print nothing.
TEST(SpsTwinLayouts, OneLandscapePageARowSevenPersonsAPage)
{
    const struct {
        int lines;
        int pages;
    } cases[] = {{7, 1}, {8, 2}, {14, 2}};
    for (const Twin* twin : kTwins) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << twin->file << ", " << c.lines << " persons");
            auto report = openFilled(*twin, c.lines);
            ASSERT_EQ(report->pageCount(), c.pages);
            for (int page = 0; page < c.pages; ++page) {
                EXPECT_TRUE(report->page(page).landscape);
                EXPECT_EQ(report->pageSize(page), QSizeF(297, 210));
                const int onPage = std::min(kTwinSlots, c.lines - page * kTwinSlots);
                for (int slot = 0; slot < kTwinSlots; ++slot) {
                    SCOPED_TRACE(testing::Message() << "page " << page + 1 << ", slot " << slot + 1);
                    const QStringList drawn = textsWithin(*report, page, slotBox(*twin, slot, 5.59, 291.25));
                    if (slot < onPage)
                        EXPECT_TRUE(drawn.contains(QString::number(page * kTwinSlots + slot + 1)));
                    else
                        EXPECT_TRUE(drawn.isEmpty()) << drawn.join(u'|').toStdString();
                }
            }
            EXPECT_TRUE(report->cuts().empty()) << report->warnings().join(u'\n').toStdString();
        }
    }
}

TEST(SpsTwinLayouts, RulesAndDotsLieOnTheBlanks)
{
    // sps1-03-1.jpg and sps6-09.jpg: the table's rules, the account,
    // branch and postcode cells (and on sps6-09.jpg the rule under the
    // office's mark), the writing dots of the employer's block and the
    // signer.
    const struct {
        const Twin* twin;
        std::vector<FormLine> rules;
        std::vector<FormLine> dots;
    } blanks[] = {
        {&kRegistration,
         {{5.59, 58.59, 289.05, 58.59},    {5.59, 80.77, 289.05, 80.77},    {5.59, 87.55, 289.05, 87.55},
          {5.59, 94.49, 289.05, 94.49},    {5.59, 101.26, 289.05, 101.26},  {5.59, 108.20, 289.05, 108.20},
          {5.59, 114.98, 289.05, 114.98},  {5.59, 121.92, 289.05, 121.92},  {5.59, 128.69, 289.05, 128.69},
          {16.43, 58.59, 16.43, 128.69},   {98.21, 58.59, 98.21, 128.69},   {178.82, 58.59, 178.82, 128.69},
          {212.85, 58.59, 212.85, 128.69}, {247.06, 58.59, 247.06, 128.69}, {207.43, 27.60, 218.78, 27.60},
          {224.37, 34.37, 264.16, 34.37},  {269.75, 27.60, 275.51, 27.60},  {235.71, 35.73, 269.92, 35.73},
          {178.82, 56.56, 207.43, 56.56},  {18.97, 81.96, 23.71, 81.96},    {49.70, 86.95, 73.07, 86.95},
          {89.84, 122.86, 94.49, 122.86},  {46.06, 122.86, 46.06, 127.86}},
         {{37.4, 31.67, 184.7, 31.67},    {18.5, 39.8, 209.1, 39.8},      {57.4, 46.9, 86.9, 46.9},
          {92.3, 46.9, 109.6, 46.9},      {125.5, 46.9, 165.1, 46.9},     {171.9, 46.9, 213.5, 46.9},
          {230.5, 46.9, 289.0, 46.9},     {22.9, 53.7, 85.9, 53.7},       {97.7, 53.7, 150.2, 53.7},
          {225.4, 53.7, 288.7, 53.7},     {189.1, 156.3, 254.2, 156.3},   {190.2, 163.4, 256.5, 163.4},
          {195.2, 170.4, 260.6, 170.4},   {196.9, 177.7, 204.7, 177.7},   {213.2, 177.7, 236.2, 177.7},
          {241.0, 177.7, 254.5, 177.7}}},
        {&kTermination,
         {{5.59, 59.94, 291.25, 59.94},    {211.33, 69.26, 291.25, 69.26},  {5.59, 76.54, 291.25, 76.54},
          {5.59, 83.48, 291.25, 83.48},    {5.59, 90.25, 291.25, 90.25},    {5.59, 97.20, 291.25, 97.20},
          {5.59, 103.97, 291.25, 103.97},  {5.59, 110.91, 291.25, 110.91},  {5.59, 117.69, 291.25, 117.69},
          {5.59, 124.63, 291.25, 124.63},  {16.43, 59.94, 16.43, 124.63},   {98.21, 59.94, 98.21, 124.63},
          {176.95, 59.94, 176.95, 124.63}, {211.33, 59.94, 211.33, 124.63}, {222.67, 69.26, 222.67, 124.63},
          {245.36, 69.26, 245.36, 124.63}, {279.40, 69.26, 279.40, 124.63}, {205.57, 27.43, 216.92, 27.43},
          {222.67, 34.71, 262.39, 34.71},  {268.05, 27.43, 273.73, 27.43},  {234.02, 36.07, 268.05, 36.07},
          {176.95, 57.91, 205.57, 57.91},  {18.97, 77.80, 23.71, 77.80},    {49.70, 82.80, 73.07, 82.80},
          {89.84, 118.70, 94.49, 118.70},  {8.64, 23.72, 27.69, 23.72}},
         {{37.4, 31.83, 184.7, 31.83},    {18.5, 40.3, 209.1, 40.3},      {57.4, 47.75, 86.9, 47.75},
          {126.5, 47.75, 165.1, 47.75},   {171.9, 47.75, 213.5, 47.75},   {230.5, 47.75, 289.4, 47.75},
          {22.9, 55.03, 85.9, 55.03},     {97.7, 55.03, 143.8, 55.03},    {223.7, 55.23, 287.0, 55.23},
          {127.2, 159.0, 187.5, 159.0},   {129.5, 166.1, 186.4, 166.1},   {139.4, 173.2, 186.8, 173.2},
          {133.9, 180.3, 139.0, 180.3},   {147.5, 180.3, 170.5, 180.3},   {175.3, 180.3, 187.1, 180.3}}},
    };
    for (const auto& blank : blanks) {
        SCOPED_TRACE(blank.twin->file);
        auto report = openFilled(*blank.twin, kTwinSlots);
        expectOnBlank(*report, 0, blank.rules, false);
        expectOnBlank(*report, 0, blank.dots, true);
    }
}

// The identity number goes one digit a cell into each row's thirteen
// cells; the account number, the branch and the postcode into theirs.
TEST(SpsTwinLayouts, DigitsStandInTheFormsCells)
{
    for (const Twin* twin : kTwins) {
        SCOPED_TRACE(twin->file);
        auto report = openFilled(*twin, 9);
        ASSERT_EQ(report->pageCount(), 2);
        for (const auto& [page, slot] : {std::pair{0, 0}, std::pair{0, 6}, std::pair{1, 1}}) {
            SCOPED_TRACE(testing::Message() << "page " << page + 1 << ", slot " << slot + 1);
            expectOneCharacterACell(*report, page, kCard, twin->cardTop + slot * kCardPitch, 5.0, kTwinCardId);
        }
        for (int page = 0; page < 2; ++page) {
            SCOPED_TRACE(testing::Message() << "page " << page + 1);
            expectOneCharacterACell(*report, page, twin->account, twin->accountTop, 6.8, QStringLiteral("1012345678"));
            expectOneCharacterACell(*report, page, twin->branch, twin->branchTop, 6.9, QStringLiteral("000012"));
            expectOneCharacterACell(*report, page, twin->postcode, twin->postcodeTop, 6.9, QStringLiteral("10500"));
        }
        // Rows without a person leave their cells empty.
        expectOneCharacterACell(*report, 1, kCard, twin->cardTop + 2 * kCardPitch, 5.0, QString());
    }
}

// The values the print sets by name, each in its box of the blank, the
// same texts on both forms where the employer's block and the signer's
// lines stand.
void setTextObjects(Report& form)
{
    const std::pair<const char*, const char*> texts[] = {
        {"TextBranchName", "สาขานิคมอุตสาหกรรมบางปู"},
        {"TextTel", "02-234-5678 ต่อ 112"},
        {"A4", "90/12"},
        {"A5", "4"},
        {"A6", "ซอยสาทร 11"},
        {"A7", "สาทรเหนือ"},
        {"A8", "สีลม"},
        {"A9", "บางรัก"},
        {"A10", "กรุงเทพมหานคร"},
        {"TextPayName", "นางสาวประภาพรรณ ศรีสุวรรณวงศ์"},
        {"TextPosition", "ผู้อำนวยการฝ่ายทรัพยากรบุคคล"},
        {"TextPayDay", "5"},
        {"TextPayMonth", "พฤศจิกายน"},
        {"TextPayYear", "2569"},
    };
    for (const auto& [name, value] : texts)
        form.SetText(QString::fromLatin1(name), vb::Variant(QString::fromUtf8(value)));
}

TEST(SpsTwinLayouts, EachValueStandsInItsOwnBox)
{
    const struct {
        const Twin* twin;
        std::vector<PlacedValue> page;
    } forms[] = {
        {&kRegistration,
         {{kCompany, {37.4, 25.4, 147.3, 6.6}},
          {"สาขานิคมอุตสาหกรรมบางปู", {18.5, 33.5, 190.6, 6.6}},
          {"90/12", {57.4, 40.6, 29.5, 6.6}},
          {"4", {92.3, 40.6, 17.3, 6.6}},
          {"ซอยสาทร 11", {125.5, 40.6, 39.6, 6.6}},
          {"สาทรเหนือ", {171.9, 40.6, 41.6, 6.6}},
          {"สีลม", {230.5, 40.6, 58.5, 6.6}},
          {"บางรัก", {22.9, 47.4, 63.0, 6.6}},
          {"กรุงเทพมหานคร", {97.7, 47.4, 52.5, 6.6}},
          {"02-234-5678 ต่อ 112", {225.4, 47.4, 63.3, 6.6}},
          {"นางสาวประภาพรรณ ศรีสุวรรณวงศ์", {190.2, 157.0, 66.3, 6.6}},
          {"ผู้อำนวยการฝ่ายทรัพยากรบุคคล", {195.2, 164.0, 65.4, 6.6}},
          {"5", {196.9, 171.3, 7.8, 6.6}},
          {"พฤศจิกายน", {213.2, 171.3, 23.0, 6.6}},
          {"2569", {241.0, 171.3, 13.5, 6.6}}}},
        {&kTermination,
         {{kCompany, {37.4, 25.6, 147.3, 6.6}},
          {"สาขานิคมอุตสาหกรรมบางปู", {18.5, 34.0, 190.6, 6.6}},
          {"90/12", {57.4, 41.4, 29.5, 6.6}},
          {"4", {92.3, 41.4, 17.3, 6.6}},
          {"ซอยสาทร 11", {126.5, 41.4, 38.6, 6.6}},
          {"สาทรเหนือ", {171.9, 41.4, 41.6, 6.6}},
          {"สีลม", {230.5, 41.4, 58.9, 6.6}},
          {"บางรัก", {22.9, 48.7, 63.0, 6.6}},
          {"กรุงเทพมหานคร", {97.7, 48.7, 46.1, 6.6}},
          {"02-234-5678 ต่อ 112", {223.7, 48.7, 63.3, 6.6}},
          {"นางสาวประภาพรรณ ศรีสุวรรณวงศ์", {129.5, 159.7, 56.9, 6.6}},
          {"ผู้อำนวยการฝ่ายทรัพยากรบุคคล", {139.4, 166.8, 47.4, 6.6}},
          {"5", {133.9, 173.9, 5.1, 6.6}},
          {"พฤศจิกายน", {147.5, 173.9, 23.0, 6.6}},
          {"2569", {175.3, 173.9, 11.8, 6.6}}}},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.twin->file);
        auto report = openFilled(*f.twin, kTwinSlots);
        setTextObjects(*report);
        std::vector<PlacedValue> values = f.page;
        for (const int slot : {0, 3, 6}) {
            values.push_back({kTwinEmployee, slotBox(*f.twin, slot, 98.21, f.twin->termination ? 176.95 : 178.82)});
            if (f.twin->termination) {
                values.push_back({"31/12/2567", slotBox(*f.twin, slot, 176.95, 211.33)});
            } else {
                values.push_back({"29/02/2567", slotBox(*f.twin, slot, 178.82, 212.85)});
                values.push_back({kLastWorkplace, slotBox(*f.twin, slot, 212.85, 247.06)});
                values.push_back({kOtherWorkplace, slotBox(*f.twin, slot, 247.06, 289.05)});
            }
        }
        expectEachInItsBox(*report, 0, values);
        EXPECT_TRUE(report->cuts().empty()) << report->warnings().join(u'\n').toStdString();
    }
}

// A workplace name shrinks onto its narrow cell's one line, or takes the
// row's two lines at 7 points, and loses nothing, never drawn below 7
// points; one longer than the two lines hold at 7 drawn points is cut
// there and reported (the window refuses it as it is typed).
TEST(SpsTwinLayouts, AWorkplaceNameTakesItsCellsLinesWholeAndNoneGoesBelow7Points)
{
    const struct {
        const char* name;
        bool whole;
    } cases[] = {
        {"บริษัท ศรีสยามการพิมพ์ จำกัด", true},
        {"บริษัท สยามการช่างอุตสาหกรรม (ประเทศไทย) จำกัด (มหาชน)", true},
        {"บริษัท สยามการช่างอุตสาหกรรมและวิศวกรรมเครื่องกลไฟฟ้า (ประเทศไทย) จำกัด (มหาชน)", true},
        {"ห้างหุ้นส่วนจำกัด ศรีสยามการค้าและอุตสาหกรรมเครื่องจักรกล อาคารสาทรธานีทาวเวอร์ ชั้น 25 ถนนสาทรเหนือ", false},
    };
    for (const auto& c : cases) {
        const QString longName = QString::fromUtf8(c.name);
        SCOPED_TRACE(longName.toStdString());
        auto rows = twinPageRows(kRegistration, 1);
        rows->MoveFirst();
        rows->Fields("lastcompanyname1").setValue(vb::Variant(longName));
        rows->Update();
        auto report = openShippedLayout(kRegistration.file);
        report->SetDataSource(rows);
        const QRectF cell = slotBox(kRegistration, 0, 212.85, 247.06);
        for (const reports::DrawItem& item : report->page(0).items) {
            if (item.kind == reports::DrawKind::Text && cell.contains(item.rect.center())) {
                EXPECT_GE(reports::ReportFonts::drawnSize(item.font), 7 - 0.01);
            }
        }
        QString drawn = textsWithin(*report, 0, cell).join(QString());
        drawn.remove(QRegularExpression(QStringLiteral("\\s")));
        QString expected = longName;
        expected.remove(QRegularExpression(QStringLiteral("\\s")));
        if (c.whole) {
            EXPECT_EQ(drawn, expected);
            EXPECT_TRUE(report->cuts().empty()) << report->warnings().join(u'\n').toStdString();
        } else {
            EXPECT_TRUE(expected.startsWith(drawn.left(20))) << drawn.toStdString();
            ASSERT_EQ(report->cuts().size(), 1u);
            EXPECT_EQ(report->cuts()[0].objects(), QStringList{QStringLiteral("lastcompanyname1")});
        }
    }
}

// SPS6-09: a line's reason 1 to 6 ticks the box of that column in its row
// and no other; reason 0 ticks none. Person k carries reason k mod 7.
TEST(SpsTwinLayouts, TheReasonTicksItsOwnBox)
{
    auto report = openFilled(kTermination, kTwinSlots);
    const std::vector<QRectF> ticks = ticksDrawn(*report, 0);
    EXPECT_EQ(ticks.size(), 6u);
    constexpr double kReasonLeft = 211.33;
    constexpr double kReasonWidth = 11.345;
    for (int slot = 0; slot < kTwinSlots; ++slot) {
        const int reason = (slot + 1) % kTwinSlots;
        SCOPED_TRACE(testing::Message() << "slot " << slot + 1 << ", reason " << reason);
        for (int column = 1; column <= 7; ++column) {
            const QRectF box = slotBox(kTermination, slot, kReasonLeft + (column - 1) * kReasonWidth,
                                       kReasonLeft + column * kReasonWidth);
            const auto inBox = std::count_if(ticks.begin(), ticks.end(),
                                             [&box](const QRectF& t) { return box.contains(t); });
            EXPECT_EQ(inBox, column == reason ? 1 : 0) << "column " << column;
        }
    }
}

}  // namespace
