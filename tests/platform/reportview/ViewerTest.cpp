#include "platform/forms/EntryGuard.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/os/WriteFailure.h"
#include "platform/reports/LayoutParser.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"
#include "platform/reportview/ReportView.h"
#include "platform/reportview/ReportViewer.h"
#include "platform/reportview/ScriptedPrintDialog.h"
#include "platform/vb/Error.h"
#include "platform/vb/Runtime.h"

#include "FullDisk.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <sys/stat.h>

using namespace reports;

namespace {

// A print window as the windows build it: the viewer fills its inside.
class frmPrintTest : public forms::Form {
public:
    frmPrintTest() : Form(QStringLiteral("frmPrintTest"))
    {
        Move(0, 0, 11595, 7080);
        Resize = [this] { CRViewer1.Move(0, 0, ScaleWidth(), ScaleHeight()); };
    }
    ReportViewer CRViewer1{*this, QStringLiteral("CRViewer1")};
};

struct Viewer : ::testing::Test {
    void SetUp() override
    {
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
    void TearDown() override { forms::FormRegistry::instance().clear(); }

    void waitForAllPages()
    {
        QElapsedTimer clock;
        clock.start();
        while (!window->CRViewer1.allPagesLaidOut() && clock.elapsed() < 10000)
            QApplication::processEvents();
    }

    static int pdfPages(const QString& path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return -1;
        static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
        return int(QString::fromLatin1(f.readAll()).count(page));
    }

    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QByteArray bytesOf(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
    }

    std::unique_ptr<Report> report;
    frmPrintTest* window = nullptr;
};

TEST_F(Viewer, ShowsTheFirstPageWithTheHourglassBeforeTheRestAreLaidOut)
{
    QList<int> pointerWhileFormatting;
    report->setFormatHook(QStringLiteral("Section6"), [&](Report&) { pointerWhileFormatting << vb::MousePointer(); });
    ReportViewer& viewer = window->CRViewer1;
    viewer.ViewReport();
    EXPECT_EQ(viewer.CurrentPageNumber(), 1);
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
        EXPECT_NEAR(viewer.view().pageImage().width(), 210 / 25.4 * dpi * zoom / 100, 1) << zoom;
    }
    // The viewer follows the window's inside.
    window->Move(0, 0, 9000, 6000);
    EXPECT_EQ(forms::qtWidget(viewer)->width() * 15, window->ScaleWidth());
    EXPECT_EQ(forms::qtWidget(viewer)->height() * 15, window->ScaleHeight());
}

// A value cut at its box is never silent: the line under the page names
// the values cut and their pages, as the pages are laid out. The field has
// no caption: each is named by its value, a long one shortened, never by
// the field's name.
TEST_F(Viewer, TheLineUnderThePageNamesTheValuesCutByPage)
{
    ReportViewer& viewer = window->CRViewer1;
    viewer.ViewReport();
    waitForAllPages();
    EXPECT_TRUE(viewer.view().cutLine().isEmpty()) << qPrintable(viewer.view().cutLine());
    auto* line = forms::qtWidget(viewer)->findChild<QLabel*>(QStringLiteral("cuts"));
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->isVisible());

    // Rows 12 and 18: pages 3 and 4 of five rows each.
    auto data = std::make_shared<MemoryData>(QStringList{QStringLiteral("Name")});
    for (int i = 1; i <= 20; ++i) {
        if (i == 12)
            data->addRow({QStringLiteral("ห้างหุ้นส่วนจำกัด ").repeated(12)});
        else if (i == 18)
            data->addRow({QStringLiteral("บริษัท ศรีสยามการค้า จำกัด ").repeated(8)});
        else
            data->addRow({QStringLiteral("แถวที่ %1").arg(i)});
    }
    report->SetDataSource(data);
    viewer.ViewReport();
    waitForAllPages();
    EXPECT_EQ(viewer.view().cutLine(),
              QStringLiteral("ข้อความที่ยาวเกินช่องถูกตัด: "
                             "หน้า 3: «ห้างหุ้นส่วนจำกัด ห้างหุ้นส่วนจำกัด ห้างหุ้นส่วนจำกัด ห้างหุ้…»; "
                             "หน้า 4: «บริษัท ศรีสยามการค้า จำกัด บริษัท ศรีสยามการค้า จำกั…»"));
    EXPECT_TRUE(line->isVisible());
    EXPECT_LE(line->height(), 2 * line->fontMetrics().height()) << "one line";
    EXPECT_EQ(report->cuts().size(), 2u);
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
    viewer.ShowLastPage();
    EXPECT_EQ(viewer.CurrentPageNumber(), 20);
    EXPECT_TRUE(viewer.allPagesLaidOut());
    viewer.ShowPreviousPage();
    EXPECT_EQ(viewer.CurrentPageNumber(), 19);
    viewer.ShowNthPage(5);
    EXPECT_EQ(viewer.CurrentPageNumber(), 5);
    viewer.ShowNthPage(99);
    EXPECT_EQ(viewer.CurrentPageNumber(), 20);
    viewer.ShowFirstPage();
    EXPECT_EQ(viewer.CurrentPageNumber(), 1);
    EXPECT_EQ(viewer.view().pageImage(), first);
}

// The page as a new image of the same size takes it: the oracle for a page
// drawn into memory a page shown before had.
QImage drawnAfresh(Report& report, int index, const QImage& like)
{
    QImage image(like.size(), QImage::Format_RGB32);
    image.setDotsPerMeterX(like.dotsPerMeterX());
    image.setDotsPerMeterY(like.dotsPerMeterY());
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        report.renderPage(painter, index);
    }
    return image;
}

QImage paperShown(const ReportViewer& viewer)
{
    auto* scroll = forms::qtWidget(viewer)->findChild<QScrollArea*>();
    auto* paper = scroll ? qobject_cast<QLabel*>(scroll->widget()) : nullptr;
    return paper ? paper->pixmap().toImage() : QImage();
}

// A viewer draws a page into the memory of the one it showed before, and a
// new viewer into that of a viewer gone: each page is whole and as a new
// image shows it, the paper shows it, and a copy of an earlier page that
// the window's code kept keeps its own pixels.
TEST_F(Viewer, APageDrawnIntoAnEarlierPagesMemoryIsWholeAndLeavesKeptCopiesAlone)
{
    ReportViewer& viewer = window->CRViewer1;
    viewer.ViewReport();
    const QImage kept = viewer.view().pageImage();
    const QImage keptPixels = kept.copy();
    viewer.ShowNextPage();  // the first page's memory is held: a new image
    viewer.ShowNextPage();  // drawn into the second page's memory
    viewer.ShowNthPage(1);
    EXPECT_EQ(kept, keptPixels);
    EXPECT_EQ(viewer.view().pageImage(), keptPixels);

    struct Step {
        const char* what;
        std::function<void()> act;
        int page;  // from 1
    };
    const std::vector<Step> steps = {
        {"the next page", [&] { viewer.ShowNextPage(); }, 2},
        {"the last page, laid out on the way", [&] { viewer.ShowLastPage(); }, 20},
        {"a smaller zoom", [&] { viewer.Zoom(50); }, 20},
        {"the first page at that zoom", [&] { viewer.ShowFirstPage(); }, 1},
        {"the zoom back", [&] { viewer.Zoom(100); }, 1},
        {"the report let go and shown again",
         [&] {
             viewer.setReportSource(nullptr);
             EXPECT_TRUE(viewer.view().pageImage().isNull());
             EXPECT_TRUE(paperShown(viewer).isNull());
             viewer.setReportSource(report.get());
             viewer.ShowLastPage();  // not shown yet: nothing to move from
             EXPECT_TRUE(viewer.view().pageImage().isNull());
             viewer.ViewReport();
         },
         1},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        ASSERT_EQ(viewer.CurrentPageNumber(), step.page);
        const QImage shown = viewer.view().pageImage();
        EXPECT_EQ(shown, drawnAfresh(*report, step.page - 1, shown));
        EXPECT_EQ(paperShown(viewer), shown);
    }
    EXPECT_EQ(kept, keptPixels);

    // Another print, of other data, in a window opened after this one closed.
    forms::FormRegistry::instance().clear();
    Report other(LayoutParser::parse(QStringLiteral(R"(layout 1
page A4
margins 10 10 10 10
section Details height=50
  field Name 0 0 100 8
)"),
                                     QStringLiteral("other.rpt")));
    auto data = std::make_shared<MemoryData>(QStringList{QStringLiteral("Name")});
    data->addRow({QStringLiteral("งานพิมพ์ที่สอง")});
    other.SetDataSource(data);
    auto& next = forms::FormRegistry::instance().newInstance<frmPrintTest>();
    next.Show();
    next.CRViewer1.setReportSource(&other);
    next.CRViewer1.ViewReport();
    const QImage shown = next.CRViewer1.view().pageImage();
    EXPECT_EQ(shown, drawnAfresh(other, 0, shown));
    EXPECT_EQ(paperShown(next.CRViewer1), shown);
    EXPECT_NE(shown, keptPixels);
    EXPECT_EQ(kept, keptPixels);
}

// A window releases its report at unload while the viewer may still be
// laying pages out: the viewer lets the report go instead of using it.
TEST_F(Viewer, LetsGoOfAReportItsWindowReleased)
{
    ReportViewer& viewer = window->CRViewer1;
    viewer.ViewReport();
    ASSERT_FALSE(viewer.allPagesLaidOut());
    report.reset();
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
            p.setOutputFileName(printed);
            p.setPrintRange(QPrinter::PageRange);
            p.setFromTo(2, 3);
            return true;
        })
        .answer([&](QPrinter& p) {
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
    EXPECT_NO_THROW(view->findChild<QToolButton*>(QStringLiteral("print"))->click());
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_EQ(reported[0], QStringLiteral("ReportView[print]: Permission denied"));

    view->findChild<QToolButton*>(QStringLiteral("nextPage"))->click();
    EXPECT_EQ(viewer.CurrentPageNumber(), 2);
    EXPECT_EQ(reported.size(), 1u);
    forms::setErrorSink({});
}

// The save dialog itself adds ".pdf" to a name typed without it, so the
// question whether to replace a file comes for the file that is written.
TEST_F(Viewer, TheSaveDialogAsksBeforeReplacingTheFileANameWithoutSuffixMeans)
{
    // The real dialog, as the user meets it: nothing scripted answers it.
    struct RealDialogs {
        RealDialogs() { forms::ScriptedDialogs::setUnscriptedHandler({}); }
        ~RealDialogs()
        {
            forms::ScriptedDialogs::setUnscriptedHandler(
                [](const QString& what) { ADD_FAILURE() << "unscripted " << qPrintable(what); });
        }
        RealDialogs(const RealDialogs&) = delete;
        RealDialogs& operator=(const RealDialogs&) = delete;
    } real;
    ReportViewer& viewer = window->CRViewer1;
    viewer.ViewReport();
    for (const QMessageBox::StandardButton answer : {QMessageBox::No, QMessageBox::Yes}) {
        SCOPED_TRACE(answer == QMessageBox::Yes ? "replace" : "keep");
        QTemporaryDir dir;
        const QString old = dir.filePath(QStringLiteral("old.pdf"));
        writeFile(old, "old");
        QStringList questions;
        bool typed = false;
        // Plays the user on whatever modal window is up.
        QTimer user;
        QObject::connect(&user, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                questions << box->text();
                box->button(answer)->click();
            } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
                if (!typed) {
                    typed = true;
                    files->setDirectory(dir.path());
                    auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                    ASSERT_NE(name, nullptr);
                    name->setText(QStringLiteral("old"));
                    // Queued: the question it may ask comes at a later tick.
                    QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
                } else {
                    files->reject();  // kept the file: the user gives up
                }
            }
        });
        user.start(20);
        viewer.ExportReport();
        user.stop();
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].contains(QStringLiteral("old.pdf"))) << qPrintable(questions[0]);
        if (answer == QMessageBox::Yes) {
            EXPECT_EQ(pdfPages(old), 20);
        } else {
            EXPECT_EQ(bytesOf(old), QByteArray("old"));
        }
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("old"))));
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("old.pdf.pdf"))));
    }
}

// An export that runs out of room says so and leaves the old file whole,
// with nothing of the new one beside it.
TEST_F(Viewer, AnExportOnAFullDiskKeepsTheOldFileAndSaysWhy)
{
    std::vector<vb::Error> reported;
    forms::setErrorSink([&](const QString&, const vb::Error& e) { reported.push_back(e); });
    ReportViewer& viewer = window->CRViewer1;
    viewer.ViewReport();
    waitForAllPages();
    QTemporaryDir dir;
    const QString old = dir.filePath(QStringLiteral("report.pdf"));
    forms::ScriptedDialogs dialogs;
    dialogs.file(old).file(old);
    viewer.ExportReport();
    ASSERT_EQ(pdfPages(old), 20);
    const QByteArray before = bytesOf(old);
    {
        testsupport::FullDisk full;
        forms::qtWidget(viewer)->findChild<QToolButton*>(QStringLiteral("export"))->click();
    }
    forms::setErrorSink({});
    // The error names the file and its reason, for the program's sink to
    // tell in Thai.
    ASSERT_EQ(reported.size(), 1u);
    const os::WriteFailure failure = os::WriteFailureOf(reported[0]);
    EXPECT_EQ(failure.reason, os::WriteFailureReason::DiskFull) << qPrintable(reported[0].description());
    EXPECT_EQ(failure.path, old);
    EXPECT_EQ(bytesOf(old), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("report.pdf")});
}

// A saved report may hold identity numbers: its owner's alone, and a name
// that is a symbolic link gets the file in place of the link.
TEST_F(Viewer, ASavedPdfIsItsOwnersAloneAndReplacesALinkNotWhatItPointsAt)
{
    QTemporaryDir dir;
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.txt"));
    writeFile(elsewhere, "not mine");
    const QString linked = dir.filePath(QStringLiteral("linked.pdf"));
    ASSERT_TRUE(QFile::link(elsewhere, linked));
    const QString fresh = dir.filePath(QStringLiteral("fresh.pdf"));
    const mode_t mask = ::umask(022);
    for (const QString& path : {fresh, linked}) {
        SCOPED_TRACE(path.toStdString());
        window->CRViewer1.exportToPdf(path);
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_EQ(pdfPages(path), 20);
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
    }
    ::umask(mask);
    EXPECT_EQ(bytesOf(elsewhere), QByteArray("not mine"));
}
