// The PP30 form layout of the program folder: it offers every object the
// print addresses with the state the print expects to find, binds the
// one-row print recordset by its column names, and lays a filled return
// out on one page with each value in its cell and nothing cut. Its ruled
// lines, box edges and dotted writing lines lie on the blank's.
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Variant.h"

#include "LaidOutPage.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

using reports::DrawKind;
using reports::Report;

namespace {

std::unique_ptr<Report> openForm()
{
    return Report::open(
        QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir/Report/reportpp30.rpt")));
}

const QStringList kLayoutTicks = {"ChkHead",        "ChkBranchNum",    "ChkIsHead",       "ChkIsBranch",
                                  "ChkNormalSubmit", "ChkextendSubmit", "ChkextendOntime", "ChkextendOver",
                                  "ChkSaleFewer",   "ChkBuyMorethan",  "ChkSaleMorethan", "ChkBuyFewer",
                                  "ChkNetVatpay",   "ChkNetVatOverpay"};

QStringList monthPictures()
{
    QStringList names;
    for (int m = 1; m <= 12; ++m)
        names << QStringLiteral("PicM%1").arg(m);
    return names;
}

const QStringList kShown = {"C13", "C14", "C15", "C16", "NetVatThai", "TotalThai"};

// The print recordset's columns in order: text columns with their sizes,
// money columns with size 0.
struct Column {
    const char* name;
    bool money;
    int size;
};

const Column kColumns[] = {
    {"PP30_No", false, 50},           {"Company_name", false, 255},     {"Location_name", false, 255},
    {"VatID", false, 50},             {"Branch", false, 50},            {"Addr", false, 255},
    {"PP30_Date", false, 50},         {"PP30_Month", false, 50},        {"PP30_Year", false, 50},
    {"Chk_NormalSubmit", false, 50},  {"extendNo", false, 50},          {"Chk_extendSubmit", false, 50},
    {"Chk_extendOntime", false, 50},  {"Chk_extendOver", false, 50},    {"Chk_Head", false, 50},
    {"Branch_Num", false, 50},        {"Chk_Branch_Num", false, 50},    {"Chk_IsHead", false, 50},
    {"Chk_IsBranch", false, 50},      {"Name_payer", false, 50},        {"TotalS_OfMonth", true, 0},
    {"Chk_SaleFewer", false, 50},     {"Chk_BuyMorethan", false, 50},   {"TotalS_Vat_0per", true, 0},
    {"TotalS_ExcemptVAT", true, 0},   {"TotalS_Vat", true, 0},          {"VatSale_OfMonth", true, 0},
    {"ValidVatBuy", true, 0},         {"Chk_SaleMorethan", false, 50},  {"Chk_BuyFewer", false, 50},
    {"VatBuy_OfMonth", true, 0},      {"Vat_pay", true, 0},             {"Vat_Overpay", true, 0},
    {"Vat_Overpay_Accum", true, 0},   {"NetVat_pay", true, 0},          {"Chk_Netvat_pay", false, 50},
    {"NetVat_Overpay", true, 0},      {"Chk_NetVat_Overpay", false, 50}, {"extrapay", true, 0},
    {"fine", true, 0},                {"Total_vat_extra", true, 0},     {"Total_OverVat", true, 0},
    {"Addr1", false, 50},             {"Addr2", false, 50},             {"Addr3", false, 50},
    {"Addr4", false, 50},             {"Addr5", false, 50},             {"Addr6", false, 50},
    {"Addr7", false, 50},             {"Addr8", false, 50},             {"Addr9", false, 50},
    {"Addr10", false, 50},            {"Addr11", false, 50},            {"Addr12", false, 50},
};

// A return filled to the brim: a 60-character company name, every amount
// 9,999,999.99, every flag "1", the longest address parts a company keeps.
std::shared_ptr<ado::Recordset> filledReturn()
{
    const QHash<QString, QString> texts = {
        {"PP30_No", "PP30-2567-12"},
        {"Company_name", "ห้างหุ้นส่วนจำกัด ศรีสุวรรณวงศ์ไพบูลย์กิจการค้าและอุตสาหกรรม"},  // 60 characters
        {"Location_name", "สำนักงานใหญ่ ศรีสุวรรณวงศ์ไพบูลย์กิจการค้าและอุตสาหกรรม"},
        {"VatID", "0105551234567"},
        {"Branch", "0012"},
        {"Addr", " สาธรธานีทาวเวอร์ 1205 12 999/999 12 รามคำแหง 150 เจริญกรุงตัดใหม่"},
        {"PP30_Date", "15/01/2568"},
        {"PP30_Month", "12"},
        {"PP30_Year", "2567"},
        {"extendNo", "12"},
        {"Branch_Num", "00123"},
        {"Name_payer", "นางสาวประภาพรรณ ศรีสุวรรณวงศ์ไพบูลย์กิจ"},
        {"Addr1", "สาธรธานีทาวเวอร์ อาคารสอง"},
        {"Addr2", "1205/12"},
        {"Addr3", "12"},
        {"Addr4", "999/999"},
        {"Addr5", "12"},
        {"Addr6", "รามคำแหง 150"},
        {"Addr7", "เจริญกรุงตัดใหม่"},
        {"Addr8", "คลองเตยเหนือ"},
        {"Addr9", "พระนครศรีอยุธยา"},
        {"Addr10", "พระนครศรีอยุธยา"},
        {"Addr11", "10240"},
        {"Addr12", "0-2123-4567 ต่อ 1234, 08-1234-5678"},
    };
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    for (const Column& c : kColumns)
        rs->Fields().Append(QString::fromLatin1(c.name), c.money ? ado::adCurrency : ado::adVarChar, c.size);
    EXPECT_EQ(rs->Fields().Count(), 54);
    rs->Open();
    rs->AddNew();
    for (const Column& c : kColumns) {
        const QString name = QString::fromLatin1(c.name);
        if (c.money)
            rs->Fields(name).setValue(vb::Variant(vb::Currency::fromScaled(99999999900)));
        else
            rs->Fields(name).setValue(vb::Variant(name.startsWith(QLatin1String("Chk_")) ? QStringLiteral("1")
                                                                                        : texts.value(name)));
    }
    rs->Update();
    return rs;
}

// The texts drawn on the page inside a rectangle (millimetres from the corner).
QStringList textsWithin(Report& report, const QRectF& area)
{
    QStringList texts;
    for (const reports::DrawItem& item : report.page(0).items) {
        if (item.kind == DrawKind::Text && area.contains(item.rect.center()))
            texts << item.text;
    }
    return texts;
}

int ticksWithin(Report& report, const QRectF& area)
{
    int ticks = 0;
    for (const reports::DrawItem& item : report.page(0).items) {
        if (item.kind == DrawKind::Tick && area.contains(item.rect.center()))
            ++ticks;
    }
    return ticks;
}

// The blank's ruled lines and the edges of its boxes and cells, 5 mm or
// longer (pp30.pdf, page 1, without its form fields, rendered at 600 dots
// an inch; the emblem's, the form name's, the side labels' and the braces'
// strokes aside).
const std::vector<FormLine> kPp30Rules = {
    {158.55, 5.43, 201.85, 5.43}, {158.59, 23.44, 201.85, 23.44}, {78.73, 29.67, 99.94, 29.67},
    {102.14, 29.67, 110.61, 29.67}, {59.77, 29.72, 76.7, 29.72}, {179.56, 34.33, 199.08, 34.33},
    {78.76, 34.6, 99.92, 34.6}, {102.16, 34.6, 110.59, 34.6}, {59.77, 34.63, 76.7, 34.63},
    {95.33, 36.02, 116.53, 36.02}, {179.56, 38.86, 199.08, 38.86}, {95.33, 40.93, 116.53, 40.93},
    {179.82, 43.85, 199.33, 43.85}, {179.82, 48.38, 199.33, 48.38}, {118.31, 49.82, 203.02, 49.82},
    {118.46, 75.5, 202.99, 75.5}, {27.26, 84.62, 48.47, 84.62}, {27.26, 89.53, 48.47, 89.53},
    {118.44, 104.64, 203.02, 104.64}, {84.03, 106.38, 113.87, 106.38}, {118.48, 109.25, 154.29, 109.25},
    {84.11, 110.99, 113.78, 110.99}, {118.5, 114.91, 154.27, 114.91}, {84.05, 115.62, 113.85, 115.62},
    {118.5, 115.96, 154.27, 115.96}, {118.48, 121.61, 154.29, 121.61}, {118.48, 122.67, 154.29, 122.67},
    {118.48, 128.3, 154.29, 128.3}, {118.48, 129.36, 154.29, 129.36}, {118.5, 135.01, 154.27, 135.01},
    {160.35, 135.75, 195.82, 135.75}, {160.37, 141.57, 195.8, 141.57}, {84.03, 142.23, 113.87, 142.23},
    {118.91, 143.46, 154.72, 143.46}, {84.05, 146.78, 113.85, 146.78}, {84.05, 147.29, 113.85, 147.29},
    {118.93, 149.11, 154.7, 149.11}, {160.37, 151.56, 195.8, 151.56}, {84.03, 151.84, 113.87, 151.84},
    {160.37, 157.4, 195.8, 157.4}, {160.18, 158.36, 195.99, 158.36}, {160.2, 164.01, 195.97, 164.01},
    {160.2, 165.07, 195.97, 165.07}, {160.18, 170.72, 195.99, 170.72}, {160.18, 171.78, 195.99, 171.78},
    {160.18, 177.41, 195.99, 177.41}, {119.1, 178.19, 154.4, 178.19}, {119.07, 184.01, 154.42, 184.01},
    {119.07, 185.07, 154.42, 185.07}, {119.1, 190.89, 154.4, 190.89}, {118.93, 198.72, 154.7, 198.72},
    {118.91, 204.37, 154.72, 204.37}, {118.91, 205.43, 154.72, 205.43}, {118.91, 211.06, 154.72, 211.06},
    {160.2, 211.21, 195.97, 211.21}, {160.2, 216.67, 195.97, 216.67}, {160.18, 217.92, 195.99, 217.92},
    {160.18, 223.38, 195.99, 223.38}, {27.26, 84.62, 27.26, 89.53}, {48.47, 84.62, 48.47, 89.53},
    {53.46, 29.72, 53.46, 34.63}, {57.67, 29.74, 57.67, 34.6}, {59.77, 29.72, 59.77, 34.63},
    {76.7, 29.72, 76.7, 34.63}, {78.76, 29.69, 78.76, 34.6}, {84.03, 106.38, 84.03, 115.65},
    {95.33, 36.02, 95.33, 40.93}, {99.94, 29.67, 99.94, 34.63}, {102.14, 29.67, 102.14, 34.63},
    {109.08, 106.29, 109.08, 115.73}, {110.59, 29.69, 110.59, 34.6}, {112.68, 29.67, 112.68, 34.63},
    {113.87, 106.38, 113.87, 115.65}, {116.53, 36.02, 116.53, 40.93}, {116.6, 232.79, 116.6, 292.44},
    {116.92, 29.67, 116.92, 34.63}, {118.46, 26.1, 118.46, 104.62}, {118.48, 109.25, 118.48, 114.93},
    {118.48, 115.94, 118.48, 121.61}, {118.48, 122.67, 118.48, 128.3}, {118.48, 129.36, 118.48, 135.03},
    {118.91, 143.46, 118.91, 149.13}, {118.91, 198.7, 118.91, 204.37}, {118.91, 205.43, 118.91, 211.06},
    {119.07, 178.17, 119.07, 184.01}, {119.07, 185.07, 119.07, 190.91}, {148.2, 109.17, 148.2, 115.01},
    {148.2, 115.86, 148.2, 121.7}, {148.2, 122.59, 148.2, 128.39}, {148.2, 129.28, 148.2, 135.12},
    {148.62, 143.37, 148.62, 149.21}, {148.62, 177.91, 148.62, 184.26}, {148.62, 184.81, 148.62, 191.16},
    {148.62, 198.61, 148.62, 204.45}, {148.62, 205.34, 148.62, 211.14}, {154.27, 109.28, 154.27, 114.91},
    {154.27, 115.96, 154.27, 121.59}, {154.27, 122.69, 154.27, 128.28}, {154.27, 129.38, 154.27, 135.01},
    {154.42, 178.17, 154.42, 184.01}, {154.42, 185.07, 154.42, 190.91}, {154.7, 143.48, 154.7, 149.11},
    {154.7, 198.72, 154.7, 204.35}, {154.7, 205.45, 154.7, 211.04}, {156.95, 7.09, 156.95, 21.78},
    {160.18, 158.36, 160.18, 164.03}, {160.18, 165.05, 160.18, 170.72}, {160.18, 171.78, 160.18, 177.41},
    {160.18, 211.19, 160.18, 216.69}, {160.18, 217.92, 160.18, 223.38}, {160.35, 135.75, 160.35, 141.59},
    {160.35, 151.54, 160.35, 157.43}, {189.89, 135.5, 189.89, 141.85}, {189.89, 151.29, 189.89, 157.68},
    {189.89, 158.27, 189.89, 164.11}, {189.89, 164.96, 189.89, 170.8}, {189.89, 171.69, 189.89, 177.49},
    {189.89, 211.1, 189.89, 216.77}, {189.89, 217.83, 189.89, 223.46}, {195.8, 135.77, 195.8, 141.57},
    {195.8, 151.56, 195.8, 157.4}, {195.97, 158.38, 195.97, 164.01}, {195.97, 165.07, 195.97, 170.7},
    {195.97, 171.8, 195.97, 177.38}, {195.97, 211.21, 195.97, 216.67}, {195.97, 217.94, 195.97, 223.36},
    {203.46, 7.05, 203.46, 21.78},
};
// Its dotted writing lines: the address block's, the filing's and the
// signatures'.
const std::vector<FormLine> kPp30Dots = {
    {33.23, 47.73, 117.51, 47.73}, {8.85, 53.57, 117.13, 53.57}, {154.55, 54.42, 159.33, 54.42},
    {38.9, 59.37, 117.51, 59.37}, {194.44, 60.76, 202.47, 60.76}, {26.08, 65.21, 73.1, 65.21},
    {86.48, 65.21, 101.3, 65.21}, {108.66, 65.21, 117.17, 65.21}, {18.41, 71.01, 48.38, 71.01},
    {55.28, 71.01, 68.83, 71.01}, {75.22, 71.01, 81.87, 71.01}, {96.09, 71.01, 117.25, 71.01},
    {14.22, 76.85, 31.54, 76.85}, {38.01, 76.85, 64.98, 76.85}, {80.09, 76.85, 117.0, 76.85},
    {22.43, 82.65, 65.65, 82.65}, {75.98, 82.65, 117.3, 82.65}, {20.4, 94.29, 116.07, 94.29},
    {131.22, 272.67, 182.65, 272.67}, {131.77, 279.02, 182.61, 279.02}, {31.71, 284.27, 85.63, 284.27},
    {133.85, 285.37, 183.42, 285.37},
};

// Every ruled line and box edge of the blank is drawn where the blank has
// it, and so is every writing line, as a dotted line: nine tenths of each
// at least, within 0.3 mm.
TEST(Pp30Layout, RulesAndDotsLieOnTheBlank)
{
    auto form = openForm();
    expectOnBlank(*form, 0, kPp30Rules, false);
    expectOnBlank(*form, 0, kPp30Dots, true);
}

TEST(Pp30Layout, OffersEveryObjectThePrintAddressesInItsStartingState)
{
    auto form = openForm();
    for (const QString& name : kLayoutTicks + monthPictures()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(form->isSuppressed(name)) << "a tick starts hidden";
        EXPECT_NO_THROW(form->setSuppress(name, false));
        EXPECT_FALSE(form->isSuppressed(name));
    }
    for (const QString& name : kShown) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(form->isSuppressed(name)) << "starts shown";
        EXPECT_NO_THROW(form->setSuppress(name, true));
        EXPECT_TRUE(form->isSuppressed(name));
    }
    for (const QString& name : {QStringLiteral("NetVatThai"), QStringLiteral("TotalThai")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NO_THROW(form->SetText(name, vb::Variant(QStringLiteral("***ศูนย์บาทถ้วน***"))));
        EXPECT_EQ(form->text(name), QStringLiteral("***ศูนย์บาทถ้วน***"));
    }
}

// A value may shrink to fit its dots; nothing is cut and no font is missing.
TEST(Pp30Layout, AFilledReturnLaysOutOnOnePageWithNothingCut)
{
    auto form = openForm();
    form->SetDataSource(filledReturn());
    EXPECT_TRUE(form->missingFields().isEmpty()) << form->missingFields().join(u',').toStdString();
    for (const QString& name : kLayoutTicks + monthPictures())
        form->setSuppress(name, false);
    const QString words =
        QStringLiteral("***เก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าบาทเก้าสิบเก้าสตางค์***");
    form->SetText(QStringLiteral("NetVatThai"), vb::Variant(words));
    form->SetText(QStringLiteral("TotalThai"), vb::Variant(words));
    EXPECT_EQ(form->pageCount(), 1);
    QStringList warnings = form->warnings();
    warnings.removeIf([](const QString& w) { return w.contains(QStringLiteral(" is shrunk from ")); });
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
}

// Each amount stands in its item's cells: the baht left of the line at
// the satang cell, the satang inside it.
TEST(Pp30Layout, AmountsStandInTheirItemsBahtAndSatangCells)
{
    const struct {
        const char* item;
        double left, divider, right, top;  // the item's box on the form
    } boxes[] = {
        {"1", 118.48, 148.21, 154.29, 109.27},  {"4", 118.48, 148.21, 154.29, 129.38},
        {"5", 160.36, 189.90, 195.81, 135.77},  {"6", 118.91, 148.63, 154.71, 143.47},
        {"10", 160.18, 189.90, 195.99, 171.78}, {"11", 119.08, 148.63, 154.43, 178.21},
        {"12", 119.08, 148.63, 154.43, 185.08}, {"13", 118.91, 148.63, 154.71, 198.73},
        {"16", 160.18, 189.90, 195.99, 217.92},
    };
    auto form = openForm();
    form->SetDataSource(filledReturn());
    for (const auto& b : boxes) {
        SCOPED_TRACE(std::string("item ") + b.item);
        EXPECT_EQ(textsWithin(*form, QRectF(b.left, b.top, b.divider - b.left, 5.4)), QStringList{"9,999,999"});
        EXPECT_EQ(textsWithin(*form, QRectF(b.divider, b.top, b.right - b.divider, 5.4)), QStringList{"99"});
    }
}

// Hiding the surcharge items leaves their cells empty; a shown tick stands
// in its box on the form.
TEST(Pp30Layout, HiddenItemsLeaveTheirCellsEmptyAndTicksStandInTheirBoxes)
{
    auto form = openForm();
    form->SetDataSource(filledReturn());
    for (const QString& name : QStringList{"C13", "C14", "C15", "C16"})
        form->setSuppress(name, true);
    EXPECT_TRUE(textsWithin(*form, QRectF(118.91, 198.73, 35.8, 12.4)).isEmpty());
    EXPECT_TRUE(textsWithin(*form, QRectF(160.18, 211.22, 35.8, 12.2)).isEmpty());

    const struct {
        QString name;
        QRectF box;
    } ticks[] = {
        {"ChkNetVatpay", QRectF(17.46, 179.65, 4.05, 4.06)},
        {"PicM12", QRectF(181.57, 71.22, 2.65, 2.64)},
        {"ChkBuyFewer", QRectF(59.74, 148.37, 2.64, 2.65)},
    };
    for (const auto& t : ticks) {
        SCOPED_TRACE(t.name.toStdString());
        const int before = ticksWithin(*form, t.box);
        form->setSuppress(t.name, false);
        EXPECT_EQ(ticksWithin(*form, t.box), before + 1);
    }
}

// The tax id, the branch and the postcode stand one character a cell of
// the form's boxes: the 13 tax-id cells in groups 1-4-5-2-1 with 2.1 mm
// between groups, the branch in the last four of its five cells.
TEST(Pp30Layout, IdsStandOneCharacterACell)
{
    auto form = openForm();
    form->SetDataSource(filledReturn());
    const double cell = (63.44 - 4 * 2.1) / 13;
    const int groupOf[13] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 4};
    const QString taxId = QStringLiteral("0105551234567");
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(testing::Message() << "tax id cell " << i + 1);
        const QRectF area(53.48 + i * cell + groupOf[i] * 2.1, 29.7, cell, 4.92);
        EXPECT_EQ(textsWithin(*form, area), QStringList{taxId.mid(i, 1)});
    }
    const struct {
        const char* what;
        double left, top, width, height;
        QStringList cells;
    } rows[] = {
        {"branch", 95.33, 36.02, 21.21, 4.93, {"", "0", "0", "1", "2"}},
        {"postcode", 27.26, 84.63, 21.21, 4.92, {"1", "0", "2", "4", "0"}},
        {"joint filing's branch", 179.82, 43.87, 19.51, 4.51, {"0", "0", "1", "2", "3"}},
    };
    for (const auto& r : rows) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << r.what << " cell " << i + 1);
            const QRectF area(r.left + i * r.width / 5, r.top, r.width / 5, r.height);
            EXPECT_EQ(textsWithin(*form, area).join(QString()), r.cells[i]);
        }
    }
}

// Items 5 and 7 are named by their numbers in circles: beside the arrows
// into their boxes and twice in each of items 8 and 9 ("ถ้า (5) มากกว่า
// (7)"). Each circle carries its number, and the arrows' heads are filled
// as the form's are.
TEST(Pp30Layout, CirclesCarryTheirItemNumbersAndArrowHeadsAreFilled)
{
    const struct {
        const char* where;
        QRectF circle;
        QString number;
    } circles[] = {
        {"arrow to item 5", QRectF(149.55, 136.49, 4.27, 4.27), "5"},
        {"arrow to item 7", QRectF(149.55, 152.71, 4.27, 4.28), "7"},
        {"item 8, first", QRectF(60.06, 159.77, 4.28, 4.27), "5"},
        {"item 8, second", QRectF(77.49, 159.77, 4.27, 4.27), "7"},
        {"item 9, first", QRectF(60.06, 166.47, 4.28, 4.27), "5"},
        {"item 9, second", QRectF(77.77, 166.47, 4.27, 4.27), "7"},
    };
    auto form = openForm();
    for (const auto& c : circles) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(textsWithin(*form, c.circle), QStringList{c.number});
    }

    const double dpi = 300;
    const double dotsPerMm = dpi / 25.4;
    const QSizeF paper = form->pageSetup().pageSize();
    QImage page(qRound(paper.width() * dotsPerMm), qRound(paper.height() * dotsPerMm), QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(dpi / 0.0254));
    page.setDotsPerMeterY(qRound(dpi / 0.0254));
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        form->renderPage(painter, 0);
    }
    const auto inked = [&](double xMm, double yMm) {
        return qGray(page.pixel(qRound(xMm * dotsPerMm), qRound(yMm * dotsPerMm))) < 128;
    };
    // Inside each head: the tip at 158.05 mm, the notched back at 154.4 to
    // 154.7 mm, 1.3 mm above and below the arrow's axis.
    for (const double axis : {138.91, 155.14}) {
        SCOPED_TRACE(testing::Message() << "arrow at " << axis << " mm");
        for (const QPointF& p : {QPointF(155.2, axis), QPointF(156.0, axis), QPointF(157.0, axis),
                                 QPointF(155.3, axis - 0.6), QPointF(155.3, axis + 0.6)})
            EXPECT_TRUE(inked(p.x(), p.y())) << p.x() << ", " << p.y();
    }
}

}  // namespace
