// The PND1K attachment layout of the program folder: one landscape A4 page
// a row of the page recordset, binding its 90 columns by name (the payees'
// names through the texts the print fills, name and surname apart); the page's
// income type ticked in its box; seven payees a page, each on its row's
// two writing lines (name and amounts, then the address); the page's sums,
// signer and filing date in their boxes; the form's rules and writing
// lines where the blank has them.
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"
#include "withholding/pnd1kdata/Pnd1kCover.h"

#include "AttachmentLayoutChecks.h"
#include "LaidOutPage.h"
#include "PageRows.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using reports::Report;

namespace {

constexpr int kPnd1kSlots = 7;
// The blank's payee rows: the rule above each (and under the last), and
// each row's two writing lines, the name's and the address's.
const double kPnd1kRowRules[kPnd1kSlots + 1] = {59.1, 72.81, 86.57, 100.41, 114.13, 127.85, 141.65, 155.36};
const double kPnd1kNameDots[kPnd1kSlots] = {64.48, 78.48, 92.37, 105.83, 119.83, 133.54, 147.17};
const double kPnd1kAddressDots[kPnd1kSlots] = {70.41, 84.41, 98.3, 111.76, 125.76, 139.47, 153.1};

std::unique_ptr<Report> openPnd1kAttachment()
{
    return openShippedLayout("reportpnd1kdetail.rpt");
}

// The page row's columns in their order: the page, seven slots of eleven
// (the address where the monthly form has the pay date), the sums, the
// filing date and the signer.
std::vector<PageColumn> pnd1kPageColumns()
{
    return slottedPageColumns(kPnd1kSlots, {{"gid", ado::adInteger},
                                            {"type", ado::adVarChar, 100},
                                            {"name", ado::adVarChar, 100},
                                            {"cardid", ado::adVarChar, 20},
                                            {"vatid", ado::adVarChar, 20},
                                            {"address", ado::adVarChar, 200},
                                            {"salary", ado::adCurrency},
                                            {"salary#c", ado::adVarChar, 2},
                                            {"employee", ado::adCurrency},
                                            {"employee#c", ado::adVarChar, 2},
                                            {"case", ado::adVarChar, 1}});
}

vb::Variant text(const QString& t)
{
    return vb::Variant(t);
}

const QString kPnd1kPayeeName = QStringLiteral("นางสาวประภาพรรณ ศรีสุวรรณวงศ์");
const QString kPnd1kPayeeFirstName = QStringLiteral("นางสาวประภาพรรณ");
const QString kPnd1kPayeeSurname = QStringLiteral("ศรีสุวรรณวงศ์");
// An address the name's column holds on its one line (the amounts' column
// rules cross the rest of the row's dots).
const QString kPnd1kAddress =
    QStringLiteral("99/123 ซอยสุขุมวิท 101/1 ถนนสุขุมวิท แขวงบางจาก เขตพระโขนง กรุงเทพมหานคร 10260");

// `pages` page rows as the return builds them, of income type `type`, the
// last holding `lastSlots` lines. Odd slots carry a 13-digit card number,
// even ones a 10-digit tax id only.
std::shared_ptr<ado::Recordset> pnd1kPageRows(int pages, int lastSlots, const QString& type)
{
    auto rs = emptyPageRows(pnd1kPageColumns());
    auto set = [&rs](const QString& name, const vb::Variant& value) { rs->Fields(name).setValue(value); };
    for (int page = 1; page <= pages; ++page) {
        rs->AddNew();
        set("id", vb::Variant(qint32(page)));
        set("vat_id", text("0105551234567"));
        set("branch_id", text("1"));
        set("Gtype", text(type));
        for (int n = 1; n <= (page == pages ? lastSlots : kPnd1kSlots); ++n) {
            const QString s = QString::number(n);
            set("gid" + s, vb::Variant(qint32(kPnd1kSlots * (page - 1) + n)));
            set("type" + s, text(type));
            set("name" + s, text(kPnd1kPayeeName));
            set(n % 2 ? "cardid" + s : "vatid" + s, text(n % 2 ? "3101234567890" : "3101234567"));
            set("address" + s, text(kPnd1kAddress));
            set("salary" + s, baht(9999999));
            set("salary" + s + "c", text("50"));
            set("employee" + s, baht(999999));
            set("employee" + s + "c", text("05"));
            set("case" + s, text(QString::number(1 + n % 3)));
        }
        set("salarysum", baht(69999999));
        set("salarysumc", text("50"));
        set("employeesum", baht(6999999));
        set("employeesumc", text("35"));
        set("pay_day", vb::Variant(qint32(5)));
        set("pay_month", text("กุมภาพันธ์"));
        set("pay_year", vb::Variant(qint32(2568)));
        set("pay_name", text(kPnd1kPayeeName));
        set("pay_position", text("ผู้อำนวยการฝ่ายบัญชีและการเงิน"));
        rs->Update();
    }
    return rs;
}

// The blank's rules and box edges (pnd1k-attachment.pdf), measured on it
// rendered at 300 dots an inch.
const std::vector<FormLine> kPnd1kAttachmentRules = {
    {21.25, 44.96, 285.16, 44.96},    {21.42, 44.79, 21.42, 199.22},    {284.99, 44.79, 284.99, 199.22},
    {21.25, 199.05, 285.16, 199.05},  {101.94, 51.99, 204.64, 51.99},   {21.25, 164.97, 277.2, 164.97},
    {36.53, 44.79, 36.53, 155.53},    {102.11, 44.79, 102.11, 59.27},   {204.47, 44.79, 204.47, 165.1},
    {235.8, 58.93, 235.8, 165.1},     {242.53, 44.79, 242.53, 165.1},   {271.06, 58.93, 271.06, 165.1},
    {277.07, 44.79, 277.07, 165.1},   {165.65, 164.85, 165.65, 199.22}, {204.3, 163.83, 277.2, 163.83},
    {150.54, 8.89, 154.69, 8.89},     {156.72, 13.84, 173.57, 13.84},   {175.56, 8.89, 196.55, 8.89},
    {198.71, 13.8, 207.09, 13.8},     {209.13, 8.89, 213.36, 8.89},     {150.54, 8.89, 150.54, 13.84},
    {213.36, 8.89, 213.36, 13.84},    {265.18, 18.37, 284.14, 18.37},   {265.18, 23.03, 284.14, 23.03},
    {265.18, 18.37, 265.18, 23.03},   {284.14, 18.37, 284.14, 23.03},   {41.98, 25.13, 46.22, 25.13},
    {42.07, 35.4, 46.33, 35.4},     {123.92, 24.94, 128.17, 24.94},   {124.02, 35.16, 128.27, 35.16},
    {123.89, 41.48, 128.15, 41.48},   {132.93, 19.05, 136.69, 19.05},   {21.25, 19.5, 21.25, 41.0},
    {234.4, 19.5, 234.4, 41.0},       {37.76, 60.03, 41.91, 60.03},     {44.03, 78.95, 60.79, 78.95},
    {62.82, 87.88, 83.82, 87.88},     {85.94, 106.26, 94.32, 106.26},   {96.35, 115.32, 100.58, 115.32},
    {37.76, 128.95, 37.76, 134.2},    {100.58, 142.49, 100.58, 147.83},
};
// Its writing dots, beside the payee rows' own.
const std::vector<FormLine> kPnd1kAttachmentDots = {
    {243.7, 42.91, 252.3, 42.91},     {264.4, 42.91, 275.7, 42.91},     {204.5, 162.71, 276.5, 162.71},
    {210.82, 178.53, 266.3, 178.53},  {211.07, 184.45, 264.77, 184.45}, {214.67, 190.39, 264.84, 190.39},
    {213.9, 196.31, 220.32, 196.31},  {227.73, 196.31, 249.6, 196.31},  {257.2, 196.31, 269.33, 196.31},
};

// Every column of the page rows but the slots' own type is printed, and
// the layout reads no column the rows lack.
TEST(Pnd1kAttachmentLayout, BindsEveryColumnOfThePageRows)
{
    ASSERT_EQ(pnd1kPageColumns().size(), 90u);
    expectBindsEveryColumnButTheSlotsType(openPnd1kAttachment, pnd1kPageColumns(), pnd1kPageRows, kPnd1kSlots,
                                          {QStringLiteral("name")});
}

TEST(Pnd1kAttachmentLayout, OneLandscapePageARow)
{
    expectOneLandscapePageARow(openPnd1kAttachment, pnd1kPageRows, kPnd1kSlots, QRectF(243.7, 37.3, 8.6, 5.9),
                               QRectF(264.4, 37.3, 11.3, 5.9));
}

// The blank's ruled lines and writing dots are drawn where it has them,
// within 0.3 mm: the rules between the payee rows and each row's two
// writing lines too.
TEST(Pnd1kAttachmentLayout, RulesAndDotsLieOnTheBlank)
{
    auto form = openPnd1kAttachment();
    form->SetDataSource(pnd1kPageRows(1, kPnd1kSlots, QStringLiteral("1")));
    std::vector<FormLine> rules = kPnd1kAttachmentRules;
    std::vector<FormLine> dots = kPnd1kAttachmentDots;
    for (double y : kPnd1kRowRules)
        rules.push_back({21.6, y, 284.8, y});
    for (int row = 0; row < kPnd1kSlots; ++row) {
        dots.push_back({105.97, kPnd1kNameDots[row], 147.64, kPnd1kNameDots[row]});
        dots.push_back({158.32, kPnd1kNameDots[row], 203.79, kPnd1kNameDots[row]});
        dots.push_back({109.3, kPnd1kAddressDots[row], 284.21, kPnd1kAddressDots[row]});
    }
    expectOnBlank(*form, 0, rules, false);
    expectOnBlank(*form, 0, dots, true);
}

// The page's income type ticks its own box of the five, and no other.
TEST(Pnd1kAttachmentLayout, ThePagesIncomeTypeTicksItsBox)
{
    expectTheIncomeTypeTicksItsBox(openPnd1kAttachment, pnd1kPageRows,
                                   {{41.91, 25.0, 4.6, 4.6},
                                    {41.91, 30.9, 4.6, 4.6},
                                    {123.78, 24.8, 4.6, 4.6},
                                    {123.87, 30.7, 4.6, 4.6},
                                    {123.8, 36.95, 4.6, 4.6}},
                                   23);
}

// A 13-digit card number stands one digit a cell in the form's cells,
// grouped 1-4-5-2-1, in its own row; a 10-digit tax id in the first ten;
// the withholder's tax id in the head's cells and the branch "1" in the
// last of its five.
TEST(Pnd1kAttachmentLayout, DigitsStandInTheFormsCells)
{
    auto form = openPnd1kAttachment();
    form->SetDataSource(pnd1kPageRows(1, kPnd1kSlots, QStringLiteral("1")));
    const std::vector<CellGroup> payeeCells = {
        {37.76, 41.91, 1}, {44.03, 60.79, 4}, {62.82, 83.82, 5}, {85.94, 94.32, 2}, {96.35, 100.58, 1}};
    for (int slot = 1; slot <= kPnd1kSlots; ++slot) {
        SCOPED_TRACE(testing::Message() << "payee " << slot);
        const QString digits = slot % 2 ? QStringLiteral("3101234567890") : QStringLiteral("3101234567");
        expectOneCharacterACell(*form, 0, payeeCells, kPnd1kNameDots[slot - 1] - 4.6, 5.2, digits);
    }
    {
        SCOPED_TRACE("withholder");
        expectOneCharacterACell(*form, 0,
                                {{150.54, 154.69, 1}, {156.72, 173.57, 4}, {175.56, 196.55, 5}, {198.71, 207.09, 2},
                                 {209.13, 213.36, 1}},
                                8.89, 4.95, QStringLiteral("0105551234567"));
    }
    SCOPED_TRACE("branch");
    expectOneCharacterACell(*form, 0, {{265.18, 284.14, 5}}, 18.37, 4.66, QStringLiteral("    1"));
}

// Each payee stands in its own row: its running number in the first
// column; its name under "ชื่อ" and its surname under "ชื่อสกุล", income, tax
// (baht and satang in their cells) and condition on the row's first
// writing line; its address, whole and within the name's column, on the
// second. Slots after the page's last line print nothing but the form's
// own words.
TEST(Pnd1kAttachmentLayout, EachPayeeStandsInItsOwnRow)
{
    auto form = openPnd1kAttachment();
    form->SetDataSource(pnd1kPageRows(2, 3, QStringLiteral("1")));
    pnd1k::printSource().preparePages(*form);
    const int page = 1;
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE(slot);
        const double top = kPnd1kRowRules[slot - 1];
        const double name = kPnd1kNameDots[slot - 1] - 5.8;
        const double address = kPnd1kAddressDots[slot - 1] - 5.8;
        expectEachInItsBox(*form, page,
                           {{QString::number(kPnd1kSlots + slot), {21.42, top, 15.11, kPnd1kRowRules[slot] - top}},
                            {kPnd1kPayeeFirstName, {105.97, name, 41.67, 6.1}},
                            {kPnd1kPayeeSurname, {158.32, name, 45.47, 6.1}},
                            {QStringLiteral("9,999,999"), {204.47, name, 31.33, 6.1}},
                            {QStringLiteral("50"), {235.8, name, 6.73, 6.1}},
                            {QStringLiteral("999,999"), {242.53, name, 28.53, 6.1}},
                            {QStringLiteral("05"), {271.06, name, 6.01, 6.1}},
                            {QString::number(1 + slot % 3), {277.07, name, 7.92, 6.1}},
                            {kPnd1kAddress, {109.3, address, 94.9, 6.1}}});
    }
    QStringList rest =
        textsWithin(*form, page, QRectF(21.6, kPnd1kRowRules[3] + 0.2, 263, kPnd1kRowRules[7] - kPnd1kRowRules[3] - 0.4));
    for (const char* word : {"ชื่อ", "ชื่อสกุล", "ที่อยู่"})
        rest.removeAll(QString::fromUtf8(word));
    EXPECT_TRUE(rest.isEmpty()) << rest.join(u'|').toStdString();
}

// The page's sums in the sum row's cells, the signer and the filing date
// on their dots.
TEST(Pnd1kAttachmentLayout, SumsAndSignerStandInTheirBoxes)
{
    auto form = openPnd1kAttachment();
    form->SetDataSource(pnd1kPageRows(1, kPnd1kSlots, QStringLiteral("1")));
    expectEachInItsBox(*form, 0,
                       {{QStringLiteral("69,999,999"), {204.47, 156.9, 31.33, 6.0}},
                        {QStringLiteral("50"), {235.8, 156.9, 6.73, 6.0}},
                        {QStringLiteral("6,999,999"), {242.53, 156.9, 28.53, 6.0}},
                        {QStringLiteral("35"), {271.06, 156.9, 6.01, 6.0}},
                        {kPnd1kPayeeName, {211.7, 178.2, 52.5, 6.0}},
                        {QStringLiteral("ผู้อำนวยการฝ่ายบัญชีและการเงิน"), {214.5, 184.1, 50.5, 6.0}},
                        {QStringLiteral("5"), {213.9, 190.0, 6.6, 6.0}},
                        {QStringLiteral("กุมภาพันธ์"), {227.5, 190.0, 22.4, 6.0}},
                        {QStringLiteral("2568"), {257.0, 190.0, 12.5, 6.0}}});
}

}  // namespace
