#include "platform/reportview/ReportPrinting.h"

#include "platform/reports/Report.h"
#include "platform/vb/Error.h"

#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace reports {

void configurePrinter(const Report& report, QPrinter& printer)
{
    const Layout& layout = report.layout();
    if (layout.page.printersPaper()) {
        // A custom continuous form: the printer keeps the paper it is set to.
        printer.setPageOrientation(layout.page.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
        printer.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    } else {
        printer.setPageLayout(report.pageLayout());
    }
    printer.setFullPage(true);
    printer.setDocName(layout.title.isEmpty() ? layout.source : layout.title);
}

void printReport(Report& report, QPrinter& printer)
{
    // The layout measures from the paper's corner.
    printer.setFullPage(true);
    const int count = report.pageCount();
    int first = 1;
    int last = count;
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        first = printer.fromPage();
        last = std::min(count, printer.toPage() > 0 ? printer.toPage() : count);
    }
    // A page that lies the other way from the layout's paper goes out on
    // the paper the printer is set to, turned.
    const QPageLayout chosen = printer.pageLayout();
    QPageLayout turned = chosen;
    turned.setOrientation(chosen.orientation() == QPageLayout::Landscape ? QPageLayout::Portrait
                                                                         : QPageLayout::Landscape);
    const bool landscapePaper = report.layout().page.landscape();
    auto turnTo = [&](int index) {
        const QPageLayout& wanted = report.page(index).landscape == landscapePaper ? chosen : turned;
        if (!(printer.pageLayout() == wanted))
            printer.setPageLayout(wanted);
    };
    if (first <= last)
        turnTo(first - 1);
    QPainter painter;
    if (!painter.begin(&printer))
        vb::Raise(482, QStringLiteral("The printer cannot print: %1").arg(printer.printerName()));
    for (int i = first; i <= last; ++i) {
        if (i > first) {
            turnTo(i - 1);
            printer.newPage();
        }
        report.renderPage(painter, i - 1);
    }
    painter.end();
}

}  // namespace reports
