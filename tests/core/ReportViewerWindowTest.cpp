// The report-viewer window family: its members as rows, the layout opened
// at creation, the pages bound at load, two windows at once, resizing and
// a missing layout.
#include "core/printing/ReportViewerWindow.h"
#include "EscapeClosesCheck.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/reports/Report.h"
#include "platform/reportview/ReportView.h"
#include "platform/vb/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using M = ReportViewerMember;

// One small layout stands in for each report file. It has what the tests touch: the text
// TextTitle, which an opener writes, and the field pthname1, which must match the column made by
// pages(). The field's caption is the name shown when a value is cut.
const char* kViewerLayout = R"(layout 1
page A4 portrait
margins 10
section PageHeader height=20
text TextTitle 0 0 100 8 "-"
section Details height=8
field pthname1 0 0 100 8 caption="ผู้ถูกหักภาษี"
)";

// The expected values of one member, written out by hand so that they are compared with the
// program's own row and not derived from it. Captions are UTF-8; names and files are plain
// Latin-1.
struct Row {
    M member;
    const char* name;
    const char* caption;
    const char* file;
    // True for a window that binds `rs` to its report, false for a cover, which binds nothing.
    bool pages;
    int zoom;
    bool maximized;
};

// SetUp writes one layout per row of this table, so a member without a row here has no layout file
// to open in these tests. Of the 17 members, 10 bind pages and 3 open maximized.
const Row kViewerWindows[] = {
    {M::frmPrintPND3Head, "frmPrintPND3Head", "พิมพ์ใบ ภ.ง.ด 3 ส่วนใบประหน้า : รายเดือน", "reportpnd3head.rpt", false, 100, false},
    {M::frmPrintPND3Detail, "frmPrintPND3Detail", "พิมพ์ใบ ภ.ง.ด 3 ส่วนใบรายละเอียด : รายเดือน", "reportpnd3detail.rpt", true, 100, false},
    {M::frmPrintPND54, "frmPrintPND54", "พิมพ์ใบ ภ.ง.ด 54", "reportpnd54.rpt", false, 100, false},
    {M::frmPrintPND53, "frmPrintPND53", "พิมพ์ใบ ภ.ง.ด 53 รายเดือน", "reportpnd53.rpt", true, 100, false},
    {M::frmPrintPND1Head, "frmPrintPND1Head", "พิมพ์ใบ ภ.ง.ด 1 ส่วนใบประหน้า : รายเดือน", "reportpnd1head.rpt", false, 100, false},
    {M::frmPrintPND1Detail, "frmPrintPND1Detail", "พิมพ์ใบ ภ.ง.ด 1 ส่วนใบรายละเอียด : รายเดือน", "reportpnd1detail.rpt", true, 100, false},
    {M::frmPrintPND1KHead, "frmPrintPND1KHead", "พิมพ์ใบ ภ.ง.ด 1ก ส่วนใบประหน้า : รายปี", "reportpnd1khead.rpt", false, 100, false},
    {M::frmPrintPND1KDetail, "frmPrintPND1KDetail", "พิมพ์ใบ ภ.ง.ด 1ก ส่วนใบรายละเอียด : รายปี", "reportpnd1kdetail.rpt", true, 100, false},
    {M::frmPrintPND2Head, "frmPrintPND2Head", "พิมพ์ใบ ภ.ง.ด 2 ส่วนใบประหน้า : รายเดือน", "reportpnd2head.rpt", false, 100, false},
    {M::frmPrintPND2Detail, "frmPrintPND2Detail", "พิมพ์ใบ ภ.ง.ด 2 ส่วนใบรายละเอียด : รายเดือน", "reportpnd2detail.rpt", true, 100, false},
    {M::frmPrintPND2KHead, "frmPrintPND2KHead", "พิมพ์ใบ ภ.ง.ด 2ก ส่วนใบประหน้า : รายปี", "reportpnd2khead.rpt", false, 100, false},
    {M::frmPrintPND2KDetail, "frmPrintPND2KDetail", "พิมพ์ใบ ภ.ง.ด 2ก ส่วนใบรายละเอียด : รายปี", "reportpnd2kdetail.rpt", true, 100, false},
    {M::frmPrintSPS110Head, "frmPrintSPS110Head", "พิมพ์แบบรายการแสดงการส่งเงินสมทบ : สปส.1-10 ส่วนที่ 1", "reportsps110head.rpt", false, 86, false},
    {M::frmPrintSPS110Detail, "frmPrintSPS110Detail", "พิมพ์แบบรายการแสดงการส่งเงินสมทบ : สปส.1-10 ส่วนที่ 2", "reportsps110detail.rpt", true, 86, false},
    {M::frmPrintSPS1031, "frmPrintSPS1031",
     "พิมพ์แบบขึ้นทะเบียนผู้ประกันตนสำหรับผู้เคยยื่นแบบขึ้นทะเบียนผู้ประกันตน : สปส. 1-03/1", "reportsps1031.rpt", true, 85, true},
    {M::frmPrintSPS609, "frmPrintSPS609", "พิมพ์หนังสือแจ้งการลาออกของผู้ประกันตน : สปส. 6-09", "reportsps609.rpt", true, 85, true},
    {M::frmPrintPP30, "frmPrintPP30", "พิมพ์ใบรายงานภาษีขาย", "reportpp30.rpt", true, 100, true},
};

// Builds a recordset in memory, without a connection: the columns are appended first, then it is
// opened, then it takes one row per name.
std::shared_ptr<ado::Recordset> pages(const QStringList& names)
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    // The column holds 100 characters, which limits how long a test value may be.
    rs->Fields().Append(QStringLiteral("pthname1"), ado::adVarWChar, 100);
    rs->Open();
    for (const QString& name : names) {
        rs->AddNew();
        rs->setValue(QStringLiteral("pthname1"), name);
        // Each new row is completed before the next AddNew starts another.
        rs->Update();
    }
    return rs;
}

// The program folder is pointed at a temporary one for each test, so the layouts opened are those
// written here and a test may delete one.
struct ReportViewer : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        savedAppPath = gAppPath;
        gAppPath = folder.path();
        // The subfolder has to exist before writeLayout runs, since opening a file for writing
        // does not create its directory.
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        for (const Row& row : kViewerWindows)
            writeLayout(QString::fromLatin1(row.file));
    }
    void TearDown() override
    {
        // The tests hold their windows only by reference and most leave them open; clearing the
        // registry keeps them out of the next test.
        forms::FormRegistry::instance().clear();
        // This is a global: rows left in it would be taken by the next PP30 window.
        gReportRecordset.reset();
        gAppPath = savedAppPath;
    }
    void writeLayout(const QString& file)
    {
        QFile layout(QDir(gAppPath).filePath(QStringLiteral("Report/") + file));
        ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
        layout.write(kViewerLayout);
    }
    // Deletes the folder and its layouts when the fixture is destroyed, which is after TearDown.
    QTemporaryDir folder;
    QString savedAppPath;
};

}  // namespace

TEST_F(ReportViewer, EveryMemberIsARowOfData)
{
    // The layouts are found under the program folder whatever the current folder is.
    QTemporaryDir elsewhere;
    const QString savedCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    for (const Row& c : kViewerWindows) {
        SCOPED_TRACE(c.name);
        // The row is checked first as plain data, then a window made from the same member must
        // show the same values.
        const ReportViewerRow& row = reportViewerRow(c.member);
        EXPECT_EQ(row.windowName, QString::fromLatin1(c.name));
        EXPECT_EQ(row.caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(row.layoutFile, QString::fromLatin1(c.file));
        EXPECT_EQ(row.pages, c.pages);
        EXPECT_EQ(row.zoom, c.zoom);
        EXPECT_EQ(row.maximized, c.maximized);
        EXPECT_EQ(row.takesReportRecordset, c.member == M::frmPrintPP30);

        // The layout is read while the window is created, so its report can be used before Show.
        ReportViewerWindow& w = forms::New<ReportViewerWindow>(c.member);
        EXPECT_EQ(w.Name(), QString::fromLatin1(c.name));
        EXPECT_EQ(w.Caption(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(w.MDIChild());
        EXPECT_EQ(w.Report().layout().source, QString::fromLatin1(c.file));
        // The opener writes before the window is shown.
        w.Report().SetText(QStringLiteral("TextTitle"), QStringLiteral("ใบแนบ"));
        w.Show();
        EXPECT_EQ(w.WindowState() == forms::vbMaximized, c.maximized);
        // The addresses are compared: the viewer shows the window's own report, so a text written
        // through Report() is the one seen.
        EXPECT_EQ(w.CRViewer1.ReportSource(), &w.Report());
        EXPECT_EQ(w.CRViewer1.zoomLevel(), c.zoom);
        EXPECT_EQ(w.Report().text(QStringLiteral("TextTitle")), QStringLiteral("ใบแนบ"));
        // A cover binds nothing; pages bind `rs`, an empty one when none was given.
        EXPECT_EQ(w.rs != nullptr, c.pages);
        EXPECT_EQ(w.Report().dataSource() != nullptr, c.pages);
        // A cover has no recordset, so these checks are for pages windows only.
        if (w.rs) {
            EXPECT_EQ(w.rs->State(), ado::adStateOpen);
            EXPECT_EQ(w.rs->RecordCount(), 0);
            // It has the columns the layout binds, so the page prints them empty.
            EXPECT_EQ(w.Report().missingFields(), QStringList());
            // No rows still make one page, a blank form with its fields empty.
            EXPECT_EQ(w.Report().pageCount(), 1);
        }
    }
    // Put back before `elsewhere` is destroyed at the end of the test, because Windows does not
    // remove a directory that is the current one.
    QDir::setCurrent(savedCurrent);
}

TEST_F(ReportViewer, APagesWindowBindsTheRowsItWasGiven)
{
    ReportViewerWindow& w = forms::New<ReportViewerWindow>(M::frmPrintPND3Detail);
    // The rows have to be given before Show, because the pages are bound when the window loads.
    w.rs = pages({QStringLiteral("นาย ก"), QStringLiteral("นาย ข")});
    const std::shared_ptr<ado::Recordset> given = w.rs;
    // A decoy: a window that does not take the global recordset must keep its own rows even when
    // the global one is filled.
    gReportRecordset = pages({QStringLiteral("ไม่ใช่ของหน้านี้")});
    w.Show();
    EXPECT_EQ(w.rs, given);
    // Both rows fit on one page, each being a single details section of height 8.
    EXPECT_EQ(w.Report().pageCount(), 1);
    EXPECT_EQ(w.Report().missingFields(), QStringList());
}

// A value too long for its box is cut on paper, and the window says so
// under the page: on which page, the caption of the box it was typed in and
// the value, shortened.
TEST_F(ReportViewer, AValueCutAtItsBoxIsNamedUnderThePage)
{
    ReportViewerWindow& w = forms::New<ReportViewerWindow>(M::frmPrintPND3Detail);
    // The name is doubled and cut to 99 characters, which still fits the column of 100 but is far
    // too long for the field's box. The value is therefore cut by the page and not by the
    // recordset.
    w.rs = pages({QStringLiteral("บริษัท ศรีสยามการค้าและอุตสาหกรรมเครื่องจักรกลการเกษตรและการขนส่งระหว่างประเทศ จำกัด (มหาชน) ").repeated(2).left(99)});
    w.Show();
    EXPECT_EQ(w.CRViewer1.view().cutLine(),
              QStringLiteral("ข้อความที่ยาวเกินช่องถูกตัด: หน้า 1: ผู้ถูกหักภาษี «บริษัท ศรีสยามการค้าและอุตสาหกรรมเครื่องจักรกลกา…»"));

    ReportViewerWindow& fits = forms::New<ReportViewerWindow>(M::frmPrintPND3Detail);
    fits.rs = pages({QStringLiteral("นาย ก")});
    fits.Show();
    // With nothing cut the line is empty, so no notice stands under the page.
    EXPECT_EQ(fits.CRViewer1.view().cutLine(), QString());
}

TEST_F(ReportViewer, PP30TakesThePrintDataItsPrintStartLeft)
{
    // Filled before the window exists, as a print start would leave it.
    gReportRecordset = pages({QStringLiteral("ภ.พ.30")});
    ReportViewerWindow& w = forms::New<ReportViewerWindow>(M::frmPrintPP30);
    w.Show();
    // The very same recordset is expected, not a copy with equal rows.
    EXPECT_EQ(w.rs, gReportRecordset);
    // A later print start leaves the open window with its own data.
    gReportRecordset = pages({QStringLiteral("อื่น")});
    // The global now points to another recordset, while the window's shared pointer keeps the
    // first one alive.
    EXPECT_NE(w.rs, gReportRecordset);
}

TEST_F(ReportViewer, TwoWindowsOpenAtOnceEachKeepTheirReport)
{
    // The same member is asked for twice, and each call must make a new window with its own
    // report.
    ReportViewerWindow& first = forms::New<ReportViewerWindow>(M::frmPrintPND3Head);
    ReportViewerWindow& second = forms::New<ReportViewerWindow>(M::frmPrintPND3Head);
    ASSERT_NE(&first, &second);
    ASSERT_NE(&first.Report(), &second.Report());
    first.Report().SetText(QStringLiteral("TextTitle"), QStringLiteral("ครั้งที่ 1"));
    second.Report().SetText(QStringLiteral("TextTitle"), QStringLiteral("ครั้งที่ 2"));
    first.Show();
    second.Show();
    EXPECT_EQ(first.Report().text(QStringLiteral("TextTitle")), QStringLiteral("ครั้งที่ 1"));
    EXPECT_EQ(second.Report().text(QStringLiteral("TextTitle")), QStringLiteral("ครั้งที่ 2"));
    // Closing one releases its report; the other goes on showing its own.
    forms::Unload(first);
    // The closed window is still read here, between Unload and collect(). After collect() only
    // `second` is used.
    EXPECT_EQ(first.CRViewer1.ReportSource(), nullptr);
    // Once the report is released, asking for it raises an error, so a caller cannot go on with a
    // report that is gone.
    EXPECT_THROW(first.Report(), vb::Error);
    forms::FormRegistry::instance().collect();
    EXPECT_EQ(second.CRViewer1.ReportSource(), &second.Report());
    EXPECT_EQ(second.Report().pageCount(), 1);
    EXPECT_EQ(second.Report().text(QStringLiteral("TextTitle")), QStringLiteral("ครั้งที่ 2"));
}

TEST_F(ReportViewer, TheViewerFillsTheWindowWhenItIsResized)
{
    ReportViewerWindow& w = forms::New<ReportViewerWindow>(M::frmPrintPND3Detail);
    w.Show();
    // The sizes go down and then up, so the viewer has to both shrink and grow with the window.
    for (const auto& [width, height] : {std::pair{11595, 7080}, std::pair{6000, 4000}, std::pair{15000, 9000}}) {
        SCOPED_TRACE(width);
        w.Move(0, 0, width, height);
        EXPECT_EQ(w.CRViewer1.Left(), 0);
        EXPECT_EQ(w.CRViewer1.Top(), 0);
        // The measure is the inside of the window, not the width passed to Move, which may include
        // the frame.
        EXPECT_EQ(w.CRViewer1.Width(), w.ScaleWidth());
        EXPECT_EQ(w.CRViewer1.Height(), w.ScaleHeight());
    }
}

TEST_F(ReportViewer, ThePrintButtonKeepsTheViewersDefault)
{
    ReportViewerWindow& w = forms::New<ReportViewerWindow>(M::frmPrintPND3Head);
    w.Show();
    // The handler receives this variable by reference and could turn it off; leaving it true lets
    // the viewer do its own printing.
    bool useDefault = true;
    w.CRViewer1.PrintButtonClicked(useDefault);
    EXPECT_TRUE(useDefault);
}

TEST_F(ReportViewer, AMissingLayoutIsNamedAndMakesNoWindow)
{
    ASSERT_TRUE(QFile::remove(QDir(gAppPath).filePath(QStringLiteral("Report/reportpnd3detail.rpt"))));
    // Counted before the attempt, to compare with the count after it fails.
    const size_t loaded = forms::FormRegistry::instance().loadedForms().size();
    try {
        forms::New<ReportViewerWindow>(M::frmPrintPND3Detail);
        // Reached only when New did not throw; without this line a missing error would pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::ErrNo::FileNotFound);
        EXPECT_TRUE(e.description().contains(QStringLiteral("reportpnd3detail.rpt"))) << e.description().toStdString();
    }
    // The window that failed during creation must not stay behind among the loaded forms.
    EXPECT_EQ(forms::FormRegistry::instance().loadedForms().size(), loaded);
    // The other member of the pair still opens.
    EXPECT_NO_THROW(forms::New<ReportViewerWindow>(M::frmPrintPND3Head).Show());
}

TEST_F(ReportViewer, EscapeClosesTheWindowWhereverItsFocusIs)
{
    // The check gets a function that makes a shown window, not a window. The return type is
    // spelled out because a plain lambda would return the window by value instead of a reference
    // to it.
    escapecheck::ExpectEscapeCloses([]() -> forms::Form& {
        ReportViewerWindow& w = forms::New<ReportViewerWindow>(M::frmPrintPND3Detail);
        w.rs = pages({QStringLiteral("นาย ก")});
        w.Show();
        return w;
    });
}
