/*
 * Checks two ways a report meets the world around it: the paper size it passes to a printer, and
 * text it takes from a window's control.
 */
#include "platform/forms/Form.h"
#include "platform/forms/TextBox.h"
#include "platform/os/PaperSize.h"
#include "platform/reports/Report.h"
#include "platform/reportview/ReportPrinting.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <gtest/gtest.h>

// A report printed and fed from a window's controls.
using namespace reports;

TEST(ReportPrinting, ThePrinterKeepsItsOwnPaperAndAFixedCodeSetsIt)
{
    auto report = Report::open(QStringLiteral(":/layouts/held.rpt"));
    report->setPaperSize(os::PaperCode::User);
    EXPECT_TRUE(report->pageSetup().printersPaper());

    // The printer keeps its own paper; a fixed code sets it.
    QPrinter printer(QPrinter::HighResolution);
    // PDF output needs no real printer, and the odd 241 by 279 mm size can't be mistaken for a
    // standard paper set by the report.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QSizeF(241, 279), QPageSize::Millimeter));
    configurePrinter(*report, printer);
    EXPECT_NEAR(printer.pageLayout().fullRect(QPageLayout::Millimeter).width(), 241, 0.5);
    // The new code reaches the printer only through the second configurePrinter call; A5 is 148 mm
    // wide, so the width must drop from 241.
    report->setPaperSize(os::PaperCode::A5);
    EXPECT_FALSE(report->pageSetup().printersPaper());
    configurePrinter(*report, printer);
    EXPECT_NEAR(printer.pageLayout().fullRect(QPageLayout::Millimeter).width(), 148, 0.5);
}

TEST(ReportPrinting, AWindowsTextBoxFeedsATextObject)
{
    auto report = Report::open(QStringLiteral(":/layouts/held.rpt"));
    forms::Form window(QStringLiteral("frmTest"));
    forms::TextBox box(window, QStringLiteral("txtName"));
    box.setText(QStringLiteral("จากกล่องข้อความ"));
    // Takes the text box itself, not a string; the text must be set before this call for the check
    // to find it.
    report->SetText(QStringLiteral("txtTitle"), box);
    EXPECT_EQ(report->text(QStringLiteral("txtTitle")), QStringLiteral("จากกล่องข้อความ"));
}
