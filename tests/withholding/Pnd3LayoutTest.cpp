// The two PND3 form layouts of the program folder: the cover offers every
// object the return fills, its check marks start hidden, and a filled
// cover lays out without a cut text; the attachment binds the 187-column
// page rows, lays one page a row without warnings, and leaves the cells
// of an empty slot blank.
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Variant.h"

#include <QDir>

#include <gtest/gtest.h>

#include <memory>

using reports::DrawKind;
using reports::Report;

namespace {

QString layoutPath(const QString& file)
{
    return QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir/Report/") + file);
}

std::unique_ptr<Report> openCover()
{
    return Report::open(layoutPath(QStringLiteral("reportpnd3head.rpt")));
}

std::unique_ptr<Report> openAttachment()
{
    return Report::open(layoutPath(QStringLiteral("reportpnd3detail.rpt")));
}

QStringList coverTexts()
{
    QStringList names = {"TextPuharkName", "TextP1",       "TextP2",        "TextP3",      "TextP4",
                         "TextP5",         "TextAddr12",   "TextBranch",    "TextAmount",  "TextAmount2",
                         "TextHarkvi",     "TextHarkvi2",  "TextOther",     "TextOther2",  "TextTotal",
                         "TextTotal2",     "TextTotalThai", "TextYear",     "TextPayDay",  "TextPayMonth",
                         "TextPayYear",    "TextPayName",  "TextPosition",  "TextAdditional", "TextRecCount",
                         "TextPages"};
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("TextAddr%1").arg(i);
    for (int i = 15; i <= 24; ++i)
        names << QStringLiteral("Text%1").arg(i);
    for (int i = 1301; i <= 1313; ++i)
        names << QStringLiteral("TextVatId%1").arg(i);
    return names;
}

QStringList coverPictures()
{
    QStringList names = {"PicMT3", "PicMT48", "PicMT50", "PicNormal", "PicAddi"};
    for (int m = 1; m <= 12; ++m)
        names << QStringLiteral("PicM%1").arg(m);
    return names;
}

// The texts drawn on a page inside a rectangle (millimetres from the corner).
QStringList textsWithin(Report& report, int page, const QRectF& area)
{
    QStringList texts;
    for (const reports::DrawItem& item : report.page(page).items) {
        if (item.kind == DrawKind::Text && area.contains(item.rect.center()))
            texts << item.text;
    }
    return texts;
}

const QString kLongName = QStringLiteral("นางสาวประภาพรรณ ศรีสุวรรณวงศ์ไพบูลย์กิจก");  // 40 characters
const QString kLongAddress =
    QStringLiteral("99/9 หมู่ 12 ซอยรามคำแหง 150 ถนนรามคำแหง แขวงสะพานสูง เขตสะพานสูง กรุงเทพฯ 10240");

TEST(Pnd3CoverLayout, OffersEveryObjectTheReturnFills)
{
    ASSERT_EQ(kLongName.size(), 40);
    ASSERT_EQ(kLongAddress.size(), 80);
    auto cover = openCover();
    for (const QString& name : coverTexts()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_NO_THROW(cover->SetText(name, vb::Variant(QStringLiteral("1"))));
        EXPECT_EQ(cover->text(name), QStringLiteral("1"));
    }
    for (const QString& name : coverPictures()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_TRUE(cover->isSuppressed(name)) << "a check mark must start hidden";
        EXPECT_NO_THROW(cover->setSuppress(name, false));
        EXPECT_FALSE(cover->isSuppressed(name));
    }
}

TEST(Pnd3CoverLayout, FilledWithLongValuesLaysOutWithoutWarnings)
{
    auto cover = openCover();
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
    for (int i = 0; i < 13; ++i)
        cover->SetText(QStringLiteral("TextVatId%1").arg(1301 + i), vb::Variant(taxId.mid(i, 1)));
    for (const QString& name : coverPictures())
        cover->setSuppress(name, false);
    EXPECT_EQ(cover->pageCount(), 1);
    EXPECT_TRUE(cover->warnings().isEmpty()) << cover->warnings().join(u'\n').toStdString();
}

// The branch comes spread over 16 characters; each digit stands in its own
// cell of the form's five (97.4 to 116.9 mm), the last digit in the last.
TEST(Pnd3CoverLayout, BranchDigitsStandInTheFormsCells)
{
    const struct {
        QString text;
        QStringList cells;  // from the first cell
    } cases[] = {
        {QStringLiteral("0    0    1    2"), {"", "0", "0", "1", "2"}},
        {QStringLiteral("1    2    3    4"), {"", "1", "2", "3", "4"}},
        {QStringLiteral("12345"), {"1", "2", "3", "4", "5"}},
        {QString(), {"", "", "", "", ""}},
    };
    const double cellWidth = 19.5 / 5;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        auto cover = openCover();
        cover->SetText(QStringLiteral("TextBranch"), vb::Variant(c.text));
        for (int cell = 0; cell < 5; ++cell) {
            const QRectF area(97.4 + cell * cellWidth, 45.8, cellWidth, 4.4);
            const QStringList drawn = textsWithin(*cover, 0, area);
            EXPECT_EQ(drawn.join(QString()), c.cells[cell]) << "cell " << cell + 1;
        }
    }
}

// A 10-character tax id goes into the first ten of the 13 cells, each
// digit in one cell: Text15 into the first, Text24 into the tenth.
TEST(Pnd3CoverLayout, TenDigitTaxIdFillsTheFirstTenCells)
{
    auto cover = openCover();
    const QString taxId = QStringLiteral("3101234567");
    for (int i = 0; i < 10; ++i)
        cover->SetText(QStringLiteral("Text%1").arg(15 + i), vb::Variant(taxId.mid(i, 1)));
    // The cells of the 13-digit row: groups 1-4-5-2-1, 2 mm apart.
    const double cell = (59.8 - 4 * 2) / 13;
    const int groupOf[13] = {0, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 4};
    for (int i = 0; i < 13; ++i) {
        SCOPED_TRACE(i + 1);
        const QRectF area(56.7 + i * cell + groupOf[i] * 2, 34.7, cell, 4.6);
        EXPECT_EQ(textsWithin(*cover, 0, area).join(QString()), i < 10 ? taxId.mid(i, 1) : QString());
    }
}

vb::Variant baht(qint64 whole)
{
    return vb::Variant(vb::Currency::fromScaled(whole * vb::Currency::Scale));
}

// The page rows: the recordset the return builds, made here column by
// column, with `pages` pages of which the last holds `lastSlots` payees.
std::shared_ptr<ado::Recordset> pageRows(int pages, int lastSlots)
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    auto& f = rs->Fields();
    f.Append(QStringLiteral("id"), ado::adInteger);
    f.Append(QStringLiteral("vat_id"), ado::adVarChar, 20);
    f.Append(QStringLiteral("branch_id"), ado::adVarChar, 4);
    f.Append(QStringLiteral("gid"), ado::adInteger);
    for (int j = 1; j <= 6; ++j) {
        f.Append(QStringLiteral("gid%1").arg(j), ado::adInteger);
        f.Append(QStringLiteral("pthname%1").arg(j), ado::adVarChar, 100);
        f.Append(QStringLiteral("pthvatid%1").arg(j), ado::adVarChar, 10);
        f.Append(QStringLiteral("pthcardid%1").arg(j), ado::adVarChar, 20);
        f.Append(QStringLiteral("pthaddr%1").arg(j), ado::adVarChar, 200);
        for (int m = 1; m <= 3; ++m) {
            const QString jm = QStringLiteral("%1%2").arg(j).arg(m);
            f.Append(QStringLiteral("typedate") + jm, ado::adVarChar, 20);
            f.Append(QStringLiteral("typedetail") + jm, ado::adVarChar, jm == QLatin1String("63") ? 60 : 50);
            f.Append(QStringLiteral("typerate") + jm, ado::adCurrency);
            f.Append(QStringLiteral("typeamount") + jm, ado::adCurrency);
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
    EXPECT_EQ(f.Count(), 187);
    rs->Open();

    auto set = [&rs](const QString& name, const vb::Variant& value) { rs->Fields(name).setValue(value); };
    auto text = [](const QString& t) { return vb::Variant(t); };
    for (int page = 1; page <= pages; ++page) {
        rs->AddNew();
        set(QStringLiteral("id"), vb::Variant(qint32(page)));
        set(QStringLiteral("vat_id"), text(QStringLiteral("0105551234567")));
        set(QStringLiteral("branch_id"), text(QStringLiteral("0012")));
        const int filled = page == pages ? lastSlots : 6;
        for (int j = 1; j <= filled; ++j) {
            const QString s = QString::number(j);
            set(QStringLiteral("gid") + s, vb::Variant(qint32(6 * (page - 1) + j)));
            set(QStringLiteral("pthname") + s, text(kLongName));
            // Odd slots a 13-digit identity number, even ones a 10-digit tax id.
            set(QStringLiteral("pthvatid") + s, text(j % 2 ? QString() : QStringLiteral("1234567890")));
            set(QStringLiteral("pthcardid") + s, text(j % 2 ? QStringLiteral("3101700123456") : QString()));
            set(QStringLiteral("pthaddr") + s, text(kLongAddress));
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
    const struct {
        int pages;
        int lastSlots;
    } cases[] = {{1, 6}, {2, 2}, {2, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pages << " pages, " << c.lastSlots << " payees on the last");
        auto report = openAttachment();
        report->SetDataSource(pageRows(c.pages, c.lastSlots));
        EXPECT_TRUE(report->missingFields().isEmpty()) << report->missingFields().join(u',').toStdString();
        EXPECT_EQ(report->pageCount(), c.pages);
        EXPECT_TRUE(report->warnings().isEmpty()) << report->warnings().join(u'\n').toStdString();
        // The page number and the page count of "แผ่นที่ ... ในจำนวน ... แผ่น".
        const QStringList number = textsWithin(*report, c.pages - 1, QRectF(249.5, 11, 9.7, 6));
        EXPECT_EQ(number, QStringList{QString::number(c.pages)});
    }
}

// An empty slot leaves its cells blank: no entry number, no zero amounts,
// nothing in the id cells; only the form's own words stand there.
TEST(Pnd3AttachmentLayout, EmptySlotsPrintNothing)
{
    auto report = openAttachment();
    report->SetDataSource(pageRows(2, 2));
    ASSERT_EQ(report->pageCount(), 2);
    const QStringList formWords = {QStringLiteral("ชื่อ"), QStringLiteral("ชื่อสกุล"), QStringLiteral("ที่อยู่")};
    // Slots 3 to 6 of the last page: from the foot of slot 2 to the page sums.
    QStringList drawn = textsWithin(*report, 1, QRectF(7.9, 77.8, 282.9, 155.9 - 77.8));
    for (const QString& word : formWords)
        drawn.removeAll(word);
    EXPECT_TRUE(drawn.isEmpty()) << drawn.join(u'|').toStdString();
    // Slot 2 holds one payee of three lines: its amounts are there.
    const QStringList slot2 = textsWithin(*report, 1, QRectF(213.8, 58.1, 29, 19.5));
    EXPECT_EQ(slot2, (QStringList{"9,999,999", "9,999,999", "9,999,999"}));
}

}  // namespace
