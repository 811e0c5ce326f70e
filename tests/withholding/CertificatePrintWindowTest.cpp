// The certificate's print window: the marks it sets on the report for the
// flags and amounts of the print data, the section-5 line, one page a
// copy, the page values, and a print while the window is open.
#include "DrawnText.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/printer/Printer.h"
#include "platform/reports/Report.h"
#include "platform/reports/TextMetrics.h"
#include "withholding/certificates/CertificatePrintData.h"
#include "withholding/certificatewindows/frmPrintNaTiJai.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

// Stems of the income rows' field names. printedCertificate adds _AMOUNT and _HARKVI to each, so a
// row a test says nothing about is a zero and not a missing value.
const QStringList kIncomeRows = {
    "TYPE1",   "TYPE2",   "TYPE3",   "TYPE4_1", "TYPE4_2_1_1", "TYPE4_2_1_2", "TYPE4_2_1_3",
    "TYPE4_2_1_4", "TYPE4_2_2", "TYPE4_2_3", "TYPE5_1", "TYPE5_2", "TYPE5_3", "TYPE5_4",
    "TYPE5_5", "TYPE5_6", "TYPE5_7", "TYPE5_8", "TYPE6"};

// The same constant fills header_copy and is looked for on the page. Its trailing blank does no
// harm to the search, as printsText trims both sides.
const QString kCaption2 = QStringLiteral("ฉบับที่ 1 (สำหรับผู้ถูกหักภาษี ณ ที่จ่าย ใช้แนบแบบแสดงรายการ) ");
const QString kCaption3 = QStringLiteral("ฉบับที่ 2 (สำหรับผู้ถูกหักภาษี ณ ที่จ่าย เก็บไว้เป็นหลักฐาน) ");

using Values = std::map<QString, vb::Variant>;

// A certificate as the certificate window prints it: every flag "0", one
// salary row, the funds ticked.
Values printedCertificate()
{
    // Keys are the field names of the print recordset, and printData writes each of them into
    // every record. The totals and the amount in words are given values too: nothing here adds
    // them up, so a test that changes a row and looks at a total must set that total itself.
    Values v = {
        {"book_number", QStringLiteral("3")},
        {"number", QStringLiteral("008")},
        {"puhark_name", QStringLiteral("บริษัท ผู้จ่ายเงินตัวอย่าง จำกัด")},
        {"puhark_vatid", QStringLiteral("0105551234567")},
        {"puhark_address", QStringLiteral("99/1 ถนนพหลโยธิน แขวงสามเสนใน เขตพญาไท กรุงเทพมหานคร 10400")},
        {"putukhark_name", QStringLiteral("นายสมชาย ใจดี")},
        {"putukhark_vatid", QStringLiteral("1234567890")},
        {"putukhark_cardid", QStringLiteral("3101700123456")},
        {"putukhark_address", QStringLiteral("12 หมู่ 3 ตำบลบางพูด อำเภอปากเกร็ด จังหวัดนนทบุรี 11120")},
        {"order_in_bi", QStringLiteral("1")},
        {"slc_id", QStringLiteral("กสจ. 123/2551")},
        {"slc_bank", QStringLiteral("1000001")},
        {"slc_amount", 1500.0},
        {"psp_id", QStringLiteral("3101700123456")},
        {"psp_amount", 750.0},
        {"TYPE1_DATE", QStringLiteral("15/03/51")},
        {"TYPE6_detail", QStringLiteral("ค่าที่ปรึกษา")},
        {"TOTAL_HARKVI_THAI", QStringLiteral("***หนึ่งพันห้าร้อยบาทถ้วน***")},
        {"PASETYPE4_detail", QString()},
        {"CREATE_DATE", QStringLiteral("15 มีนาคม 2551")},
    };
    // Only "1" chooses a member, so "0" leaves all the boxes of the form unticked until a test
    // changes a flag.
    for (const char* flag : {"p1", "p1s", "p2", "p2s", "p3", "p3s", "p53", "p54", "PASETYPE1", "PASETYPE2",
                             "PASETYPE3", "PASETYPE4"})
        v[QString::fromLatin1(flag)] = QStringLiteral("0");
    // Must run before the salary row is set below, or it would put that row back to zero.
    for (const QString& row : kIncomeRows) {
        v[row + QStringLiteral("_AMOUNT")] = 0.0;
        v[row + QStringLiteral("_HARKVI")] = 0.0;
    }
    v["TYPE1_AMOUNT"] = 50000.0;
    v["TYPE1_HARKVI"] = 1500.0;
    v["TOTAL_AMOUNT"] = 50000.0;
    v["TOTAL_HARKVI"] = 1500.0;
    return v;
}

// One record a copy, standing on the last, as the certificate window builds it.
std::shared_ptr<ado::Recordset> printData(const Values& values, int copies)
{
    // With zero copies the loop adds nothing and the recordset stays empty, which is the case of a
    // print without a copy.
    std::shared_ptr<ado::Recordset> rs = CertificatePrintData::NewRecordset();
    for (int copy = 1; copy <= copies; ++copy) {
        rs->AddNew();
        // The certificate's values go in first, then id and header_copy, so the copy's own number
        // and caption win should a test's values hold those fields.
        for (const auto& [field, value] : values)
            rs->Fields(field).setValue(value);
        rs->Fields(QStringLiteral("id")).setValue(copy);
        // Copy 2 gets the first caption and copy 3 the second; copies 1, 4, 5 and so on get an
        // empty one. Pages count from 0, so the captions belong on pages 1 and 2.
        rs->Fields(QStringLiteral("header_copy"))
            .setValue(copy == 2 ? kCaption2 : copy == 3 ? kCaption3 : QString());
        rs->Update();
    }
    return rs;
}

// The members of the marks, each a ticked box and an empty box.
const QStringList kMarkedMembers = {"P1",        "P1S",       "P2",        "P3",          "P2S",
                                    "P3S",       "P53",       "PASETYPE1", "PASETYPE2",   "PASETYPE3",
                                    "PASETYPE4", "TYPE4_2_1_1", "TYPE4_2_1_2", "TYPE4_2_1_3", "TYPE4_2_1_4"};

// Throws on a name the layout does not have, so a misspelt or renamed object fails the test with
// its name instead of reading an empty optional.
const reports::FontSetting& fontOf(reports::Report& report, const QString& name)
{
    const std::optional<reports::ObjectRef> ref = report.layout().find(name);
    if (!ref)
        throw std::runtime_error(name.toStdString());
    return report.layout().object(*ref).font;
}

// Compares whole texts, apart from blanks at the ends: a value drawn as part of a longer text, or
// split over two items, is not found. The page counts from 0.
bool printsText(reports::Report& report, int page, const QString& text)
{
    for (const reports::DrawItem& item : report.page(page).items)
        if (item.text.trimmed() == text.trimmed())
            return true;
    return false;
}

// A drawn text found by its start (a label of the form) or whole (a value).
std::optional<reports::DrawItem> drawn(reports::Report& report, const QString& start)
{
    // Looks at the first page only and returns the first match in drawing order. Since the start
    // is enough, "750" would find "750.00", while "1,000" does not find "51,000".
    for (const reports::DrawItem& item : report.page(0).items)
        if (item.kind == reports::DrawKind::Text && item.text.trimmed().startsWith(start))
            return item;
    return std::nullopt;
}

using drawntext::across;

// Printing works through globals and a registry of open windows, so the fixture saves and restores
// the globals and clears the registry to keep one test's certificate out of the next. Tests call
// print() and then read the window's report; those that print several cases clear the registry
// between them to start each from a new window.
class CertificatePrintWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_appPath = gAppPath;
        m_copies = gCertificateCopies;
        // The report layout is read from the Report folder under this path, so the tests use the
        // layout in the source tree and not one of the machine they run on.
        gAppPath = QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir"));
    }
    void TearDown() override
    {
        // Without this the next test's forms::Default would hand back this test's window, with the
        // marks of its certificate.
        forms::FormRegistry::instance().clear();
        gReportRecordset.reset();
        gAppPath = m_appPath;
        gCertificateCopies = m_copies;
    }

    // Prints a certificate as its window's print start does.
    frmPrintNaTiJai& print(const Values& values, int copies)
    {
        // showPrintData takes no argument, so the copies and the recordset must both stand in the
        // globals before it is called.
        gCertificateCopies = qint16(copies);
        gReportRecordset = printData(values, copies);
        // Gives the window that is already open, if there is one, so a second print() without a
        // clear is a reprint in the same window. References to the window or its report are not to
        // be used after the registry is cleared.
        frmPrintNaTiJai& w = forms::Default<frmPrintNaTiJai>();
        w.showPrintData();
        return w;
    }

private:
    QString m_appPath;
    qint16 m_copies = 0;
};

}  // namespace

TEST_F(CertificatePrintWindow, ShowsTheCertificateAtNinetyFivePercentWithoutACutText)
{
    frmPrintNaTiJai& w = print(printedCertificate(), 3);
    EXPECT_EQ(w.Caption(), QStringLiteral("frmPrintNaTiJai : พิมพ์หนังสือรับรองการหัก ณ ที่จ่าย"));
    EXPECT_EQ(w.WindowState(), forms::vbMaximized);
    EXPECT_EQ(w.CRViewer1.zoomLevel(), 95);
    // The window holds the very recordset of the global, not a copy of it.
    EXPECT_EQ(w.rs, gReportRecordset);
    EXPECT_EQ(&forms::Default<frmPrintNaTiJai>(), &w) << "one window";
    reports::Report& report = w.Report();
    EXPECT_EQ(w.CRViewer1.ReportSource(), &report);
    EXPECT_TRUE(report.missingFields().isEmpty()) << report.missingFields().join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(report.pageCount(), 3);
    // A text too long for its cells is reported as a warning, as the fourteen-digit tax id further
    // down shows, so an empty list stands for a certificate with nothing cut.
    EXPECT_TRUE(report.warnings().isEmpty()) << report.warnings().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(printsText(report, 0, QStringLiteral("บริษัท ผู้จ่ายเงินตัวอย่าง จำกัด")));
    // The amount's baht, and its satang in the satang cell.
    EXPECT_TRUE(printsText(report, 0, QStringLiteral("50,000")));
    EXPECT_TRUE(printsText(report, 0, QStringLiteral("00")));
}

// The form types and the payment conditions are groups in which each chosen member is ticked, but
// only the last chosen one has its empty box hidden. The dividend rates have no flag: each is
// marked on its own by an amount above zero, with its empty box hidden whatever the others do.
TEST_F(CertificatePrintWindow, MarksTheBoxesOfTheChosenMembers)
{
    struct Case {
        const char* what;
        Values changes;
        // Both lists are exhaustive for the case: a member not named must have its ticked box
        // hidden and its empty box shown.
        QStringList ticked;       // ticked boxes shown
        QStringList emptyHidden;  // empty boxes hidden
    };
    // The dividend cases stand around the zero limit: 0.01 ticks the box, while 0.0, -10.0 and a
    // null amount leave it empty. For the groups, p1 with p3 ticks both P1 and P3 but hides only
    // the empty box of P3.
    const Case cases[] = {
        {"nothing chosen", {}, {}, {}},
        {"PND3", {{"p3", QStringLiteral("1")}}, {"P3"}, {"P3"}},
        {"PND53", {{"p53", QStringLiteral("1")}}, {"P53"}, {"P53"}},
        {"PND54: no box of the seven changes", {{"p54", QStringLiteral("1")}}, {}, {}},
        {"PND1K and PND3: the later shows the earlier's empty box again",
         {{"p1", QStringLiteral("1")}, {"p3", QStringLiteral("1")}}, {"P1", "P3"}, {"P3"}},
        {"a flag other than \"1\" chooses nothing", {{"p2", QStringLiteral("Y")}, {"PASETYPE1", QString()}}, {}, {}},
        {"withheld at payment", {{"PASETYPE3", QStringLiteral("1")}}, {"PASETYPE3"}, {"PASETYPE3"}},
        {"two conditions", {{"PASETYPE2", QStringLiteral("1")}, {"PASETYPE4", QStringLiteral("1")}},
         {"PASETYPE2", "PASETYPE4"}, {"PASETYPE4"}},
        {"dividend at 20 percent", {{"TYPE4_2_1_2_AMOUNT", 0.0}, {"TYPE4_2_1_3_AMOUNT", 5000.0}},
         {"TYPE4_2_1_3"}, {"TYPE4_2_1_3"}},
        {"dividends at 30 and another rate, a negative at 25",
         {{"TYPE4_2_1_1_AMOUNT", 0.01}, {"TYPE4_2_1_2_AMOUNT", -10.0}, {"TYPE4_2_1_4_AMOUNT", 100.0}},
         {"TYPE4_2_1_1", "TYPE4_2_1_4"}, {"TYPE4_2_1_1", "TYPE4_2_1_4"}},
        {"an empty dividend amount", {{"TYPE4_2_1_1_AMOUNT", vb::Variant(vb::Null)}}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Values values = printedCertificate();
        // Overwrites the base value, so a case lists only what differs from the plain certificate.
        for (const auto& [field, value] : c.changes)
            values[field] = value;
        reports::Report& report = print(values, 1).Report();
        // Runs over all the members and not just the expected ones, so a mark set by mistake on
        // another box fails as well.
        for (const QString& member : kMarkedMembers) {
            SCOPED_TRACE(member.toStdString());
            // Suppressed means hidden, hence the negation: a member in the ticked list must not be
            // suppressed.
            EXPECT_EQ(report.isSuppressed(frmPrintNaTiJai::tickedBox(member)), !c.ticked.contains(member));
            EXPECT_EQ(report.isSuppressed(frmPrintNaTiJai::emptyBox(member)), c.emptyHidden.contains(member));
        }
        // PND54 has a pair of boxes in the layout that stays hidden in every case, the one with
        // p54 set to "1" included.
        EXPECT_TRUE(report.isSuppressed(QStringLiteral("chkP54")));
        EXPECT_TRUE(report.isSuppressed(QStringLiteral("boxP54")));
        // The next case needs a window without this one's marks; marks over a reprint have a test
        // of their own.
        forms::FormRegistry::instance().clear();
    }
}

// Stress and sums follow different rules. Only a row with an amount above zero is set bold and
// underlined, here rows 3 and 7, while the sums take in the negative row 8: 1000 + 250.5 - 5 =
// 1,245.50 and 30 + 7.52 - 0.15 = 37.37.
TEST_F(CertificatePrintWindow, TheSection5LineCarriesTheSumsOfItsRowsAndEveryRowWithAnAmountIsStressed)
{
    Values values = printedCertificate();
    values["TYPE5_3_AMOUNT"] = 1000.0;
    values["TYPE5_3_HARKVI"] = 30.0;
    values["TYPE5_3_DATE"] = QStringLiteral("01/02/51");
    values["TYPE5_7_AMOUNT"] = 250.5;
    values["TYPE5_7_HARKVI"] = 7.52;
    values["TYPE5_7_DATE"] = QStringLiteral("15/03/51");
    values["TYPE5_8_AMOUNT"] = -5.0;
    values["TYPE5_8_HARKVI"] = -0.15;
    reports::Report& report = print(values, 1).Report();
    for (int row = 1; row <= 8; ++row) {
        SCOPED_TRACE(row);
        const bool stressed = row == 3 || row == 7;
        EXPECT_EQ(fontOf(report, frmPrintNaTiJai::section5RowText(row)).bold, stressed);
        EXPECT_EQ(fontOf(report, frmPrintNaTiJai::section5RowText(row)).underline, stressed);
    }
    // Row 3 runs on to a second line, which is stressed with it.
    EXPECT_TRUE(fontOf(report, QStringLiteral("txtTYPE5_3b")).bold);
    // Row 1 has a second line too, and having no amount it keeps the plain font on both.
    EXPECT_FALSE(fontOf(report, QStringLiteral("txtTYPE5_1b")).bold);
    // The date of the last row with an amount.
    EXPECT_EQ(report.text(frmPrintNaTiJai::Section5Date), QStringLiteral("15/03/51"));
    // Every row of the section, the negative one too, as the total counts them.
    EXPECT_EQ(report.text(frmPrintNaTiJai::Section5Amount), QStringLiteral("1,245.50"));
    EXPECT_EQ(report.text(frmPrintNaTiJai::Section5Tax), QStringLiteral("37.37"));
    EXPECT_TRUE(report.warnings().isEmpty()) << report.warnings().join(QLatin1Char('\n')).toStdString();
}

// Bold letters run wider than plain ones, so all eight rows stressed together is the hardest fit;
// the empty warnings at the end are the check that none is cut. The sums are 100 and 3 times 1 + 2
// + ... + 8 = 36.
TEST_F(CertificatePrintWindow, EverySection5RowStressedAtOnceStaysWhole)
{
    Values values = printedCertificate();
    for (int row = 1; row <= 8; ++row) {
        values[QStringLiteral("TYPE5_%1_AMOUNT").arg(row)] = 100.0 * row;
        values[QStringLiteral("TYPE5_%1_HARKVI").arg(row)] = 3.0 * row;
    }
    reports::Report& report = print(values, 1).Report();
    EXPECT_TRUE(fontOf(report, QStringLiteral("txtTYPE5_1b")).bold);
    EXPECT_EQ(report.text(frmPrintNaTiJai::Section5Amount), QStringLiteral("3,600.00"));
    EXPECT_EQ(report.text(frmPrintNaTiJai::Section5Tax), QStringLiteral("108.00"));
    EXPECT_TRUE(report.warnings().isEmpty()) << report.warnings().join(QLatin1Char('\n')).toStdString();
}

// With no amount in any of the eight rows the line stays empty rather than showing "0.00". Once a
// row has an amount the line is filled, and then a null tax counts as zero and prints "0.00",
// while a null date prints as nothing.
TEST_F(CertificatePrintWindow, TheSection5LineKeepsTheLayoutsTextsWithoutAnAmountAndAnEmptyDateWithoutADate)
{
    reports::Report& plain = print(printedCertificate(), 1).Report();
    EXPECT_EQ(plain.text(frmPrintNaTiJai::Section5Date), QString());
    EXPECT_EQ(plain.text(frmPrintNaTiJai::Section5Amount), QString());
    for (int row = 1; row <= 8; ++row)
        EXPECT_FALSE(fontOf(plain, frmPrintNaTiJai::section5RowText(row)).bold) << row;
    forms::FormRegistry::instance().clear();

    Values values = printedCertificate();
    values["TYPE5_2_AMOUNT"] = 100.0;
    values["TYPE5_2_HARKVI"] = vb::Variant(vb::Null);
    values["TYPE5_2_DATE"] = vb::Variant(vb::Null);
    reports::Report& report = print(values, 1).Report();
    EXPECT_EQ(report.text(frmPrintNaTiJai::Section5Date), QString());
    EXPECT_EQ(report.text(frmPrintNaTiJai::Section5Amount), QStringLiteral("100.00"));
    EXPECT_EQ(report.text(frmPrintNaTiJai::Section5Tax), QStringLiteral("0.00"));
}

// The limit counts the formatted text with its commas and point: "123,456,789.00" has 14
// characters and goes to size 11, "12,345,678.90" has 13 and keeps the size of the layout.
TEST_F(CertificatePrintWindow, ASection5TaxOfMoreThanThirteenCharactersPrintsInSizeEleven)
{
    // Reads the size from the layout file itself, untouched by any window, so a change of the
    // layout needs no change here. It is copied out as a number because the opened reports are not
    // kept beyond this statement.
    const double layoutSize =
        reports::Report::open(QDir(gAppPath).filePath(QStringLiteral("Report/ReportNaTiJai911.rpt")))
            ->layout()
            .object(*reports::Report::open(QDir(gAppPath).filePath(QStringLiteral("Report/ReportNaTiJai911.rpt")))
                         ->layout()
                         .find(frmPrintNaTiJai::Section5Tax))
            .font.size;
    // Were the layout's own size 11, both cases would expect the same and the test would prove
    // nothing.
    ASSERT_NE(layoutSize, 11);
    struct Case {
        double tax;
        const char* text;
        double size;
    };
    const Case cases[] = {{123456789, "123,456,789.00", 11}, {12345678.90, "12,345,678.90", layoutSize}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Values values = printedCertificate();
        // The amount is there to have the section-5 line filled at all; without one the line keeps
        // its empty texts.
        values["TYPE5_1_AMOUNT"] = 1.0;
        values["TYPE5_1_HARKVI"] = c.tax;
        reports::Report& report = print(values, 1).Report();
        EXPECT_EQ(report.text(frmPrintNaTiJai::Section5Tax), QString::fromUtf8(c.text));
        EXPECT_EQ(fontOf(report, frmPrintNaTiJai::Section5Tax).size, c.size);
        EXPECT_TRUE(report.warnings().isEmpty()) << report.warnings().join(QLatin1Char('\n')).toStdString();
        forms::FormRegistry::instance().clear();
    }
}

// Five copies take the test past the captioned ones: pages 3 and 4 must print like page 0, without
// either caption.
TEST_F(CertificatePrintWindow, PrintsOnePageACopyWithItsCaption)
{
    for (int copies : {1, 3, 5}) {
        SCOPED_TRACE(copies);
        reports::Report& report = print(printedCertificate(), copies).Report();
        ASSERT_EQ(report.pageCount(), copies);
        for (int page = 0; page < copies; ++page) {
            SCOPED_TRACE(page);
            // Checks both ways: the caption is on its own page and on no other.
            EXPECT_EQ(printsText(report, page, kCaption2), page == 1);
            EXPECT_EQ(printsText(report, page, kCaption3), page == 2);
            EXPECT_TRUE(printsText(report, page, QStringLiteral("นายสมชาย ใจดี")));
        }
        forms::FormRegistry::instance().clear();
    }
}

// The flag and the amount given here never reach a record, as printData adds none for zero copies.
// The window must cope with the empty recordset: the boxes and fonts stay as the layout has them,
// and the report still shows one page, without the payee.
TEST_F(CertificatePrintWindow, NoCopyShowsAnEmptyReportAndMarksNothing)
{
    Values values = printedCertificate();
    values["p3"] = QStringLiteral("1");
    values["TYPE5_1_AMOUNT"] = 100.0;
    reports::Report& report = print(values, 0).Report();
    EXPECT_TRUE(report.isSuppressed(QStringLiteral("chkP3")));
    EXPECT_FALSE(report.isSuppressed(QStringLiteral("boxP3")));
    EXPECT_FALSE(fontOf(report, QStringLiteral("txtTYPE5_1")).bold);
    EXPECT_EQ(report.pageCount(), 1);
    EXPECT_FALSE(printsText(report, 0, QStringLiteral("นายสมชาย ใจดี")));
}

TEST_F(CertificatePrintWindow, TheMarginsAreTheCertificatesAndTheBottomOneComesWithMoreThanOneCopy)
{
    // Margins are set in twips, 1440 to the inch, and reported in millimetres: 350 twips are 350 *
    // 25.4 / 1440, about 6.17 mm.
    const double twip = 25.4 / 1440;
    struct Case {
        int copies;
        double bottom;
    };
    // One copy has no bottom margin, two or more have one of 350 twips. That margin takes height
    // from the page, so the page count below guards against a copy running over to a second page.
    for (const Case& c : {Case{1, 0}, Case{3, 350 * twip}, Case{2, 350 * twip}}) {
        SCOPED_TRACE(c.copies);
        reports::Report& report = print(printedCertificate(), c.copies).Report();
        EXPECT_NEAR(report.pageSetup().margins().left(), 350 * twip, 1e-9);
        EXPECT_NEAR(report.pageSetup().margins().top(), 0, 1e-9);
        EXPECT_NEAR(report.pageSetup().margins().bottom(), c.bottom, 1e-9);
        EXPECT_EQ(report.paperSize(), printer::Printer::current().PaperSize());
        EXPECT_EQ(report.pageCount(), c.copies) << "every copy keeps its one page";
        forms::FormRegistry::instance().clear();
    }
}

// The one test that prints twice without clearing the registry between, so the second certificate
// goes through the window that still shows the first.
TEST_F(CertificatePrintWindow, APrintWhileTheWindowIsOpenShowsTheNewCertificateWithItsMarks)
{
    Values first = printedCertificate();
    first["p3"] = QStringLiteral("1");
    first["TYPE5_1_AMOUNT"] = 100.0;
    frmPrintNaTiJai& w = print(first, 1);
    // Makes sure the first mark was really set, or its absence after the second print would say
    // nothing.
    ASSERT_FALSE(w.Report().isSuppressed(QStringLiteral("chkP3")));

    Values second = printedCertificate();
    second["p53"] = QStringLiteral("1");
    second["putukhark_name"] = QStringLiteral("บริษัท ผู้รับเงินใหม่ จำกัด");
    frmPrintNaTiJai& again = print(second, 3);
    EXPECT_EQ(&again, &w);
    EXPECT_EQ(w.rs, gReportRecordset);
    // The report is asked for again after the second print instead of keeping a reference from the
    // first, and the viewer must show this same one.
    reports::Report& report = w.Report();
    EXPECT_EQ(w.CRViewer1.ReportSource(), &report);
    EXPECT_TRUE(report.isSuppressed(QStringLiteral("chkP3"))) << "the first certificate's mark is gone";
    EXPECT_FALSE(report.isSuppressed(QStringLiteral("boxP3")));
    EXPECT_FALSE(report.isSuppressed(QStringLiteral("chkP53")));
    EXPECT_FALSE(fontOf(report, QStringLiteral("txtTYPE5_1")).bold);
    EXPECT_EQ(report.pageCount(), 3);
    EXPECT_TRUE(printsText(report, 0, QStringLiteral("บริษัท ผู้รับเงินใหม่ จำกัด")));
    EXPECT_FALSE(printsText(report, 0, QStringLiteral("นายสมชาย ใจดี")));
}

// The numbers in the field names do not follow the labels of the form: the fields of TYPE4_2_3
// belong on the row labelled (2.2). The values are chosen to occur nowhere else on the page, so
// finding one gives its place.
TEST_F(CertificatePrintWindow, TheDividendOfRow2_2PrintsOnRow2_2)
{
    Values values = printedCertificate();
    values["TYPE4_2_3_DATE"] = QStringLiteral("15/09/67");
    values["TYPE4_2_3_AMOUNT"] = 100000.0;
    values["TYPE4_2_3_HARKVI"] = 10000.0;
    reports::Report& report = print(values, 1).Report();
    const auto row = drawn(report, QStringLiteral("(2.2)"));
    const auto next = drawn(report, QStringLiteral("(2.3)"));
    ASSERT_TRUE(row && next);
    for (const char* value : {"15/09/67", "100,000", "10,000"}) {
        SCOPED_TRACE(value);
        const auto item = drawn(report, QString::fromUtf8(value));
        ASSERT_TRUE(item);
        // Heights grow down the page, so a value is on the row when its middle lies below the top
        // of the label (2.2) and above the top of (2.3).
        EXPECT_GT(item->rect.center().y(), row->rect.top());
        EXPECT_LT(item->rect.center().y(), next->rect.top());
    }
}

// The number of digits chooses the box, 13 for the one and 10 for the other, and not the field an
// id comes from. The payer has one field for both boxes; the payee has two, whose ids may stand
// the wrong way round or be the same.
TEST_F(CertificatePrintWindow, EachTaxIdStandsInTheBoxOfItsLength)
{
    struct Case {
        const char* what;
        const char* payer;
        const char* payeeCard;
        const char* payeeVat;
        const char* payer13;
        const char* payer10;
        const char* payee13;
        const char* payee10;
    };
    // Each row gives the three ids entered and then the four texts expected, the payer's boxes
    // first. Dashes and blanks are dropped before counting: "0-1055-51234-56-7" leaves 13 digits
    // and "3 1012 34567" leaves 10.
    const Case cases[] = {
        {"13 digits each, the payee's old id too", "0105551234567", "3101700123456", "1234567890", "0105551234567", "",
         "3101700123456", "1234567890"},
        {"10 digits each", "1234567890", "", "3101234567", "", "1234567890", "", "3101234567"},
        {"the payee's ids in each other's boxes", "0105551234567", "3101234567", "0105559876543", "0105551234567", "",
         "0105559876543", "3101234567"},
        {"dashes and blanks are no digits", "0-1055-51234-56-7", "", "3 1012 34567", "0105551234567", "", "",
         "3101234567"},
        {"one id twice prints once", "", "3101700123456", "3101700123456", "", "", "3101700123456", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Values values = printedCertificate();
        values["puhark_vatid"] = QString::fromUtf8(c.payer);
        values["putukhark_cardid"] = QString::fromUtf8(c.payeeCard);
        values["putukhark_vatid"] = QString::fromUtf8(c.payeeVat);
        reports::Report& report = print(values, 1).Report();
        EXPECT_EQ(report.text(frmPrintNaTiJai::PayerIdBox), QString::fromUtf8(c.payer13));
        EXPECT_EQ(report.text(frmPrintNaTiJai::PayerOldIdBox), QString::fromUtf8(c.payer10));
        EXPECT_EQ(report.text(frmPrintNaTiJai::PayeeIdBox), QString::fromUtf8(c.payee13));
        EXPECT_EQ(report.text(frmPrintNaTiJai::PayeeOldIdBox), QString::fromUtf8(c.payee10));
        EXPECT_TRUE(report.warnings().isEmpty()) << report.warnings().join(QLatin1Char('\n')).toStdString();
        forms::FormRegistry::instance().clear();
    }
    // An id that fits no box is printed where a box is free, and what its
    // cells cannot hold is reported.
    Values values = printedCertificate();
    // Fourteen digits fit neither length. The id still goes whole into the payer's 13-digit box,
    // and the warning must name the payer's field.
    values["puhark_vatid"] = QStringLiteral("01055512345678");
    reports::Report& report = print(values, 1).Report();
    EXPECT_EQ(report.text(frmPrintNaTiJai::PayerIdBox), QStringLiteral("01055512345678"));
    EXPECT_FALSE(report.warnings().filter(QStringLiteral("PuharkVatId")).isEmpty())
        << report.warnings().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CertificatePrintWindow, TheDateOfIssuePrintsItsDayMonthAndYearBetweenTheFormsSlashes)
{
    Values values = printedCertificate();
    values["CREATE_DATE"] = QStringLiteral("15 กันยายน 2567");
    reports::Report& report = print(values, 1).Report();
    std::vector<double> slashes;
    // A line with both a width and a height is slanted, which leaves out the level and upright
    // rules of the form. The left end of each slash is kept as its place.
    for (const reports::DrawItem& item : report.page(0).items)
        if (item.kind == reports::DrawKind::Line && item.line.dx() != 0 && item.line.dy() != 0)
            slashes.push_back(std::min(item.line.x1(), item.line.x2()));
    // Stops here on any other number, since the checks below read both places of the vector.
    ASSERT_EQ(slashes.size(), 2u) << "the form's two slashes";
    // The drawing order need not be left to right; after sorting, the first slash parts day from
    // month and the second month from year.
    std::sort(slashes.begin(), slashes.end());
    // Needs the whole text to match, unlike drawn(): a search by start for "15" could stop at the
    // date "15/03/51" of the salary row.
    const auto exactly = [&report](const QString& text) -> std::optional<reports::DrawItem> {
        for (const reports::DrawItem& item : report.page(0).items)
            if (item.kind == reports::DrawKind::Text && item.text == text)
                return item;
        return std::nullopt;
    };
    const auto day = exactly(QStringLiteral("15"));
    const auto month = exactly(QStringLiteral("กันยายน"));
    const auto year = exactly(QStringLiteral("2567"));
    ASSERT_TRUE(day && month && year);
    // across gives the left and right edge of the letters. The day must end before the first slash
    // begins, and month and year must start more than half a millimetre past the left end of the
    // slash before them.
    EXPECT_LT(across(*day).second, slashes[0]);
    EXPECT_GT(across(*month).first, slashes[0] + 0.5);
    EXPECT_LT(across(*month).second, slashes[1]);
    EXPECT_GT(across(*year).first, slashes[1] + 0.5);
    // The date must not also be drawn in one piece over the slashes.
    EXPECT_FALSE(drawn(report, QStringLiteral("15 กันยายน")));
}

// The account number is in the print data as slc_bank, so the field is filled and still must not
// be drawn. The amount checked next to it comes from psp_amount.
TEST_F(CertificatePrintWindow, TheEmployersAccountNumberHasNoBlankOnTheFormAndIsNotPrinted)
{
    reports::Report& report = print(printedCertificate(), 1).Report();
    EXPECT_FALSE(drawn(report, QStringLiteral("1000001")));
    EXPECT_TRUE(drawn(report, QStringLiteral("750.00"))) << "the social-security amount still prints";
}

namespace {

// A zero amount's baht ("0") in the income table (its rows and totals).
bool isZeroBahtOfTheTable(const reports::DrawItem& item)
{
    // Matches the lone "0" and so neither the "00" of a satang cell nor a larger amount; the two
    // heights keep to the band of the table, leaving out any "0" elsewhere on the page.
    return item.kind == reports::DrawKind::Text && item.text.trimmed() == QLatin1String("0")
           && item.rect.top() > 100 && item.rect.bottom() < 236;
}

}  // namespace

// A zero is left blank cell by cell in the rows, but a total prints even when it is zero. The
// first half has a row with an amount and no tax, whose tax cell must be blank too; the second has
// nothing but zeros, and only the amount total and the tax total show their "0".
TEST_F(CertificatePrintWindow, ARowWithoutAnAmountLeavesItsCellsBlankAndTheTotalsPrint)
{
    Values values = printedCertificate();
    values["TYPE3_AMOUNT"] = 1000.0;  // an amount without a tax
    values["TYPE3_HARKVI"] = 0.0;
    // Set by hand to 50,000 + 1,000, as the totals are not worked out from the rows here.
    values["TOTAL_AMOUNT"] = 51000.0;
    reports::Report& report = print(values, 1).Report();
    // An amount prints its baht, and its satang in the satang cell: a zero
    // amount its "0" and "00".
    int zeros = 0;
    for (const reports::DrawItem& item : report.page(0).items)
        zeros += isZeroBahtOfTheTable(item);
    EXPECT_EQ(zeros, 0);
    EXPECT_TRUE(drawn(report, QStringLiteral("1,000")));
    EXPECT_TRUE(drawn(report, QStringLiteral("51,000")));
    EXPECT_TRUE(drawn(report, QStringLiteral("1,500")));
    forms::FormRegistry::instance().clear();

    Values nothing = printedCertificate();
    nothing["TYPE1_AMOUNT"] = 0.0;
    nothing["TYPE1_HARKVI"] = 0.0;
    nothing["TOTAL_AMOUNT"] = 0.0;
    nothing["TOTAL_HARKVI"] = 0.0;
    reports::Report& empty = print(nothing, 1).Report();
    zeros = 0;
    for (const reports::DrawItem& item : empty.page(0).items)
        zeros += isZeroBahtOfTheTable(item);
    EXPECT_EQ(zeros, 2) << "the two totals";
}

TEST_F(CertificatePrintWindow, NoTwoTextsOfALineRunIntoEachOther)
{
    // Fills places that the plain certificate leaves empty, the dividend's other rate, the last
    // income row and a long month name, so that more neighbours stand close together.
    Values values = printedCertificate();
    values["TYPE4_2_1_4_AMOUNT"] = 5000.0;
    values["TYPE4_2_1_4_detail"] = QStringLiteral("12.5");
    values["TYPE6_AMOUNT"] = 2000.0;
    values["CREATE_DATE"] = QStringLiteral("15 กันยายน 2567");
    reports::Report& report = print(values, 1).Report();
    std::vector<reports::DrawItem> texts;
    // A wrapped text may stand on several lines, so the foot of its box does not tell which line
    // its words are on; it is left out, as are blank texts.
    for (const reports::DrawItem& item : report.page(0).items)
        if (item.kind == reports::DrawKind::Text && !item.text.trimmed().isEmpty() && !(item.flags & Qt::TextWordWrap))
            texts.push_back(item);
    // Texts of one line stand on one foot (their boxes' feet within a
    // millimetre and a half); a hand's gap of 0.4 mm parts them.
    const double gap = 0.4;
    for (size_t i = 0; i < texts.size(); ++i) {
        // Starting after i takes each pair once and never a text with itself.
        for (size_t j = i + 1; j < texts.size(); ++j) {
            const reports::DrawItem& a = texts[i];
            const reports::DrawItem& b = texts[j];
            if (std::abs(a.rect.bottom() - b.rect.bottom()) > 1.5)
                continue;
            const auto [aLeft, aRight] = across(a);
            const auto [bLeft, bRight] = across(b);
            // Either text may be the left one. With a gap of 0.4, a text ending at 50.0 passes
            // beside one starting at 50.5 and fails beside one starting at 50.3.
            EXPECT_TRUE(aRight + gap <= bLeft || bRight + gap <= aLeft)
                << a.text.toStdString() << " [" << aLeft << ", " << aRight << "] and " << b.text.toStdString() << " ["
                << bLeft << ", " << bRight << "]";
        }
    }

    // The stamp's circle keeps clear of the texts around it; its own three
    // words stand inside it.
    std::optional<QRectF> stamp;
    // The stamp is found by its shape, the ellipse on the page; a form drawn without one stops at
    // the assertion below.
    for (const reports::DrawItem& item : report.page(0).items)
        if (item.kind == reports::DrawKind::Ellipse)
            stamp = item.rect;
    ASSERT_TRUE(stamp);
    const QPointF centre = stamp->center();
    const double radius = stamp->width() / 2;
    for (const reports::DrawItem& item : texts) {
        const auto [left, right] = across(item);
        // The width is that of the letters and the height that of the box, since a box may be much
        // wider than the text in it.
        const QRectF letters(QPointF(left, item.rect.top()), QPointF(right, item.rect.bottom()));
        // A text whose middle lies within the stamp's bounding square counts as one of its own
        // words and must lie in that square entirely; every other text is measured against the
        // circle.
        if (stamp->contains(letters.center())) {
            EXPECT_TRUE(stamp->contains(letters)) << item.text.toStdString();
            continue;
        }
        // Clamping the centre to the rectangle gives the rectangle's point closest to it. For a
        // centre at (100, 200) and letters from 110 to 130 across and 195 to 199 down, that is
        // (110, 199), about 10.05 away, which clears a radius of 10.
        const QPointF nearest(std::clamp(centre.x(), letters.left(), letters.right()),
                              std::clamp(centre.y(), letters.top(), letters.bottom()));
        EXPECT_GT(QLineF(centre, nearest).length(), radius) << item.text.toStdString();
    }
}
