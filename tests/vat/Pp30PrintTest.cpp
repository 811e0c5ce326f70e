// Printing a PP30 return on the official form: the ticks, the month
// picture, the amounts in words and the surcharge lines set on a new
// viewer's own report, the one-row print recordset, and a return or form
// that cannot be printed opening nothing.

#include "VatTestSupport.h"

#include "core/printing/ReportViewerWindow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Field.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "vat/pp30/Pp30Print.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

using namespace vattest;
using pp30print::Pp30Texts;

namespace {

const QStringList kTicks = {"ChkHead",         "ChkBranchNum",    "ChkIsHead",       "ChkIsBranch",
                            "ChkNormalSubmit", "ChkextendSubmit", "ChkextendOntime", "ChkextendOver",
                            "ChkSaleFewer",    "ChkBuyMorethan",  "ChkBuyFewer",     "ChkSaleMorethan",
                            "ChkNetVatpay",    "ChkNetVatOverpay"};
// The flag box of each tick above.
const int kTickBoxes[] = {14, 16, 17, 18, 9, 11, 12, 13, 21, 22, 29, 28, 35, 37};

const QStringList kSurcharge = {"C13", "C14", "C15", "C16"};

// Boxes of items 11 to 16.
constexpr int kItem11 = 34, kItem12 = 36, kItem13 = 38, kItem14 = 39, kItem15 = 40, kItem16 = 41;

// A return of May 2567 paying 1,000.00, every flag "0", no surcharge.
Pp30Texts aReturn()
{
    Pp30Texts t;
    t[0] = "PP30-2567-05";
    t[1] = "บริษัท ทดสอบ จำกัด";
    t[3] = "0105551234567";
    t[6] = "15/06/2567";
    t[7] = "5";
    t[8] = "2567";
    for (int box : kTickBoxes)
        t[size_t(box)] = "0";
    for (int box : {20, 23, 24, 25, 26, 27, 30, 31, 32, 33, 34, 36, 38, 39, 40, 41})
        t[size_t(box)] = "0.00";
    t[20] = "100,000.00";
    t[25] = "100,000.00";
    t[26] = "7,000.00";
    t[30] = "6,000.00";
    t[31] = "1,000.00";
    t[kItem11] = "1,000.00";
    t[kItem15] = "1,000.00";
    return t;
}

std::vector<ReportViewerWindow*> viewers()
{
    std::vector<ReportViewerWindow*> out;
    for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
        if (auto* v = dynamic_cast<ReportViewerWindow*>(f))
            out.push_back(v);
    }
    return out;
}

QStringList shownOf(reports::Report& r, const QStringList& names)
{
    QStringList shown;
    for (const QString& name : names) {
        if (!r.isSuppressed(name))
            shown << name;
    }
    return shown;
}

QStringList months()
{
    QStringList names;
    for (int m = 1; m <= 12; ++m)
        names << QStringLiteral("PicM%1").arg(m);
    return names;
}

// A head-office return filed on time for May with amounts up to the
// form's largest, with or without a penalty.
Pp30Texts aFullReturn(bool penalty)
{
    Pp30Texts t = aReturn();
    t[14] = "1";  // head office
    t[9] = "1";   // normal filing
    t[35] = "1";  // to pay
    t[20] = "9,999,999.99";
    t[25] = "9,999,999.99";
    t[26] = "699,999.99";
    t[27] = "8,571,428.57";
    t[30] = "599,999.99";
    t[31] = "100,000.00";
    t[kItem11] = "100,000.00";
    t[kItem13] = penalty ? "1,500.00" : "0.00";
    t[kItem14] = penalty ? "200.00" : "0.00";
    t[kItem15] = penalty ? "101,700.00" : "100,000.00";
    return t;
}

// What a page draws: its texts and how many ticks.
struct Drawn {
    QStringList texts;
    int ticks = 0;
};

Drawn drawn(reports::Report& report)
{
    Drawn out;
    EXPECT_EQ(report.pageCount(), 1);
    for (const reports::DrawItem& item : report.page(0).items) {
        if (item.kind == reports::DrawKind::Tick)
            ++out.ticks;
        else if (item.kind == reports::DrawKind::Text)
            out.texts << item.text;
    }
    return out;
}

struct Pp30Print : EngineVatFixture {
    // Prints and gives the one viewer it opened.
    ReportViewerWindow& print(const Pp30Texts& texts)
    {
        const size_t before = viewers().size();
        pp30print::printPP30(texts);
        const std::vector<ReportViewerWindow*> open = viewers();
        EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
        if (open.size() != before + 1)
            throw std::runtime_error("the print opened no viewer");
        return *open.back();
    }
    // Prints a return that cannot be printed: the message starts with the
    // refusal and contains `reason`; nothing opens, the print data stays.
    void refused(const Pp30Texts& texts, const QString& reason)
    {
        msgs.clear();
        const auto before = gReportRecordset;
        pp30print::printPP30(texts);
        EXPECT_TRUE(viewers().empty());
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("พิมพ์แบบไม่ได้: "))) << msgs.last().prompt.toStdString();
        EXPECT_TRUE(msgs.last().prompt.contains(reason)) << msgs.last().prompt.toStdString();
        EXPECT_EQ(gReportRecordset, before);
    }
    void writeLayout(const QString& text)
    {
        QFile f(QDir(db->folder()).filePath(QStringLiteral("Report/reportpp30.rpt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
};

}  // namespace

TEST_P(Pp30Print, OpensAMaximisedViewerOnTheFormWithThePrintData)
{
    ReportViewerWindow& v = print(aReturn());
    EXPECT_EQ(v.Name(), QStringLiteral("frmPrintPP30"));
    EXPECT_EQ(v.Caption(), QStringLiteral("พิมพ์ใบรายงานภาษีขาย"));
    EXPECT_TRUE(v.Visible());
    ASSERT_TRUE(v.rs);
    EXPECT_EQ(v.rs, gReportRecordset);
    EXPECT_EQ(vb::TextOf(v.rs->value(QStringLiteral("PP30_No"))), QStringLiteral("PP30-2567-05"));
    EXPECT_TRUE(v.Report().missingFields().isEmpty()) << v.Report().missingFields().join(u',').toStdString();
}

// Each tick shows for its own flag at 1 and for nothing else.
TEST_P(Pp30Print, ATickShowsOnlyForItsFlagAtOne)
{
    {
        SCOPED_TRACE("every flag 0");
        EXPECT_TRUE(shownOf(print(aReturn()).Report(), kTicks).isEmpty());
    }
    for (qsizetype i = 0; i < kTicks.size(); ++i) {
        SCOPED_TRACE(kTicks.at(i).toStdString());
        Pp30Texts t = aReturn();
        t[size_t(kTickBoxes[i])] = "1";
        EXPECT_EQ(shownOf(print(t).Report(), kTicks), QStringList{kTicks.at(i)});
    }
    // A greyed box's 2, an empty flag and a number beyond the 16-bit range
    // show nothing and the print goes on.
    for (const char* flag : {"2", "", "-1", "70000"}) {
        SCOPED_TRACE(flag);
        Pp30Texts t = aReturn();
        t[14] = QString::fromUtf8(flag);
        EXPECT_TRUE(shownOf(print(t).Report(), kTicks).isEmpty());
    }
}

TEST_P(Pp30Print, TheMonthShowsItsOnePictureAndAnyOtherNone)
{
    const struct {
        const char* month;
        QStringList shown;
    } cases[] = {
        {"1", {"PicM1"}}, {"5", {"PicM5"}}, {"12", {"PicM12"}}, {"0", {}}, {"13", {}}, {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        Pp30Texts t = aReturn();
        t[7] = QString::fromUtf8(c.month);
        EXPECT_EQ(shownOf(print(t).Report(), months()), c.shown);
    }
}

// One amount in words stays on the form: the net tax's without surcharge
// or penalty, the total's with either; the surcharge lines show only then.
TEST_P(Pp30Print, OneAmountInWordsAndTheSurchargeLinesOnlyWithASurcharge)
{
    const struct {
        const char* what;
        const char* items[6];  // items 11 to 16
        bool surcharge;
        QString words;  // of the one amount left on the form
    } cases[] = {
        {"to pay", {"1,000.00", "0.00", "0.00", "0.00", "1,000.00", "0.00"}, false, "***หนึ่งพันบาทถ้วน***"},
        {"overpaid", {"0.00", "300.50", "0.00", "0.00", "0.00", "300.50"}, false,
         "***สามร้อยบาทห้าสิบสตางค์***"},
        {"nothing either way", {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}, false, "***ศูนย์บาทถ้วน***"},
        {"item 11 wins over 12", {"500.00", "300.00", "0.00", "0.00", "500.00", "0.00"}, false,
         "***ห้าร้อยบาทถ้วน***"},
        {"a negative surcharge is none", {"1,000.00", "0.00", "-50.00", "0.00", "950.00", "0.00"}, false,
         "***หนึ่งพันบาทถ้วน***"},
        {"a penalty", {"1,000.00", "0.00", "0.00", "200.00", "1,200.00", "0.00"}, true,
         "***หนึ่งพันสองร้อยบาทถ้วน***"},
        {"a surcharge", {"1,000.00", "0.00", "15.00", "0.00", "1,015.00", "0.00"}, true,
         "***หนึ่งพันสิบห้าบาทถ้วน***"},
        {"overpaid less both", {"0.00", "300.00", "15.00", "200.00", "0.00", "85.00"}, true,
         "***แปดสิบห้าบาทถ้วน***"},
        {"item 15 wins over 16", {"1,000.00", "0.00", "15.00", "0.00", "1,015.00", "9.00"}, true,
         "***หนึ่งพันสิบห้าบาทถ้วน***"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pp30Texts t = aReturn();
        const int boxes[6] = {kItem11, kItem12, kItem13, kItem14, kItem15, kItem16};
        for (int i = 0; i < 6; ++i)
            t[size_t(boxes[i])] = QString::fromUtf8(c.items[i]);
        reports::Report& r = print(t).Report();
        const QString shownWords = c.surcharge ? QStringLiteral("TotalThai") : QStringLiteral("NetVatThai");
        EXPECT_EQ(shownOf(r, {"NetVatThai", "TotalThai"}), QStringList{shownWords});
        EXPECT_EQ(r.text(shownWords), c.words);
        EXPECT_EQ(shownOf(r, kSurcharge), c.surcharge ? kSurcharge : QStringList{});
    }
}

TEST_P(Pp30Print, TheRecordsetHoldsTheReturnInPrintOrderWithAmountsToTheSatang)
{
    Pp30Texts t = aReturn();
    t[20] = "1,234.5";
    t[23] = " 7 ";
    t[24] = "0.005";
    t[33] = "9,999,999.99";
    t[kItem13] = "-12.344";
    t[19] = QString(60, QChar(u'ก'));  // the payer, beyond its 50 characters
    t[53] = "0-2123-4567";
    const std::shared_ptr<ado::Recordset> rs = pp30print::createRecordset(t);
    ASSERT_EQ(rs->Fields().Count(), 54);
    EXPECT_EQ(rs->RecordCount(), 1);
    EXPECT_EQ(rs->AbsolutePosition(), 1) << "on its only row";
    const struct {
        int index;
        const char* name;
        int type;
        int size;
        QString value;
    } cases[] = {
        {0, "PP30_No", ado::adVarChar, 50, "PP30-2567-05"},
        {1, "Company_name", ado::adVarChar, 255, "บริษัท ทดสอบ จำกัด"},
        {7, "PP30_Month", ado::adVarChar, 50, "5"},
        {14, "Chk_Head", ado::adVarChar, 50, "0"},
        {19, "Name_payer", ado::adVarChar, 50, QString(50, QChar(u'ก'))},
        {20, "TotalS_OfMonth", ado::adCurrency, 0, "1234.5"},
        {23, "TotalS_Vat_0per", ado::adCurrency, 0, "7"},
        {24, "TotalS_ExcemptVAT", ado::adCurrency, 0, "0.01"},
        {33, "Vat_Overpay_Accum", ado::adCurrency, 0, "9999999.99"},
        {34, "NetVat_pay", ado::adCurrency, 0, "1000"},
        {38, "extrapay", ado::adCurrency, 0, "-12.34"},
        {41, "Total_OverVat", ado::adCurrency, 0, "0"},
        {42, "Addr1", ado::adVarChar, 50, ""},
        {53, "Addr12", ado::adVarChar, 50, "0-2123-4567"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ado::Field f = rs->Fields(c.index);
        EXPECT_EQ(f.Name(), QString::fromLatin1(c.name));
        EXPECT_EQ(f.Type(), c.type);
        if (c.size > 0) {
            EXPECT_EQ(f.DefinedSize(), c.size);
        }
        EXPECT_EQ(vb::TextOf(f.Value()), c.value);
    }
    EXPECT_EQ(rs->value(20).currency(), vb::Currency::fromScaled(12345000));
}

// The company's branch and the branch filing jointly fill the form's five
// branch cells zero-filled; a branch stored with four digits prints too.
TEST_P(Pp30Print, BranchNumbersFillFiveCellsZeroFilled)
{
    struct Case {
        const char* stored;
        const char* printed;
    } cases[] = {{"", ""}, {"0", "00000"}, {"12", "00012"}, {"0012", "00012"}, {"12345", "12345"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Pp30Texts t = aReturn();
        t[4] = QString::fromLatin1(c.stored);
        t[15] = QString::fromLatin1(c.stored);
        const std::shared_ptr<ado::Recordset> rs = pp30print::createRecordset(t);
        EXPECT_EQ(vb::TextOf(rs->Fields(QStringLiteral("Branch")).Value()), QString::fromLatin1(c.printed));
        EXPECT_EQ(vb::TextOf(rs->Fields(QStringLiteral("Branch_Num")).Value()), QString::fromLatin1(c.printed));
    }
    Pp30Texts t = aFullReturn(false);
    t[4] = QStringLiteral("0012");
    reports::Report& r = print(t).Report();
    EXPECT_TRUE(r.warnings().isEmpty()) << r.warnings().join(u'\n').toStdString();
}

// A return the form cannot show, or a form that is missing or lacks an
// object, opens nothing and says why.
TEST_P(Pp30Print, AFaultOpensNothingAndNamesWhatIsWrong)
{
    const struct {
        const char* what;
        int box;
        const char* text;
        const char* reason;
    } cases[] = {
        {"an empty item", kItem13, "", "13. เงินเพิ่ม"},
        {"an item that is no amount", 20, "1.2.3", "1.ยอดขายเดือนนี้"},
        {"a blank item", kItem16, "   ", "16. รวมภาษีที่ชำระเกิน"},
        {"a flag that is no number", 14, "x", "(1) สำนักงานใหญ่ (Chk_Head) : \"x\" ไม่ใช่ตัวเลข"},
        {"a late filing's flag that is no number", 13, "ก", "เกินกำหนดเวลา (Chk_extendOver) : \"ก\" ไม่ใช่ตัวเลข"},
        {"a month that is no number", 7, "พฤษภาคม", "ประจำเดือน : \"พฤษภาคม\" ไม่ใช่ตัวเลข กรุณาเลือกเดือนภาษี"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pp30Texts t = aReturn();
        t[size_t(c.box)] = QString::fromUtf8(c.text);
        refused(t, QString::fromUtf8(c.reason));
    }
    EXPECT_THROW(pp30print::createRecordset([] {
                     Pp30Texts t = aReturn();
                     t[kItem14] = "";
                     return t;
                 }()),
                 vb::Error);

    SCOPED_TRACE("a form without TotalThai");
    QString layout = QStringLiteral("layout 1\npage A4 portrait\nmargins 0\nsection PageHeader height=200\n");
    for (const QString& name : kTicks + months())
        layout += QStringLiteral("tick %1 0 0 3 3 mark=check suppress\n").arg(name);
    for (const QString& name : kSurcharge + QStringList{"NetVatThai"})
        layout += QStringLiteral("text %1 0 10 100 4 \"-\"\n").arg(name);
    writeLayout(layout);
    refused(aReturn(), QStringLiteral("TotalThai"));

    SCOPED_TRACE("no form");
    ASSERT_TRUE(QFile::remove(QDir(db->folder()).filePath(QStringLiteral("Report/reportpp30.rpt"))));
    refused(aReturn(), QStringLiteral("reportpp30.rpt"));
}

// Each print has its own viewer, report and data: closing one leaves the
// other as it was.
TEST_P(Pp30Print, PrintingTwiceOpensTwoViewersThatCloseApart)
{
    ReportViewerWindow& may = print(aReturn());
    Pp30Texts june = aReturn();
    june[0] = "PP30-2567-06";
    june[7] = "6";
    ReportViewerWindow& second = print(june);
    ASSERT_NE(&may, &second);
    EXPECT_EQ(shownOf(may.Report(), months()), QStringList{"PicM5"});
    EXPECT_EQ(shownOf(second.Report(), months()), QStringList{"PicM6"});
    EXPECT_EQ(vb::TextOf(may.rs->value(QStringLiteral("PP30_No"))), QStringLiteral("PP30-2567-05"));
    EXPECT_EQ(second.rs, gReportRecordset);

    forms::Unload(may);
    ASSERT_EQ(viewers().size(), 1u);
    EXPECT_EQ(viewers().front(), &second);
    EXPECT_TRUE(second.Visible());
    EXPECT_EQ(shownOf(second.Report(), months()), QStringList{"PicM6"});
    EXPECT_EQ(vb::TextOf(second.rs->value(QStringLiteral("PP30_No"))), QStringLiteral("PP30-2567-06"));
}

// The filled form as it prints: the ticks of the return and its month,
// one amount in words, the surcharge cells filled only with a penalty.
TEST_P(Pp30Print, AFilledReturnPrintsOnOnePageWithOneAmountInWords)
{
    // KESTROVA_PP30_PDF names a folder to keep the two pages in, to look at.
    const QString keep = QProcessEnvironment::systemEnvironment().value(QStringLiteral("KESTROVA_PP30_PDF"));
    for (const bool penalty : {false, true}) {
        SCOPED_TRACE(penalty ? "with a penalty" : "without");
        reports::Report& r = print(aFullReturn(penalty)).Report();
        const Drawn page = drawn(r);
        EXPECT_TRUE(r.warnings().isEmpty()) << r.warnings().join(u'\n').toStdString();
        // Head office (with the tick of its main box the layout draws from
        // the data), normal filing, to pay, May, and the form's sample tick.
        EXPECT_EQ(page.ticks, 6);
        EXPECT_TRUE(page.texts.contains(QStringLiteral("9,999,999")));
        const QString payWords = QStringLiteral("***หนึ่งแสนบาทถ้วน***");
        const QString totalWords = QStringLiteral("***หนึ่งแสนหนึ่งพันเจ็ดร้อยบาทถ้วน***");
        EXPECT_EQ(page.texts.contains(payWords), !penalty);
        EXPECT_EQ(page.texts.contains(totalWords), penalty);
        EXPECT_EQ(page.texts.contains(QStringLiteral("101,700")), penalty) << "item 15";
        if (!keep.isEmpty())
            r.exportPdf(QDir(keep).filePath(penalty ? QStringLiteral("pp30-penalty.pdf") : QStringLiteral("pp30.pdf")));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Pp30Print, bothEngines(), engineCaseName);
