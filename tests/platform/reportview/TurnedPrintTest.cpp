/*
 * Checks that a report mixing portrait and landscape pages keeps each page's side, first in PDF
 * files and then in a viewer. The printed half reads the page boxes back from each file; the
 * screen half compares the width and height of the page image. Both use the same report, so it
 * must outlive the window that shows it.
 */
#include "TurnedReport.h"

#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/reports/Report.h"
#include "platform/reportview/ReportPrinting.h"
#include "platform/reportview/ReportView.h"
#include "platform/reportview/ReportViewer.h"

#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

// The cover portrait, the detail pages landscape: each page lies its own
// way on paper and on screen.
using namespace reports;
using namespace turnedreport;

TEST(Orientation, TurnedPagesKeepTheirSidesInPrintAndOnScreen)
{
    QTemporaryDir dir;
    auto report =
        orientedReportOf(kCoverAndPages.arg(QStringLiteral("portrait"), QString(), QStringLiteral("landscape")));
    // Two rows give three pages: the portrait cover, then one landscape page a row.
    report->SetDataSource(numberedRows(2));

    // Printed whole, then from the second page on: the first page printed
    // takes its own side too.
    const struct {
        const char* name;
        // Page numbers count from 1 with both ends included; a from of 0 means no range is set and
        // everything prints.
        int from, to;
        std::vector<bool> wideOnes;
    } prints[] = {
        {"all pages", 0, 0, {false, true, true}},
        {"pages 2 to 3", 2, 3, {true, true}},
        {"page 1 alone", 1, 1, {false}},
    };
    for (const auto& p : prints) {
        SCOPED_TRACE(p.name);
        // The from values 0, 2 and 1 differ, so each case writes its own file.
        const QString printed = dir.filePath(QStringLiteral("printed-%1.pdf").arg(p.from));
        // A new printer for each case, so that no page range carries over from the one before.
        QPrinter printer(QPrinter::HighResolution);
        configurePrinter(*report, printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        if (p.from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(p.from, p.to);
        }
        printReport(*report, printer);
        std::vector<bool> sides;
        for (const QSizeF& s : mediaBoxes(printed))
            sides.push_back(wide(s));
        // Compares the whole list, so a missing or extra page fails as well as a turned one.
        EXPECT_EQ(sides, p.wideOnes);
    }

    // The viewer shows each page as it lies.
    struct frmTurned : forms::Form {
        frmTurned() : Form(QStringLiteral("frmTurned")) { Move(0, 0, 11595, 7080); }
        ReportViewer CRViewer1{*this, QStringLiteral("CRViewer1")};
    };
    auto& window = forms::FormRegistry::instance().newInstance<frmTurned>();
    window.Show();
    window.CRViewer1.setReportSource(report.get());
    window.CRViewer1.ViewReport();
    window.CRViewer1.Zoom(100);
    const struct {
        int page;
        bool wide;
    } screens[] = {{1, false}, {2, true}, {3, true}, {1, false}};
    // Ends on page 1 again to check the turn back from landscape to portrait.
    for (const auto& s : screens) {
        SCOPED_TRACE(s.page);
        window.CRViewer1.ShowNthPage(s.page);
        const QImage image = window.CRViewer1.view().pageImage();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.width() > image.height(), s.wide);
    }
    // Closes the window while the report, a local of this test, is still alive.
    forms::FormRegistry::instance().clear();
}

