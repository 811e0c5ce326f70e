// The print-preview window family: the print data it binds and keeps, the
// company's texts, the logo, and a print start while it is open.
#include "CoreTestDatabase.h"
#include "EscapeClosesCheck.h"

#include "core/printing/PrintPreviewWindow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/QtBridge.h"
#include "PictureCheck.h"
#include "platform/reports/Report.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The object names must match those the preview windows write to, and the field name must match
// the column made by printData. txtVatCaption is not one of the company's texts, so it shows what
// happens to a text set by the print start. The logo's place and size are used again in the pixel
// check of the logo test.
const char* kLayout = R"(layout 1
page A4 portrait
margins 10
section PageHeader name=Section6 height=40
text txtCompanyName 0 0 100 8
text txtCompanyName2 0 10 100 8
text txtCompanyAddress 0 20 180 8
text txtCompanyTel 0 28 120 8
text txtBranch 120 28 60 8
text txtLogoFile 100 0 20 4
text txtVatCaption 0 36 100 4
picture picLogo 150 0 30 20
section Details height=8
field ItemName 0 0 100 8
)";

// Only the two name objects are listed; the other settings keep their defaults. The tests thus
// also cover the default objects for address, telephone, branch and logo, and both name objects
// must receive the same company name.
class frmPrintTest : public PrintPreviewWindow {
public:
    frmPrintTest()
        : PrintPreviewWindow({.windowName = QStringLiteral("frmPrintTest"),
                              .caption = QStringLiteral("พิมพ์ทดสอบ"),
                              .layoutFile = QStringLiteral("TestDocument.rpt"),
                              .companyNameObjects = {QStringLiteral("txtCompanyName"),
                                                     QStringLiteral("txtCompanyName2")}})
    {
    }
};

// A preview that centres itself on the screen at its load.
class frmPrintCentred : public PrintPreviewWindow {
public:
    // It shares the layout but switches off maximizing and the company's texts and names no
    // objects for them. What remains is the centring, which the cascade test needs in the middle
    // of its three windows.
    frmPrintCentred()
        : PrintPreviewWindow({.windowName = QStringLiteral("frmPrintCentred"),
                              .caption = QStringLiteral("พิมพ์หนังสือรับรอง"),
                              .layoutFile = QStringLiteral("TestDocument.rpt"),
                              .companyNameObjects = {},
                              .addressObject = {},
                              .telephoneObject = {},
                              .branchObject = {},
                              .logoFileObject = {},
                              .logoPictureObject = {},
                              .logoSection = {},
                              .maximized = false,
                              .companyTexts = false,
                              .zoom = 100,
                              .centred = true})
    {
    }
};

std::shared_ptr<ado::Recordset> printData(const QString& name)
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    // The column must be called ItemName, as the layout's Details field is bound to it.
    rs->Fields().Append(QStringLiteral("ItemName"), ado::adVarChar, 100);
    rs->Open();
    // One row makes one line of Details, so the report comes to a single page.
    rs->AddNew();
    rs->Fields(QStringLiteral("ItemName")).setValue(name);
    rs->Update();
    return rs;
}

struct PrintPreview : ::testing::Test {
    void SetUp() override
    {
        // The database comes first because the lines below use gAppPath and gConnection, which
        // have to point to the test's own folder and data.
        db = std::make_unique<CoreTestDatabase>(TestDatabase::programFolderWithRows());
        QDir(gAppPath).mkpath(QStringLiteral("Report"));
        QFile layout(QDir(gAppPath).filePath(QStringLiteral("Report/TestDocument.rpt")));
        ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
        layout.write(kLayout);
        // Closed explicitly so that the whole layout is on disk before a preview loads it.
        layout.close();
        // The company's row holds the values the tests expect in the report. The address is joined
        // from its filled parts with a space, and the telephone gets its Thai label in front. The
        // logo file doesn't exist unless a test creates it.
        gConnection->Execute(QStringLiteral(
            "UPDATE Company SET COMPANY_NAME = 'บริษัท ทดสอบ จำกัด', COMPANY_ADDR1 = '99/1', "
            "COMPANY_ADDR8 = 'สามเสนใน', COMPANY_PHONE = '02-111', IS_APPEND_ADDSTEL = '0', BRANCH = 'สาขา 1', "
            "COMPANY_LOGO = 'logo.png'"));
    }
    void TearDown() override
    {
        // The windows go first, while the print data and the database they may refer to still
        // exist; then the shared recordset, and the database last.
        forms::FormRegistry::instance().clear();
        gReportRecordset.reset();
        db.reset();
    }
    std::unique_ptr<CoreTestDatabase> db;
};

}  // namespace

TEST_F(PrintPreview, TheLoadBindsThePrintDataAndTheCompanysTexts)
{
    // Creating the window doesn't yet load the print data. The report can already be reached,
    // which the print start relies on to write its own texts.
    frmPrintTest& w = forms::New<frmPrintTest>();
    // The print start writes its own texts before it shows the window.
    w.Report().SetText(QStringLiteral("txtVatCaption"), QStringLiteral("จำนวนภาษีมูลค่าเพิ่ม / VAT 7 %"));
    gReportRecordset = printData(QStringLiteral("เอกสาร ก"));
    // Takes its data from gReportRecordset, so that has to be set beforehand.
    w.showPrintData();
    EXPECT_EQ(w.Caption(), QStringLiteral("พิมพ์ทดสอบ"));
    // The window holds the very recordset that was passed, not a copy of it.
    EXPECT_EQ(w.rs, gReportRecordset);
    reports::Report& report = w.Report();
    EXPECT_EQ(report.text(QStringLiteral("txtCompanyName")), QStringLiteral("บริษัท ทดสอบ จำกัด"));
    EXPECT_EQ(report.text(QStringLiteral("txtCompanyName2")), QStringLiteral("บริษัท ทดสอบ จำกัด"));
    EXPECT_EQ(report.text(QStringLiteral("txtCompanyAddress")), QStringLiteral("99/1 สามเสนใน"));
    EXPECT_EQ(report.text(QStringLiteral("txtCompanyTel")), QStringLiteral("โทร 02-111"));
    EXPECT_EQ(report.text(QStringLiteral("txtBranch")), QStringLiteral("สาขา 1"));
    // The company's texts are written at the load, after this one was set, and must leave it
    // alone.
    EXPECT_EQ(report.text(QStringLiteral("txtVatCaption")), QStringLiteral("จำนวนภาษีมูลค่าเพิ่ม / VAT 7 %"));
    EXPECT_EQ(w.CRViewer1.zoomLevel(), 100);
    EXPECT_EQ(report.pageCount(), 1);
    // Closing releases the report; the next print makes a new one.
    forms::Unload(w);
    gReportRecordset = printData(QStringLiteral("เอกสาร ข"));
    frmPrintTest& again = forms::Default<frmPrintTest>();
    // The caption set on the first window is gone, so a text from one print can't turn up on the
    // next.
    EXPECT_EQ(again.Report().text(QStringLiteral("txtVatCaption")), QString());
}

TEST_F(PrintPreview, APrintWhileTheWindowIsOpenShowsTheNewData)
{
    frmPrintTest& w = forms::New<frmPrintTest>();
    gReportRecordset = printData(QStringLiteral("เอกสาร ก"));
    w.showPrintData();
    // Holding the first recordset keeps it alive, so the new one can't be given the same address
    // and the comparison below means what it says.
    const std::shared_ptr<ado::Recordset> first = w.rs;
    // The company is renamed between the two prints, so the second print must read the company's
    // row again and not reuse the texts of the first.
    gConnection->Execute(QStringLiteral("UPDATE Company SET COMPANY_NAME = 'บริษัท ใหม่ จำกัด'"));
    gReportRecordset = printData(QStringLiteral("เอกสาร ข"));
    w.showPrintData();
    EXPECT_NE(w.rs, first);
    EXPECT_EQ(w.rs, gReportRecordset);
    EXPECT_EQ(w.Report().dataSource().get() != nullptr, true);
    EXPECT_EQ(w.Report().text(QStringLiteral("txtCompanyName")), QStringLiteral("บริษัท ใหม่ จำกัด"));
    // A second window keeps its own data.
    frmPrintTest& other = forms::New<frmPrintTest>();
    gReportRecordset = printData(QStringLiteral("เอกสาร ค"));
    other.showPrintData();
    // The shared gReportRecordset has been replaced for the other window, but the first window
    // still keeps the recordset it was last shown with.
    EXPECT_NE(w.rs, other.rs);
}

TEST_F(PrintPreview, TheLogoIsABareFileNameInTheImagesFolder)
{
    QDir(gAppPath).mkpath(QStringLiteral("images"));
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(QDir(gAppPath).filePath(QStringLiteral("images/logo.png"))));
    // A real picture that could be loaded, one folder above images. The case "../outside.png"
    // therefore shows that the name itself is turned down, not that the file is missing.
    ASSERT_TRUE(logo.save(QDir(gAppPath).filePath(QStringLiteral("outside.png"))));
    // Only a plain name of a file in the images folder is shown. A path, a missing file and an
    // empty name leave the place blank, and the page must still draw without an error.
    struct Case {
        const char* name;
        bool shown;
    } cases[] = {{"logo.png", true}, {"../outside.png", false}, {"missing.png", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gConnection->Execute(QStringLiteral("UPDATE Company SET COMPANY_LOGO = ?"), {QString::fromLatin1(c.name)});
        frmPrintTest& w = forms::New<frmPrintTest>();
        gReportRecordset = printData(QStringLiteral("เอกสาร"));
        w.showPrintData();
        // Drawing the page runs the logo's section; nothing is raised.
        QImage page(794, 1123, QImage::Format_RGB32);  // A4 at 96 dots an inch
        // A white page lets any place without the logo be told from the red of the picture.
        page.fill(Qt::white);
        {
            // The painter lives in its own block so that it has finished with the image before a
            // pixel is read.
            QPainter painter(&page);
            EXPECT_NO_THROW(w.Report().renderPage(painter, 0));
        }
        // The middle of the logo's box: 10 mm margin + 165 mm, 10 mm + 10 mm.
        const QColor middle = page.pixelColor(int(175 / 25.4 * 96), int(20 / 25.4 * 96));
        EXPECT_EQ(middle == QColor(Qt::red), c.shown) << middle.name().toStdString();
        // Closes this case's window, so the next case starts with a new one that reads the changed
        // logo name.
        forms::FormRegistry::instance().clear();
    }
}

TEST_F(PrintPreview, PreviewsOpenedTogetherCascadeInsideTheMainWindowsAreaAt1366x768)
{
    forms::MDIForm& main = picturecheck::MainWindowAt1366();
    // The frames' positions are relative to the main window's area, so the area starts at 0, 0.
    const QRect area(QPoint(0, 0), picturecheck::MainAreaAt1366());
    // A window that centres itself stands between two ordinary ones, so the cascade has to hold
    // for both kinds and across the change between them.
    std::vector<PrintPreviewWindow*> previews = {&forms::New<frmPrintTest>(), &forms::New<frmPrintCentred>(),
                                                 &forms::New<frmPrintTest>()};
    std::vector<QRect> frames;
    for (PrintPreviewWindow* preview : previews) {
        gReportRecordset = printData(QStringLiteral("เอกสาร"));
        preview->showPrintData();
        // Inside the main window a form's widget sits in a QMdiSubWindow, and it is that frame,
        // with caption and close box, whose place counts.
        auto* frame = qobject_cast<QMdiSubWindow*>(forms::qtWidget(*preview)->parentWidget());
        ASSERT_NE(frame, nullptr);
        // The place is recorded right after each window is shown; the checks below compare each
        // frame with the one before it.
        frames.push_back(frame->geometry());
    }
    EXPECT_EQ(main.Children().size(), 3u);
    // The picture to look at.
    forms::qtWidget(main)->grab().save(QDir(qEnvironmentVariable("KESTROVA_PICTURES", QDir::tempPath()))
                                           .filePath(QStringLiteral("kestrova-previews-1366.png")));
    for (std::size_t i = 0; i < frames.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(area.contains(frames[i]))
            << frames[i].x() << "," << frames[i].y() << " " << frames[i].width() << "x" << frames[i].height();
        // The first window has no earlier one to compare with; only its place inside the area is
        // checked.
        if (i == 0)
            continue;
        // A caption lower and to the right: the caption and close box of
        // the one before stay in sight.
        EXPECT_GT(frames[i].top(), frames[i - 1].top());
        EXPECT_GT(frames[i].left(), frames[i - 1].left());
        // A point four pixels in from the top right corner of the earlier frame stands for its
        // close box. The later window must not cover it.
        const QPoint closeBox(frames[i - 1].right() - 4, frames[i - 1].top() + 4);
        EXPECT_FALSE(frames[i].contains(closeBox));
    }
}

TEST_F(PrintPreview, EscapeClosesTheWindowWhereverItsFocusIs)
{
    // The return type is spelled out because the lambda must return a reference to the open
    // window. Left to deduction it would return a copy of the form.
    escapecheck::ExpectEscapeCloses([]() -> forms::Form& {
        // The data has to be in place before showPrintData, so the callback prepares both itself
        // each time it is called.
        gReportRecordset = printData(QStringLiteral("เอกสาร"));
        frmPrintTest& w = forms::New<frmPrintTest>();
        w.showPrintData();
        return w;
    });
}
