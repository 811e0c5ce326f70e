/*
 * Drives a report viewer inside a window and checks what it shows, prints and saves. The fixture
 * builds a report of known length, opens a window from the form registry and hands its viewer a
 * plain pointer to the report, which the fixture goes on owning. ViewReport lays out the first
 * page; the rest follow as Qt events are processed, or at once when a jump or an export needs
 * them. Scripted dialogs must be in place before the call that would open them.
 */
#include "platform/forms/EntryGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/reports/LayoutParser.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportView.h"
#include "platform/reports/ReportViewer.h"
#include "platform/reports/ScriptedPrintDialog.h"
#include "platform/vb/Error.h"
#include "platform/vb/Runtime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

using namespace reports;

namespace {

// A print window as the windows build it: the viewer fills its inside.
class frmPrintTest : public forms::Form {
public:
    frmPrintTest() : Form(QStringLiteral("frmPrintTest"))
    {
        // At the 15 units a pixel that the tests count with, this is 773 by 472 pixels.
        Move(0, 0, 11595, 7080);
        Resize = [this] { CRViewer1.Move(0, 0, ScaleWidth(), ScaleHeight()); };
    }
    // Built with *this as its parent, which works because the Form base is complete before any
    // member is initialised.
    ReportViewer CRViewer1{*this, QStringLiteral("CRViewer1")};
};

struct Viewer : ::testing::Test {
    void SetUp() override
    {
        // A4 is 297 mm high; less two margins of 10 and a header of 20, 257 mm remain, room for
        // five rows of 50. Changing a height or margin here changes the page counts the tests
        // expect.
        report = std::make_unique<Report>(LayoutParser::parse(QStringLiteral(R"(layout 1
page A4
margins 10 10 10 10
section PageHeader name=Section6 height=20
  special 0 0 50 8 "หน้า {page}"
section Details height=50
  field Name 0 0 100 8
)"),
                                                              QStringLiteral("viewer.rpt")));
        auto data = std::make_shared<MemoryData>(QStringList{QStringLiteral("Name")});
        for (int i = 1; i <= 100; ++i)
            data->addRow({QStringLiteral("แถวที่ %1").arg(i)});
        report->SetDataSource(data);  // 5 rows a page: 20 pages
        window = &forms::FormRegistry::instance().newInstance<frmPrintTest>();
        window->Show();
        window->CRViewer1.setReportSource(report.get());
    }
    // Runs before the fixture's members are destroyed, so the windows and their viewers go while
    // the report they point to still exists.
    void TearDown() override { forms::FormRegistry::instance().clear(); }

    // Turns the event loop until the viewer has finished. The ten second limit makes a stalled
    // layout fail at the caller's next check instead of hanging the run.
    void waitForAllPages()
    {
        QElapsedTimer clock;
        clock.start();
        while (!window->CRViewer1.allPagesLaidOut() && clock.elapsed() < 10000)
            QApplication::processEvents();
    }

    // Counts page objects in the file's raw bytes. An unreadable file gives -1, which no expected
    // count can equal.
    static int pdfPages(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        // The lookahead leaves out /Pages, the node of the page tree, which would otherwise add to
        // the count.
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        return int(QString::fromLatin1(f.readAll()).count(page));
    }

    std::unique_ptr<Report> report;
    frmPrintTest* window = nullptr;
};

TEST_F(Viewer, ShowsTheFirstPageWithTheHourglassBeforeTheRestAreLaidOut)
{
    QList<int> pointerWhileFormatting;
    // Section6 is the page header in the fixture's layout, so the hook samples the mouse pointer
    // while a page is being formatted.
    report->setFormatHook(QStringLiteral("Section6"), [&](Report&) { pointerWhileFormatting << vb::MousePointer(); });
    ReportViewer& viewer = window->CRViewer1;
    viewer.ViewReport();
    EXPECT_EQ(viewer.CurrentPageNumber(), 1);
    // No events have been processed since ViewReport, so the other 19 pages are still to come.
    EXPECT_EQ(viewer.pagesLaidOut(), 1);
    EXPECT_FALSE(viewer.allPagesLaidOut());
    ASSERT_FALSE(pointerWhileFormatting.isEmpty());
    EXPECT_EQ(pointerWhileFormatting.first(), vb::vbHourglass);
    EXPECT_EQ(vb::MousePointer(), vb::vbDefault);
    EXPECT_FALSE(viewer.view().pageImage().isNull());

    waitForAllPages();
    EXPECT_EQ(viewer.pagesLaidOut(), 20);

    // The zooms the windows set; 100 percent is the paper's size on the screen.
    const double dpi = forms::qtWidget(viewer)->logicalDpiX();
    for (int zoom : {100, 95, 86, 85}) {
        viewer.Zoom(zoom);
        EXPECT_EQ(viewer.zoomLevel(), zoom);
        // The paper is 210 mm wide: at 96 dpi that is about 794 pixels at 100 percent and 675 at
        // 85. One pixel is allowed for rounding.
        EXPECT_NEAR(viewer.view().pageImage().width(), 210 / 25.4 * dpi * zoom / 100, 1) << zoom;
    }
    // The viewer follows the window's inside.
    window->Move(0, 0, 9000, 6000);
    EXPECT_EQ(forms::qtWidget(viewer)->width() * 15, window->ScaleWidth());
    EXPECT_EQ(forms::qtWidget(viewer)->height() * 15, window->ScaleHeight());
}

TEST_F(Viewer, MovesBetweenPages)
{
    ReportViewer& viewer = window->CRViewer1;
    viewer.ViewReport();
    const QImage first = viewer.view().pageImage();
    auto* next = forms::qtWidget(viewer)->findChild<QToolButton*>(QStringLiteral("nextPage"));
    ASSERT_NE(next, nullptr);
    QTest::mouseClick(next, Qt::LeftButton);
    EXPECT_EQ(viewer.CurrentPageNumber(), 2);
    EXPECT_NE(viewer.view().pageImage(), first);
    // Nothing here waits for the layout, so the jump itself has to lay out the remaining pages
    // before it can know which is last.
    viewer.ShowLastPage();
    EXPECT_EQ(viewer.CurrentPageNumber(), 20);
    EXPECT_TRUE(viewer.allPagesLaidOut());
    viewer.ShowPreviousPage();
    EXPECT_EQ(viewer.CurrentPageNumber(), 19);
    viewer.ShowNthPage(5);
    EXPECT_EQ(viewer.CurrentPageNumber(), 5);
    // A number past the end stops at the last page: 99 becomes 20.
    viewer.ShowNthPage(99);
    EXPECT_EQ(viewer.CurrentPageNumber(), 20);
    viewer.ShowFirstPage();
    EXPECT_EQ(viewer.CurrentPageNumber(), 1);
    // Coming back must give the same pixels, not just the same page number.
    EXPECT_EQ(viewer.view().pageImage(), first);
}

// A window releases its report at unload while the viewer may still be
// laying pages out: the viewer lets the report go instead of using it.
TEST_F(Viewer, LetsGoOfAReportItsWindowReleased)
{
    ReportViewer& viewer = window->CRViewer1;
    viewer.ViewReport();
    ASSERT_FALSE(viewer.allPagesLaidOut());
    report.reset();
    // Gives layout work still queued for the destroyed report its chance to run; it must find the
    // report gone.
    for (int i = 0; i < 20; ++i)
        QApplication::processEvents();
    EXPECT_EQ(viewer.ReportSource(), nullptr);
    viewer.ShowNextPage();
    viewer.ShowLastPage();
    viewer.PrintReport();
    EXPECT_EQ(viewer.pagesLaidOut(), 0);
}

TEST_F(Viewer, PrintsThroughThePrintDialogAndSavesAsPdf)
{
    // One script serves both print calls, its answers used in order: the first accepts, the second
    // cancels.
    ReportViewer& viewer = window->CRViewer1;
    viewer.ViewReport();
    QTemporaryDir dir;
    const QString printed = dir.filePath(QStringLiteral("printed.pdf"));

    ScriptedPrintDialog printDialog;
    printDialog
        .answer([&](QPrinter& p) {
            // The dialog offers the report's paper.
            EXPECT_EQ(p.pageLayout().pageSize().id(), QPageSize::A4);
            p.setOutputFormat(QPrinter::PdfFormat);
            // Printing to a PDF lets the pages be counted afterwards.
            p.setOutputFileName(printed);
            p.setPrintRange(QPrinter::PageRange);
            // Both ends are included, so pages 2 and 3 make the two counted below.
            p.setFromTo(2, 3);
            return true;
        })
        .answer([&](QPrinter& p) {
            // Names a file even though it cancels, so that a print started in spite of the cancel
            // would leave a trace.
            p.setOutputFileName(dir.filePath(QStringLiteral("cancelled.pdf")));
            return false;
        });
    viewer.PrintReport();
    EXPECT_EQ(pdfPages(printed), 2);
    viewer.PrintReport();
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("cancelled.pdf"))));
    EXPECT_EQ(printDialog.shown(), 2);

    // A window that answers the print button itself keeps the dialog away.
    bool asked = false;
    viewer.PrintButtonClicked = [&](bool& useDefault) {
        asked = true;
        // Passed by reference: clearing it tells the viewer to skip its own dialog, and the count
        // of dialogs shown stays at 2.
        useDefault = false;
    };
    viewer.PrintReport();
    EXPECT_TRUE(asked);
    EXPECT_EQ(printDialog.shown(), 2);

    forms::ScriptedDialogs dialogs;
    const QString saved = dir.filePath(QStringLiteral("saved.pdf"));
    dialogs.file(saved).cancelFile();
    viewer.ExportReport();
    EXPECT_EQ(pdfPages(saved), 20);
    // Removed so that the file can only be there again if the cancelled export wrote it.
    QFile::remove(saved);
    viewer.ExportReport();
    EXPECT_FALSE(QFile::exists(saved));
    EXPECT_EQ(dialogs.pending(), 0);
}

}  // namespace

TEST_F(Viewer, AFailingPrintButtonIsReportedAndThePagesStillMove)
{
    std::vector<QString> reported;
    forms::setErrorSink(
        [&](const QString& where, const vb::Error& e) { reported.push_back(where + ": " + e.description()); });
    ReportViewer& viewer = window->CRViewer1;
    viewer.ViewReport();
    viewer.PrintButtonClicked = [](bool&) { vb::Raise(vb::ErrNo::PermissionDenied); };
    QWidget* view = forms::qtWidget(viewer);
    // Clicks the real button rather than calling PrintReport, so the error takes the path a user's
    // click would: to the sink, not out of click().
    EXPECT_NO_THROW(view->findChild<QToolButton*>(QStringLiteral("print"))->click());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], QStringLiteral("ReportView[print]: Permission denied"));

    view->findChild<QToolButton*>(QStringLiteral("nextPage"))->click();
    EXPECT_EQ(viewer.CurrentPageNumber(), 2);
    EXPECT_EQ(reported.size(), 1u);
    // The sink refers to the local vector, so it must not outlive this test.
    forms::setErrorSink({});
}
