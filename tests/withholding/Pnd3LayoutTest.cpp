// The two PND3 form layouts of the program folder: the cover offers every
// object the return fills, its check marks start hidden, and a filled
// cover lays out without a cut text; the attachment binds the 187-column
// page rows, lays one page a row without a cut text, and leaves the cells
// of an empty slot blank. Both draw the blank forms' rules and writing
// dots where the blanks have them.
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/reports/TextMetrics.h"
#include "platform/vb/Variant.h"
#include "withholding/pnd3data/Pnd3PayeeNames.h"

#include "FormOnPaper.h"
#include "LaidOutPage.h"
#include "PageRows.h"
#include "RealCompany.h"
#include "ReturnCoverNames.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

using reports::DrawKind;
using reports::Report;

namespace {

// QStringLiteral accepts only a string literal, so KESTROVA_SOURCE_DIR has to be defined as a
// quoted string. The layouts are read from the source tree, so a change to a .rpt file there
// reaches these tests directly.
QString layoutPath(const QString& file)
{
    return QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir/Report/") + file);
}

// Each call opens the layout anew. The tests set texts and unhide pictures on the object they get,
// and a shared one would carry those changes into the next test or case.
std::unique_ptr<Report> openPnd3Cover()
{
    return Report::open(layoutPath(QStringLiteral("reportpnd3head.rpt")));
}

std::unique_ptr<Report> openPnd3Attachment()
{
    return Report::open(layoutPath(QStringLiteral("reportpnd3detail.rpt")));
}

// Gives 18 names: six fixed ones and PicM1 to PicM12. One test relies on each of them starting
// hidden and another shows them all at once, so a picture added to the layout has to be listed
// here to be covered by both.
QStringList pnd3ShownPictures()
{
    QStringList names = {"PicMT3", "PicMT48", "PicMT50", "PicNormal", "PicAddi", "PicAttached"};
    for (int m = 1; m <= 12; ++m)
        names << QStringLiteral("PicM%1").arg(m);
    return names;
}

// The texts drawn on a page inside a rectangle (millimetres from the corner).
QStringList pnd3TextsWithin(Report& report, int page, const QRectF& area)
{
    // The texts come back in the order the page lists its items, and callers compare whole lists,
    // so an extra text or a changed drawing order inside the area fails them.
    QStringList texts;
    for (const reports::DrawItem& item : report.page(page).items) {
        // A text belongs to the area that holds the centre of its rectangle. One that overhangs a
        // cell's edge is therefore still found in its own cell and not in the neighbour it
        // touches.
        if (item.kind == DrawKind::Text && area.contains(item.rect.center()))
            texts << item.text;
    }
    return texts;
}

// The name opens with a title and has a space before its second part, which the attachment test
// needs: it splits this same constant and requires a surname to come out.
const QString kLongName = QStringLiteral("นางสาวประภาพรรณ ศรีสุวรรณวงศ์ไพบูลย์กิจก");  // 40 characters
const QString kLongAddress =
    QStringLiteral("99/9 หมู่ 12 ซอยรามคำแหง 150 ถนนรามคำแหง แขวงสะพานสูง เขตสะพานสูง กรุงเทพฯ 10240");

TEST(Pnd3CoverLayout, OffersEveryObjectTheReturnFills)
{
    // size() counts UTF-16 units, so Thai vowel and tone marks count as characters although they
    // take no width of their own. The two checks stop an edit of the constants from quietly making
    // the long values shorter.
    ASSERT_EQ(kLongName.size(), 40);
    ASSERT_EQ(kLongAddress.size(), 80);
    auto cover = openPnd3Cover();
    // Each text is written and then read back under the same name, so a name that is accepted but
    // leads nowhere fails too.
    for (const QString& name : returnCoverTexts()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NO_THROW(cover->SetText(name, vb::Variant(QStringLiteral("1"))));
        EXPECT_EQ(cover->text(name), QStringLiteral("1"));
    }
    for (const QString& name : pnd3ShownPictures()) {
        SCOPED_TRACE(name.toStdString());
        // The hidden state has to be read before setSuppress changes it; after that call the
        // layout's own starting value can no longer be seen.
        EXPECT_TRUE(cover->isSuppressed(name)) << "a check mark must start hidden";
        EXPECT_NO_THROW(cover->setSuppress(name, false));
        EXPECT_FALSE(cover->isSuppressed(name));
    }
}

TEST(Pnd3CoverLayout, FilledWithLongValuesLaysOutWithoutACut)
{
    auto cover = openPnd3Cover();
    // Values chosen to be long for their places, such as seven baht digits with two satang digits
    // and the longest amount in words. Whoever widens what the return may write should lengthen
    // the matching entry, since only the lengths given here are proved to fit.
    const std::vector<std::pair<QString, QString>> values = {
        {"TextPuharkName", kLongName},
        {"TextAddr1", QStringLiteral("สาธรธานีทาวเวอร์")},
        {"TextAddr4", QStringLiteral("999/999")},
        {"TextAddr5", QStringLiteral("12")},
        {"TextAddr6", QStringLiteral("รามคำแหง 150")},
        {"TextAddr7", QStringLiteral("เจริญกรุงตัดใหม่")},
        {"TextAddr8", QStringLiteral("คลองเตยเหนือ")},
        {"TextAddr9", QStringLiteral("พระนครศรีอยุธยา")},
        {"TextAddr10", QStringLiteral("พระนครศรีอยุธยา")},
        {"TextAddr12", QStringLiteral("0-2123-4567 ต่อ 1234, 08-1234-5678")},
        {"TextBranch", QStringLiteral("0    0    1    2")},
        {"TextAmount", QStringLiteral("9,999,999")},
        {"TextAmount2", QStringLiteral("99")},
        {"TextHarkvi", QStringLiteral("9,999,999")},
        {"TextHarkvi2", QStringLiteral("99")},
        {"TextOther", QStringLiteral("9,999,999")},
        {"TextOther2", QStringLiteral("99")},
        {"TextTotal", QStringLiteral("9,999,999")},
        {"TextTotal2", QStringLiteral("99")},
        {"TextTotalThai",
         QStringLiteral("***เก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าบาทเก้าสิบเก้าสตางค์***")},
        {"TextYear", QStringLiteral("2551")},
        {"TextPayDay", QStringLiteral("29")},
        {"TextPayMonth", QStringLiteral("พฤศจิกายน")},
        {"TextPayYear", QStringLiteral("2551")},
        {"TextPayName", kLongName},
        {"TextPosition", QStringLiteral("กรรมการผู้จัดการใหญ่ฝ่ายบัญชีและการเงิน")},
        {"TextAdditional", QStringLiteral("12")},
        {"TextRecCount", QStringLiteral("1000")},
        {"TextPages", QStringLiteral("167")},
    };
    for (const auto& [name, text] : values)
        cover->SetText(name, vb::Variant(text));
    const QString taxId = QStringLiteral("0105551234567");
    // The thirteen cells are separate objects numbered from 1301: i = 0 writes "0" to
    // TextVatId1301 and i = 12 writes the last digit, "7", to TextVatId1313.
    for (int i = 0; i < 13; ++i)
        cover->SetText(QStringLiteral("TextVatId%1").arg(1301 + i), vb::Variant(taxId.mid(i, 1)));
    // All the marks are shown together, so the page is laid out with everything it can hold before
    // the count and the warnings are read.
    for (const QString& name : pnd3ShownPictures())
        cover->setSuppress(name, false);
    EXPECT_EQ(cover->pageCount(), 1);
    // filter keeps the warnings that contain "cut", matching case. Other warnings do not fail the
    // test, but the failure message prints the whole list to give the context.
    EXPECT_TRUE(cover->warnings().filter(QStringLiteral("cut")).isEmpty())
        << cover->warnings().join(u'\n').toStdString();
}

// The branch comes spread over 16 characters; each digit stands in its own
// cell of the form's five (97.4 to 116.9 mm), the last digit in the last.
TEST(Pnd3CoverLayout, BranchDigitsStandInTheFormsCells)
{
    // In the spaced form the digits stand at positions 0, 5, 10 and 15, and the four of them are
    // expected in cells 2 to 5 with the first cell blank. Five digits without spaces fill the
    // cells from the first, and an empty branch leaves all five blank.
    const struct {
        QString text;
        QStringList cells;  // from the first cell
    } cases[] = {
        {QStringLiteral("0    0    1    2"), {"", "0", "0", "1", "2"}},
        {QStringLiteral("1    2    3    4"), {"", "1", "2", "3", "4"}},
        {QStringLiteral("12345"), {"1", "2", "3", "4", "5"}},
        {QString(), {"", "", "", "", ""}},
    };
    // The cells are 3.9 mm wide, so the fifth runs from 97.4 + 4 * 3.9 = 113.0 to 116.9 mm.
    const double cellWidth = 19.5 / 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // A new cover for each case, so that digits of the case before cannot stand in a cell
        // expected to be blank.
        auto cover = openPnd3Cover();
        cover->SetText(QStringLiteral("TextBranch"), vb::Variant(c.text));
        for (int cell = 0; cell < 5; ++cell) {
            const QRectF area(97.4 + cell * cellWidth, 45.8, cellWidth, 4.4);
            const QStringList drawn = pnd3TextsWithin(*cover, 0, area);
            // Joining the texts makes a blank cell compare as an empty string and two digits in
            // one cell as a pair such as "12", which fails. Spaces drawn as a text of their own
            // would fail as well, for nothing is trimmed.
            EXPECT_EQ(drawn.join(QString()), c.cells[cell]) << "cell " << cell + 1;
        }
    }
}

// A 10-character tax id goes into the first ten of the 13 cells, each
// digit in one cell: Text15 into the first, Text24 into the tenth.
TEST(Pnd3CoverLayout, TenDigitTaxIdFillsTheFirstTenCells)
{
    auto cover = openPnd3Cover();
    const QString taxId = QStringLiteral("3101234567");
    // i = 0 puts "3" into Text15 and i = 9 puts "7" into Text24. These are other objects than the
    // TextVatId ones of the 13-digit number, though they are expected in the same row of cells.
    for (int i = 0; i < 10; ++i)
        cover->SetText(QStringLiteral("Text%1").arg(15 + i), vb::Variant(taxId.mid(i, 1)));
    // The cells of the 13-digit row: groups 1-4-5-2-1, 2 mm apart.
    const double cell = (59.8 - 4 * 2) / 13;
    // The group each cell belongs to, which is also the number of 2 mm gaps to its left. With
    // cells of 51.8 / 13 = 3.985 mm, the sixth (i = 5, group 2) starts at 56.7 + 19.92 + 4 = 80.62
    // mm, where the third box of the row begins.
    const int groupOf[13] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 4};
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i + 1);
        const QRectF area(56.7 + i * cell + groupOf[i] * 2, 34.7, cell, 4.6);
        // Cells 11 to 13 are checked too and have to be empty, so a number pushed to the right
        // fails at both ends of the row.
        EXPECT_EQ(pnd3TextsWithin(*cover, 0, area).join(QString()), i < 10 ? taxId.mid(i, 1) : QString());
    }
}

// The page rows: the recordset the return builds, made here column by
// column, with `pages` pages of which the last holds `lastSlots` payees,
// each at `address`.
std::shared_ptr<ado::Recordset> pnd3PageRows(int pages, int lastSlots, const QString& address = kLongAddress)
{
    // The order follows ADO's rule for a recordset made by hand: the cursor location and the
    // fields are set while it is closed, then it is opened without a source, and only then can
    // rows be added.
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    auto& f = rs->Fields();
    f.Append(QStringLiteral("id"), ado::adInteger);
    f.Append(QStringLiteral("vat_id"), ado::adVarChar, 20);
    f.Append(QStringLiteral("branch_id"), ado::adVarChar, 4);
    f.Append(QStringLiteral("gid"), ado::adInteger);
    // Six payee slots a page, each with five columns of its own and eight for each of its three
    // payment lines, 29 in all. The column names carry the slot number, and those of a payment
    // line the line number after it.
    for (int j = 1; j <= 6; ++j) {
        f.Append(QStringLiteral("gid%1").arg(j), ado::adInteger);
        f.Append(QStringLiteral("pthname%1").arg(j), ado::adVarChar, 100);
        // The tax id column holds exactly the ten digits that the even slots get; a 13-digit
        // number has to go to pthcardid.
        f.Append(QStringLiteral("pthvatid%1").arg(j), ado::adVarChar, 10);
        f.Append(QStringLiteral("pthcardid%1").arg(j), ado::adVarChar, 20);
        f.Append(QStringLiteral("pthaddr%1").arg(j), ado::adVarChar, 200);
        for (int m = 1; m <= 3; ++m) {
            const QString jm = QStringLiteral("%1%2").arg(j).arg(m);
            f.Append(QStringLiteral("typedate") + jm, ado::adVarChar, 20);
            f.Append(QStringLiteral("typedetail") + jm, ado::adVarChar, jm == QLatin1String("63") ? 60 : 50);
            f.Append(QStringLiteral("typerate") + jm, ado::adCurrency);
            f.Append(QStringLiteral("typeamount") + jm, ado::adCurrency);
            // The satang are a text column of their own, named as the amount with a "c" behind it.
            // The amount column carries whole baht here, so 9,999,999.99 is stored as 9999999 and
            // "99".
            f.Append(QStringLiteral("typeamount") + jm + QStringLiteral("c"), ado::adVarChar, 2);
            f.Append(QStringLiteral("typepase") + jm, ado::adCurrency);
            f.Append(QStringLiteral("typepase") + jm + QStringLiteral("c"), ado::adVarChar, 2);
            f.Append(QStringLiteral("typecase") + jm, ado::adVarChar, 10);
        }
    }
    f.Append(QStringLiteral("typeamountsum"), ado::adCurrency);
    f.Append(QStringLiteral("typeamountsumc"), ado::adVarChar, 2);
    f.Append(QStringLiteral("typepasesum"), ado::adCurrency);
    f.Append(QStringLiteral("typepasesumc"), ado::adVarChar, 2);
    f.Append(QStringLiteral("pay_day"), ado::adInteger);
    f.Append(QStringLiteral("pay_month"), ado::adVarChar, 20);
    f.Append(QStringLiteral("pay_year"), ado::adInteger);
    f.Append(QStringLiteral("pay_name"), ado::adVarChar, 100);
    f.Append(QStringLiteral("pay_position"), ado::adVarChar, 50);
    // 4 + 6 * (5 + 3 * 8) + 4 + 5 = 187. A non-fatal check is needed because GoogleTest's ASSERT
    // macros return without a value, which a function returning a recordset cannot do.
    EXPECT_EQ(f.Count(), 187);
    rs->Open();

    auto set = [&rs](const QString& name, const vb::Variant& value) { rs->Fields(name).setValue(value); };
    auto text = [](const QString& t) { return vb::Variant(t); };
    for (int page = 1; page <= pages; ++page) {
        // Everything set up to Update goes into this one new record, and one record stands for one
        // printed page, not for one payee.
        rs->AddNew();
        set(QStringLiteral("id"), vb::Variant(qint32(page)));
        set(QStringLiteral("vat_id"), text(QStringLiteral("0105551234567")));
        set(QStringLiteral("branch_id"), text(QStringLiteral("0012")));
        // Only the last page may be short: with two pages and lastSlots 2, page 1 holds six payees
        // and page 2 holds two.
        const int filled = page == pages ? lastSlots : 6;
        // The entry number runs on over the pages: slot 1 of page 2 gets 6 * (2 - 1) + 1 = 7.
        // Slots past the filled ones are not written at all, and those untouched fields are what
        // the layout has to print as blank.
        for (int j = 1; j <= filled; ++j) {
            const QString s = QString::number(j);
            set(QStringLiteral("gid") + s, vb::Variant(qint32(6 * (page - 1) + j)));
            set(QStringLiteral("pthname") + s, text(kLongName));
            // Odd slots a 13-digit identity number, even ones a 10-digit tax id.
            set(QStringLiteral("pthvatid") + s, text(j % 2 ? QString() : QStringLiteral("1234567890")));
            set(QStringLiteral("pthcardid") + s, text(j % 2 ? QStringLiteral("3101700123456") : QString()));
            set(QStringLiteral("pthaddr") + s, text(address));
            // All three lines of a slot are filled alike, so each row is as full as it can be, and
            // a test that looks for an amount has to tell the lines apart by position.
            for (int m = 1; m <= 3; ++m) {
                const QString jm = s + QString::number(m);
                set(QStringLiteral("typedate") + jm, text(QStringLiteral("29/11/2551")));
                set(QStringLiteral("typedetail") + jm, text(QStringLiteral("ค่าจ้างทำของและค่าบริการ")));
                set(QStringLiteral("typerate") + jm, baht(3));
                set(QStringLiteral("typeamount") + jm, baht(9999999));
                set(QStringLiteral("typeamount") + jm + QStringLiteral("c"), text(QStringLiteral("99")));
                set(QStringLiteral("typepase") + jm, baht(299999));
                set(QStringLiteral("typepase") + jm + QStringLiteral("c"), text(QStringLiteral("99")));
                set(QStringLiteral("typecase") + jm, text(QStringLiteral("1")));
            }
        }
        set(QStringLiteral("typeamountsum"), baht(99999999));
        set(QStringLiteral("typeamountsumc"), text(QStringLiteral("99")));
        set(QStringLiteral("typepasesum"), baht(9999999));
        set(QStringLiteral("typepasesumc"), text(QStringLiteral("99")));
        set(QStringLiteral("pay_day"), vb::Variant(qint32(29)));
        set(QStringLiteral("pay_month"), text(QStringLiteral("พฤศจิกายน")));
        set(QStringLiteral("pay_year"), vb::Variant(qint32(2551)));
        set(QStringLiteral("pay_name"), text(kLongName));
        set(QStringLiteral("pay_position"), text(QStringLiteral("กรรมการผู้จัดการใหญ่ฝ่ายบัญชีและการเงิน")));
        rs->Update();
    }
    return rs;
}

TEST(Pnd3AttachmentLayout, BindsThePageRowsOnePageEach)
{
    // One full page, a short last page after a full one, and two full pages. The middle case shows
    // that empty slots change neither the page count nor the cut warnings.
    const struct {
        int pages;
        int lastSlots;
    } cases[] = {{1, 6}, {2, 2}, {2, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages, " << c.lastSlots << " payees on the last");
        auto report = openPnd3Attachment();
        // The data source has to be set before missing fields, pages and warnings are asked for,
        // since all three depend on the rows.
        report->SetDataSource(pnd3PageRows(c.pages, c.lastSlots));
        EXPECT_TRUE(report->missingFields().isEmpty()) << report->missingFields().join(u',').toStdString();
        EXPECT_EQ(report->pageCount(), c.pages);
        EXPECT_TRUE(report->warnings().filter(QStringLiteral("cut")).isEmpty())
            << report->warnings().join(u'\n').toStdString();
        // The page number and the page count of "แผ่นที่ ... ในจำนวน ... แผ่น".
        const QStringList number = pnd3TextsWithin(*report, c.pages - 1, QRectF(249.5, 11, 9.7, 6));
        // The last page is read, so the expected number is the page count itself. The area covers
        // the first blank alone, whose dots run from 250.0 to 259.2 mm; the second begins at 271.6
        // and its text does not enter this list.
        EXPECT_EQ(number, QStringList{QString::number(c.pages)});
    }
}

// An empty slot leaves its cells blank: no entry number, no zero amounts,
// nothing in the id cells; only the form's own words stand there.
TEST(Pnd3AttachmentLayout, EmptySlotsPrintNothing)
{
    auto report = openPnd3Attachment();
    report->SetDataSource(pnd3PageRows(2, 2));
    // A fatal check, because the lines below read page index 1, which exists only if the second
    // record made a page.
    ASSERT_EQ(report->pageCount(), 2);
    const QStringList formWords = {QStringLiteral("ชื่อ"), QStringLiteral("ชื่อสกุล"), QStringLiteral("ที่อยู่")};
    // Slots 3 to 6 of the last page: from the foot of slot 2 to the page sums.
    QStringList drawn = pnd3TextsWithin(*report, 1, QRectF(7.9, 77.8, 282.9, 155.9 - 77.8));
    // removeAll takes out each copy of a word, as the labels are repeated in every slot. It
    // matches whole texts only, so a label joined with data would stay in the list and fail.
    for (const QString& word : formWords)
        drawn.removeAll(word);
    // The area spans the full width of the table, from the entry number to the last column, so a
    // zero or a stray number in any column of slots 3 to 6 is caught.
    EXPECT_TRUE(drawn.isEmpty()) << drawn.join(u'|').toStdString();
    // Slot 2 holds one payee of three lines: its amounts are there.
    const QStringList slot2 = pnd3TextsWithin(*report, 1, QRectF(213.8, 58.1, 29, 19.5));
    // This proves that the blank slots are not simply a page without data. The area ends at 242.8
    // mm, just past the satang rule, so the "99" texts centred in the next cell are left out and
    // exactly three baht amounts remain.
    EXPECT_EQ(slot2, (QStringList{"9,999,999", "9,999,999", "9,999,999"}));
}

// The cover blank's ruled lines and box edges, 5 mm or longer (pnd3-cover.pdf,
// page 1, rendered at 600 dots an inch; the emblem's and the form name's
// strokes aside).
const std::vector<FormLine> kPnd3CoverRules = {
    {163.23, 14.05, 198.27, 14.05}, {163.2, 30.84, 198.3, 30.84}, {62.73, 34.54, 78.69, 34.54},
    {80.64, 34.54, 100.62, 34.54}, {102.69, 34.54, 110.65, 34.54}, {62.73, 39.2, 78.69, 39.2},
    {80.64, 39.2, 100.62, 39.2}, {102.69, 39.2, 110.65, 39.2}, {97.51, 45.7, 117.02, 45.7},
    {97.49, 50.08, 117.04, 50.08}, {118.14, 74.88, 199.8, 74.88}, {32.11, 79.52, 50.82, 79.52},
    {32.11, 83.88, 50.82, 83.88}, {12.87, 88.17, 118.19, 88.17}, {98.18, 93.23, 105.25, 93.23},
    {98.18, 98.23, 105.25, 98.23}, {12.91, 104.86, 199.76, 104.86}, {156.03, 167.54, 185.24, 167.54},
    {155.97, 174.29, 185.22, 174.29}, {155.39, 175.16, 185.74, 175.16}, {155.39, 180.54, 185.74, 180.54},
    {155.39, 181.51, 185.74, 181.51}, {155.39, 186.89, 185.74, 186.89}, {155.35, 187.82, 185.79, 187.82},
    {155.35, 193.28, 185.79, 193.28}, {155.39, 194.21, 185.74, 194.21}, {155.39, 199.59, 185.74, 199.59},
    {12.87, 204.33, 199.8, 204.33}, {12.87, 251.74, 199.8, 251.74}, {56.81, 34.54, 56.81, 39.2},
    {60.74, 34.54, 60.74, 39.2}, {62.73, 34.54, 62.73, 39.2}, {78.69, 34.54, 78.69, 39.2},
    {80.64, 34.54, 80.64, 39.2}, {98.16, 93.21, 98.16, 98.25}, {100.62, 34.54, 100.62, 39.2},
    {102.69, 34.54, 102.69, 39.2}, {105.28, 93.21, 105.28, 98.25}, {110.65, 34.54, 110.65, 39.2},
    {112.64, 34.5, 112.64, 39.2}, {116.62, 34.5, 116.62, 39.2}, {118.16, 34.18, 118.16, 104.87},
    {155.35, 187.82, 155.35, 193.28}, {155.39, 175.16, 155.39, 180.54}, {155.39, 181.51, 155.39, 186.89},
    {155.39, 194.21, 155.39, 199.59}, {155.41, 168.11, 155.41, 173.7}, {162.22, 15.05, 162.22, 29.86},
    {185.72, 175.18, 185.72, 180.52}, {185.72, 181.53, 185.72, 186.87}, {185.72, 194.23, 185.72, 199.57},
    {185.79, 187.82, 185.79, 193.28}, {185.81, 168.16, 185.81, 173.74}, {199.28, 15.05, 199.28, 29.86},
};
// Its dotted writing lines (measured at 300 dots an inch).
const std::vector<FormLine> kPnd3CoverDots = {
    {185.0, 44.75, 198.2, 44.75}, {13.7, 55.16, 117.1, 55.16}, {30.9, 60.75, 53.5, 60.75},
    {66.7, 60.75, 72.6, 60.75}, {79.7, 60.75, 83.9, 60.75}, {93.1, 60.75, 116.9, 60.75},
    {20.8, 66.42, 48.7, 66.42}, {55.1, 66.42, 59.8, 66.42}, {73.3, 66.42, 97.6, 66.42},
    {102.9, 66.42, 117.1, 66.42}, {19.4, 72.09, 60.3, 72.09}, {74.9, 72.09, 117.0, 72.09},
    {27.3, 77.68, 66.5, 77.68}, {74.9, 77.68, 117.0, 77.68}, {53.1, 83.35, 116.9, 83.35},
    {99.4, 97.58, 105.1, 97.58}, {181.6, 123.91, 192.3, 123.91}, {181.6, 129.84, 192.3, 129.84},
    {181.6, 142.79, 192.3, 142.79}, {181.6, 149.82, 192.3, 149.82}, {159.2, 154.81, 198.0, 154.81},
    {171.1, 159.72, 197.9, 159.72}, {79.9, 226.69, 133.1, 226.69}, {79.6, 232.71, 132.8, 232.71},
    {83.8, 238.72, 143.7, 238.72}, {83.1, 244.73, 88.8, 244.73}, {95.7, 244.73, 120.6, 244.73},
    {127.3, 244.73, 143.7, 244.73},
};
// The attachment blank's ruled lines, its grey ones included, and the edges
// of its cells and boxes, 5 mm or longer (pnd3-attachment.pdf at 600 dots an
// inch; the form name's strokes and the underline of its notes' heading
// aside).
const std::vector<FormLine> kPnd3AttachmentRules = {
    {270.25, 5.29, 291.07, 5.29}, {158.05, 5.78, 179.0, 5.78}, {181.2, 5.78, 189.54, 5.78},
    {139.23, 5.8, 156.04, 5.8}, {270.27, 9.92, 291.05, 9.92}, {158.05, 10.69, 179.0, 10.69},
    {181.2, 10.69, 189.54, 10.69}, {139.23, 10.71, 156.04, 10.71}, {7.79, 17.19, 290.99, 17.19},
    {249.67, 24.64, 290.99, 24.64}, {20.49, 25.06, 142.62, 25.06}, {142.57, 26.88, 249.59, 26.88},
    {20.11, 32.17, 142.62, 32.17}, {7.79, 38.56, 290.99, 38.56}, {46.86, 39.71, 67.9, 39.71},
    {70.02, 39.71, 78.4, 39.71}, {28.09, 39.73, 44.85, 39.73}, {100.67, 39.79, 122.13, 39.79},
    {46.88, 44.64, 67.88, 44.64}, {70.04, 44.64, 78.38, 44.64}, {100.69, 44.64, 122.11, 44.64},
    {28.07, 44.66, 44.87, 44.66}, {7.79, 58.16, 290.99, 58.16}, {28.07, 59.31, 44.87, 59.31},
    {46.86, 59.31, 67.9, 59.31}, {70.02, 59.31, 78.4, 59.31}, {100.69, 59.37, 122.11, 59.37},
    {46.86, 64.22, 67.9, 64.22}, {70.02, 64.22, 78.4, 64.22}, {100.67, 64.22, 122.13, 64.22},
    {28.09, 64.24, 44.85, 64.24}, {7.79, 77.68, 290.99, 77.68}, {46.86, 78.86, 67.9, 78.86},
    {70.02, 78.86, 78.4, 78.86}, {28.07, 78.91, 44.87, 78.91}, {100.67, 78.95, 122.13, 78.95},
    {46.88, 83.8, 67.88, 83.8}, {70.04, 83.8, 78.38, 83.8}, {100.69, 83.8, 122.11, 83.8},
    {28.07, 83.82, 44.87, 83.82}, {7.79, 97.32, 290.99, 97.32}, {28.07, 98.46, 44.87, 98.46},
    {46.86, 98.46, 67.9, 98.46}, {70.02, 98.46, 78.4, 98.46}, {100.69, 98.54, 122.11, 98.54},
    {46.86, 103.37, 67.9, 103.37}, {70.02, 103.37, 78.4, 103.37}, {100.69, 103.38, 122.11, 103.38},
    {28.09, 103.4, 44.85, 103.4}, {7.81, 116.81, 290.97, 116.81}, {46.88, 118.04, 67.88, 118.04},
    {70.04, 118.04, 78.38, 118.04}, {28.07, 118.06, 44.87, 118.06}, {100.69, 118.12, 122.11, 118.12},
    {28.07, 122.97, 44.87, 122.97}, {46.86, 122.97, 67.9, 122.97}, {70.02, 122.97, 78.4, 122.97},
    {100.67, 122.97, 122.13, 122.97}, {7.79, 136.44, 290.99, 136.44}, {46.86, 137.62, 67.9, 137.62},
    {70.02, 137.62, 78.4, 137.62}, {28.09, 137.64, 44.85, 137.64}, {100.67, 137.71, 122.13, 137.71},
    {46.88, 142.55, 67.88, 142.55}, {70.04, 142.55, 78.38, 142.55}, {100.69, 142.55, 122.11, 142.55},
    {28.07, 142.57, 44.87, 142.57}, {7.79, 156.04, 290.99, 156.04}, {213.86, 161.83, 283.5, 161.83},
    {7.79, 162.6, 283.41, 162.6}, {7.81, 200.42, 290.97, 200.42}, {7.79, 17.19, 7.79, 200.44},
    {20.07, 17.14, 20.07, 156.08}, {21.86, 39.73, 21.86, 44.64}, {21.86, 59.33, 21.86, 64.24},
    {21.86, 78.93, 21.86, 83.8}, {21.86, 98.48, 21.86, 103.4}, {21.86, 118.08, 21.86, 122.95},
    {21.86, 137.64, 21.86, 142.55}, {26.03, 39.71, 26.03, 44.66}, {26.03, 59.31, 26.03, 64.26},
    {26.03, 78.91, 26.03, 83.82}, {26.03, 98.46, 26.03, 103.42}, {26.03, 118.06, 26.03, 122.97},
    {26.03, 137.62, 26.03, 142.57}, {28.07, 39.71, 28.07, 44.66}, {28.07, 59.31, 28.07, 64.26},
    {28.07, 78.91, 28.07, 83.82}, {28.07, 98.46, 28.07, 103.42}, {28.07, 118.06, 28.07, 122.97},
    {28.07, 137.62, 28.07, 142.57}, {44.87, 39.71, 44.87, 44.66}, {44.87, 59.31, 44.87, 64.26},
    {44.87, 78.91, 44.87, 83.82}, {44.87, 98.46, 44.87, 103.42}, {44.87, 118.06, 44.87, 122.97},
    {44.87, 137.62, 44.87, 142.57}, {46.88, 39.73, 46.88, 44.64}, {46.88, 59.33, 46.88, 64.2},
    {46.88, 78.89, 46.88, 83.8}, {46.88, 98.48, 46.88, 103.35}, {46.88, 118.04, 46.88, 122.95},
    {46.88, 137.64, 46.88, 142.55}, {67.88, 39.73, 67.88, 44.64}, {67.88, 59.33, 67.88, 64.2},
    {67.88, 78.89, 67.88, 83.8}, {67.88, 98.48, 67.88, 103.35}, {67.88, 118.04, 67.88, 122.95},
    {67.88, 137.64, 67.88, 142.55}, {70.04, 39.73, 70.04, 44.64}, {70.04, 59.33, 70.04, 64.2},
    {70.04, 78.89, 70.04, 83.8}, {70.04, 98.48, 70.04, 103.35}, {70.04, 118.04, 70.04, 122.95},
    {70.04, 137.64, 70.04, 142.55}, {78.4, 39.71, 78.4, 44.66}, {78.4, 59.31, 78.4, 64.22},
    {78.4, 78.86, 78.4, 83.82}, {78.4, 98.46, 78.4, 103.37}, {78.4, 118.02, 78.4, 122.97},
    {78.4, 137.62, 78.4, 142.57}, {80.47, 39.71, 80.47, 44.66}, {80.47, 59.26, 80.47, 64.26},
    {80.47, 78.86, 80.47, 83.82}, {80.47, 98.42, 80.47, 103.42}, {80.47, 118.02, 80.47, 122.97},
    {80.47, 137.62, 80.47, 142.57}, {84.66, 39.71, 84.66, 44.66}, {84.66, 59.26, 84.66, 64.26},
    {84.66, 78.86, 84.66, 83.82}, {84.66, 98.42, 84.66, 103.42}, {84.66, 118.02, 84.66, 122.97},
    {84.66, 137.62, 84.66, 142.57}, {89.87, 17.14, 89.87, 25.1}, {100.67, 39.79, 100.67, 44.66},
    {100.67, 59.39, 100.67, 64.26}, {100.67, 78.95, 100.67, 83.82}, {100.67, 98.55, 100.67, 103.42},
    {100.67, 118.11, 100.67, 122.97}, {100.67, 137.71, 100.67, 142.57}, {122.13, 39.75, 122.13, 44.62},
    {122.13, 59.35, 122.13, 64.22}, {122.13, 78.95, 122.13, 83.82}, {122.13, 98.51, 122.13, 103.37},
    {122.13, 118.11, 122.13, 122.97}, {122.13, 137.66, 122.13, 142.53}, {133.01, 5.8, 133.01, 10.71},
    {137.18, 5.82, 137.18, 10.69}, {139.23, 5.8, 139.23, 10.71}, {142.6, 17.21, 142.6, 156.01},
    {156.01, 5.82, 156.01, 10.69}, {158.02, 5.76, 158.02, 10.71}, {164.82, 26.9, 164.82, 156.01},
    {172.12, 162.55, 172.12, 200.65}, {179.02, 5.76, 179.02, 10.71}, {181.18, 5.76, 181.18, 10.71},
    {189.56, 5.76, 189.56, 10.71}, {191.61, 5.78, 191.61, 10.69}, {195.81, 5.78, 195.81, 10.69},
    {205.65, 26.8, 205.65, 156.12}, {213.93, 26.86, 213.93, 162.62}, {242.48, 38.48, 242.48, 162.68},
    {249.63, 17.14, 249.63, 162.64}, {270.25, 5.29, 270.25, 9.95}, {276.85, 38.48, 276.85, 162.68},
    {283.45, 24.59, 283.45, 162.64}, {290.99, 17.19, 290.99, 200.44},
};
// Its dotted writing lines, the totals row's included (at 300 dots an inch).
const std::vector<FormLine> kPnd3AttachmentDots = {
    {250.0, 15.45, 259.2, 15.45}, {271.6, 15.45, 285.1, 15.45}, {142.5, 44.32, 283.3, 44.32},
    {25.7, 50.25, 85.7, 50.25}, {96.4, 50.25, 283.3, 50.25}, {28.0, 56.18, 283.2, 56.18},
    {142.5, 63.88, 283.3, 63.88}, {25.7, 69.81, 85.7, 69.81}, {96.4, 69.81, 283.3, 69.81},
    {28.0, 75.73, 283.2, 75.73}, {142.5, 83.44, 283.3, 83.44}, {25.7, 89.37, 85.7, 89.37},
    {96.4, 89.37, 283.3, 89.37}, {28.0, 95.29, 283.2, 95.29}, {142.5, 103.08, 283.3, 103.08},
    {25.7, 109.01, 85.7, 109.01}, {96.4, 109.01, 283.3, 109.01}, {28.0, 114.94, 283.2, 114.94},
    {142.5, 122.64, 283.3, 122.64}, {25.7, 128.57, 85.7, 128.57}, {96.4, 128.57, 283.3, 128.57},
    {28.0, 134.49, 283.2, 134.49}, {142.5, 142.20, 283.3, 142.20}, {25.7, 148.12, 85.7, 148.12},
    {96.4, 148.12, 283.3, 148.12}, {28.0, 154.05, 283.2, 154.05}, {214.4, 160.99, 283.0, 160.99},
    {215.2, 178.77, 266.7, 178.77}, {216.8, 184.95, 267.1, 184.95}, {219.1, 191.13, 277.0, 191.13},
    {218.6, 197.32, 226.8, 197.32}, {234.1, 197.32, 258.0, 197.32}, {265.4, 197.32, 278.0, 197.32},
};

// Every ruled line and dotted writing line of the cover's blank is drawn
// where the blank has it: nine tenths of it at least, within 0.3 mm.
TEST(Pnd3CoverLayout, RulesAndDotsLieOnTheBlank)
{
    auto cover = openPnd3Cover();
    expectOnBlank(*cover, 0, kPnd3CoverRules, false);
    expectOnBlank(*cover, 0, kPnd3CoverDots, true);
}

// The same on a filled attachment page: its six payee slots and its totals.
TEST(Pnd3AttachmentLayout, RulesAndDotsLieOnTheBlank)
{
    auto attachment = openPnd3Attachment();
    // The attachment has one page for each record, so unlike the cover it needs a row before there
    // is a page to compare. One record with six payees gives the full page.
    attachment->SetDataSource(pnd3PageRows(1, 6));
    expectOnBlank(*attachment, 0, kPnd3AttachmentRules, false);
    expectOnBlank(*attachment, 0, kPnd3AttachmentDots, true);
}

// Draws a page into a picture for tests that need the ink itself: a text's rectangle says where it
// was placed, not where its last digit ends.
QImage renderPage(Report& report, int page, double dotsPerMm)
{
    const QSizeF paper = report.pageSetup().pageSize();
    // The paper size is in millimetres, so the picture gets the same scale both ways: at 600 dots
    // an inch, 25.4 mm become 600 pixels.
    QImage image(qRound(paper.width() * dotsPerMm), qRound(paper.height() * dotsPerMm), QImage::Format_RGB32);
    // The resolution is set before the painter starts, as Qt takes the device's dots an inch from
    // it. Without it the picture would keep a default resolution, and font sizes in points would
    // not match the millimetres. For 600 dots an inch the value is 23622.
    image.setDotsPerMeterX(qRound(dotsPerMm * 1000));
    image.setDotsPerMeterY(qRound(dotsPerMm * 1000));
    // A new QImage holds undefined pixels, and any dark one left over would be measured as ink.
    image.fill(Qt::white);
    QPainter painter(&image);
    report.renderPage(painter, page);
    return image;
}

// The right end of the ink inside an area of a rendered page, in mm.
double inkRight(const QImage& image, const QRectF& area, double dotsPerMm)
{
    const int top = qRound(area.top() * dotsPerMm);
    const int bottom = qRound(area.bottom() * dotsPerMm);
    // Columns are searched from the right edge leftwards, so the first dark pixel met is the right
    // end of the ink. The area must lie inside the page, since the pixels are read without a
    // bounds check.
    for (int x = qRound(area.right() * dotsPerMm); x >= qRound(area.left() * dotsPerMm); --x) {
        for (int y = top; y <= bottom; ++y) {
            // A pixel counts as ink when it is darker than middle grey, which leaves out the faint
            // edge pixels of smoothed letters. Adding 1 gives the right side of that pixel, not
            // its left.
            if (qGray(image.pixel(x, y)) < 128)
                return (x + 1) / dotsPerMm;
        }
    }
    // No ink gives -1, which the caller turns into a gap wider than the whole area, so a missing
    // amount fails the upper limit instead of passing unseen.
    return -1;
}

// The baht digits end about a millimetre before the rule of the satang
// cell, as a hand leaves them, on the cover and on the attachment.
TEST(Pnd3Layouts, BahtDigitsLeaveAMillimetreBeforeTheSatangRule)
{
    const double dotsPerMm = 600 / 25.4;
    auto cover = openPnd3Cover();
    // Only the baht texts are set, each with the same value, so the four rows can be held to the
    // same limits.
    for (const char* name : {"TextAmount", "TextHarkvi", "TextOther", "TextTotal"})
        cover->SetText(QString::fromLatin1(name), vb::Variant(QStringLiteral("9,999,999")));
    const QImage coverPage = renderPage(*cover, 0, dotsPerMm);
    for (const double top : {175.1, 181.43, 187.76, 194.09}) {
        SCOPED_TRACE(testing::Message() << "cover, the amount at " << top);
        // The rule stands at 179.3 mm and the area stops at 179.1, or the rule's own ink would be
        // measured. Digits ending at 178.3 leave a gap of 1.0 and pass; digits reaching the rule
        // leave about 0.2 and fail. The area starts 0.8 mm down and is 4 mm high to keep clear of
        // the box's upper and lower edges.
        const double gap = 179.3 - inkRight(coverPage, QRectF(160, top + 0.8, 19.1, 4), dotsPerMm);
        EXPECT_GE(gap, 0.8);
        EXPECT_LE(gap, 1.4);
    }
    auto attachment = openPnd3Attachment();
    attachment->SetDataSource(pnd3PageRows(1, 6));
    const QImage page = renderPage(*attachment, 0, dotsPerMm);
    const struct {
        const char* what;
        double left, rule, top;
    } cells[] = {
        {"amount, slot 1 line 1", 220, 242.4, 39.2},
        {"tax, slot 1 line 1", 255, 276.7, 39.2},
        {"amount, slot 6 line 3", 220, 242.4, 39.2 + 5 * 19.56 + 2 * 5.93},
        {"page's amount", 220, 242.4, 156.2},
        {"page's tax", 255, 276.7, 156.2},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.what);
        // As on the cover, the area stops 0.2 mm before the rule. Its height of 4.4 mm ends above
        // the row's writing dots: 39.2 + 4.4 = 43.6 against dots at 44.32.
        const double gap = c.rule - inkRight(page, QRectF(c.left, c.top, c.rule - 0.2 - c.left, 4.4), dotsPerMm);
        EXPECT_GE(gap, 0.8);
        EXPECT_LE(gap, 1.4);
    }
}

// The cover has what the form has and no more: the TCL space open to the
// right, the telephone's blank without a label; and the "ใบแนบ ภ.ง.ด.3"
// box takes the tick the cover shows when pages are attached.
TEST(Pnd3CoverLayout, DrawsTheFormsOwnMarksOnly)
{
    auto cover = openPnd3Cover();
    for (const reports::DrawItem& item : cover->page(0).items) {
        if (item.kind == DrawKind::Text) {
            EXPECT_NE(item.text, QStringLiteral("โทร.")) << "a label the form lacks";
        }
        // Lines whose ends differ by less than 0.1 mm in x count as upright, in whichever
        // direction they were drawn.
        if (item.kind == DrawKind::Line && std::abs(item.line.x1() - item.line.x2()) < 0.1) {
            // The line must lie right of 190 mm and reach into the band from 80 to 100 mm. The
            // frame's edge at 199.28 mm, from 15.05 to 29.86, is also right of 190 but ends above
            // the band, so it is allowed.
            const bool tclRightEdge = item.line.x1() > 190 && std::max(item.line.y1(), item.line.y2()) > 80 &&
                                      std::min(item.line.y1(), item.line.y2()) < 100;
            EXPECT_FALSE(tclRightEdge) << "a right edge at " << item.line.x1();
        }
        // An edge could also come from a rectangle, which the line check does not see. Any
        // rectangle around the point (190, 90) fails, a frame around the whole page included.
        if (item.kind == DrawKind::Rect) {
            EXPECT_FALSE(item.rect.contains(QPointF(190, 90))) << "a box around the TCL space";
        }
    }
    const QRectF attachedBox(97.3, 121.1, 3.3, 3.3);
    // Asks the report for the page at each call, so the second count reflects the picture shown in
    // between.
    const auto ticks = [&] {
        int n = 0;
        for (const reports::DrawItem& item : cover->page(0).items)
            n += item.kind == DrawKind::Tick && attachedBox.contains(item.rect.center()) ? 1 : 0;
        return n;
    };
    // The count is compared with the one before, so the test holds whether or not the box already
    // has a tick, and it fails if the picture appears outside the box or draws two.
    const int before = ticks();
    cover->setSuppress(QStringLiteral("PicAttached"), false);
    EXPECT_EQ(ticks(), before + 1);
}

// A person's name stands under "ชื่อ" and "ชื่อสกุล"; any other name stands
// whole under "ชื่อ".
TEST(Pnd3PrintedName, SplitsAPersonsNameAfterTheFirstWordPastTheTitle)
{
    // The cases fix these rules: a title may be joined to the name or stand apart, and may itself
    // contain a space; outer spaces and the gap between the parts are dropped; the surname keeps
    // its inner space, as in "ณ อยุธยา". Without a known personal title the name stays whole even
    // if it has a space, so "สมชาย ใจดี" gets no surname. A titled single word has an empty
    // surname.
    const struct {
        const char* payee;
        const char* name;
        const char* surname;
    } cases[] = {
        {"นายสมชาย ใจดี", "นายสมชาย", "ใจดี"},
        {"นาย สมชาย ใจดี", "นาย สมชาย", "ใจดี"},
        {"นางสาวสมศรี  ณ อยุธยา", "นางสาวสมศรี", "ณ อยุธยา"},
        {"ว่าที่ ร.ต.สมหมาย มั่นคง", "ว่าที่ ร.ต.สมหมาย", "มั่นคง"},
        {"  ดร.สมพร  แก้วกาญจนา ", "ดร.สมพร", "แก้วกาญจนา"},
        {"นายสมชาย", "นายสมชาย", ""},
        {"ห้างหุ้นส่วนสามัญ สมชายการช่าง", "ห้างหุ้นส่วนสามัญ สมชายการช่าง", ""},
        {"คณะบุคคล บ้านสวน ริมน้ำ", "คณะบุคคล บ้านสวน ริมน้ำ", ""},
        {"สมชาย ใจดี", "สมชาย ใจดี", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.payee);
        const Pnd3PrintedName printed = SplitPrintedName(QString::fromUtf8(c.payee));
        EXPECT_EQ(printed.name, QString::fromUtf8(c.name));
        EXPECT_EQ(printed.surname, QString::fromUtf8(c.surname));
    }
}

// On a page, each payee's name and surname stand in their own blanks of
// the payee's row, above the name's dots; the address keeps to one line
// between the name's dots and its own, the row's rule close below them,
// and a long address prints there whole.
TEST(Pnd3AttachmentLayout, NameSurnameAndAddressStandInTheirBlanks)
{
    auto report = openPnd3Attachment();
    report->SetDataSource(pnd3PageRows(1, 6));
    // The other attachment tests leave this step out. Here it comes after the data source is set,
    // and the name is then expected as two separate texts.
    showPayeeNames(*report);
    const Pnd3PrintedName printed = SplitPrintedName(kLongName);
    // Without a surname the blank would be compared with a list holding one empty text, so the
    // test stops here if the sample name no longer splits.
    ASSERT_FALSE(printed.surname.isEmpty());
    for (int slot = 0; slot < 6; ++slot) {
        SCOPED_TRACE(slot + 1);
        // The top of the slot and its two dotted lines, from the same 19.56 mm pitch. For slot 1
        // this gives 38.5, then dots at 50.25 and 56.18 mm; for slot 6 the row starts at 136.3.
        const double row = 38.5 + slot * 19.56;
        const double nameDots = row + 11.75;
        const double addressDots = row + 17.68;
        // The lists must hold exactly one text each, so a name printed over both blanks, or a
        // label centred in one of them, fails as well as a missing part.
        EXPECT_EQ(pnd3TextsWithin(*report, 0, QRectF(25.7, row + 6, 60, 6)), QStringList{printed.name});
        EXPECT_EQ(pnd3TextsWithin(*report, 0, QRectF(96.4, row + 6, 46.2, 6)), QStringList{printed.surname});
        const reports::DrawItem* address = nullptr;
        for (const reports::DrawItem& item : report->page(0).items) {
            // All six payees share one address, so the text alone does not tell the slots apart.
            // The centre has to be within 3 mm of row + 15, and with rows 19.56 mm apart only this
            // slot's address can be. Comparing the whole text also rules out an address broken
            // into pieces.
            if (item.kind == DrawKind::Text && item.text == kLongAddress &&
                std::abs(item.rect.center().y() - (row + 15)) < 3)
                address = &item;
        }
        // Fatal, because the checks below read through the pointer.
        ASSERT_NE(address, nullptr);
        EXPECT_FALSE(address->flags & Qt::TextWordWrap);
        EXPECT_FALSE(address->clip);
        EXPECT_FALSE(address->cut);
        EXPECT_GE(address->rect.top(), nameDots) << "below the name's dots";
        EXPECT_LT(address->rect.bottom(), addressDots) << "above its own dots";
        // The rectangle has to be lower than two lines of its own font, so even a text that is not
        // set to wrap cannot have room for a second one.
        EXPECT_LT(address->rect.height(), 2 * reports::TextMetrics::lineHeight(address->font)) << "one line";
        EXPECT_GE(address->rect.left(), 27.4);
        // 142.6 mm is the upright rule between the payee's columns and the payment lines; the
        // address may fill its cell up to there but not cross it.
        EXPECT_LE(address->rect.right(), 142.6);
    }
}

// A long address keeps to its one line, drawn narrower, and never runs on
// the form's dots or rule: the payee's row has no second line for it.
TEST(Pnd3AttachmentLayout, ALongAddressKeepsOffTheFormsDots)
{
    auto report = openPnd3Attachment();
    // The rows are the same as elsewhere except for the address, which replaces kLongAddress in
    // all six slots.
    report->SetDataSource(pnd3PageRows(1, 6, realcompany::oneLineAddress()));
    // Each fault becomes a non-fatal failure with its kind, height on the page and text, so one
    // run lists them all. A page without faults never enters the loop and the test passes.
    for (const formonpaper::Fault& f : formonpaper::pageFaults(*report, 0))
        ADD_FAILURE() << f.what.toStdString() << " at " << f.at.y() << ": " << f.value.toStdString();
}

}  // namespace
