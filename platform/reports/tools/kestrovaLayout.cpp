// Renders a report layout to PDF with a file of rows, with texts set and
// objects shown or hidden, or with the object names in place of values; a
// millimetre grid and a blank form drawn under the pages help to measure the
// result against the paper form.
#include "platform/os/FontSubstitution.h"
#include "platform/reports/FormUnderlay.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/PdfFile.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>

#include <cstdio>
#include <optional>

namespace {

// Draws in the painter's dots, so each position is millimetres times `dots`: at 254 dpi that is 10
// dots a millimetre, and the line for 20 mm lies at 200. Lines fall at multiples of 5 mm, the tens
// stronger and numbered. The painter's state is saved and restored, so its pen and font come back
// unchanged.
void drawGrid(QPainter& painter, const QSizeF& pageMm)
{
    const double dots = painter.device()->logicalDpiX() / 25.4;
    painter.save();
    // One loop serves both directions, so it runs to the longer side and each line is checked
    // against its own. On a page of 210 x 297 mm, vertical lines stop at 210 while horizontal ones
    // go on to 295.
    for (int mm = 0; mm <= int(std::max(pageMm.width(), pageMm.height())); ++mm) {
        const bool ten = mm % 10 == 0;
        if (!ten && mm % 5 != 0)
            continue;
        painter.setPen(QPen(ten ? QColor(255, 0, 0, 110) : QColor(255, 0, 0, 45), 0.1 * dots));
        if (mm <= pageMm.width())
            painter.drawLine(QPointF(mm * dots, 0), QPointF(mm * dots, pageMm.height() * dots));
        if (mm <= pageMm.height())
            painter.drawLine(QPointF(0, mm * dots), QPointF(pageMm.width() * dots, mm * dots));
        // Zero gets no number. The top number stands right of its vertical line, the left one just
        // above its horizontal line.
        if (ten && mm > 0) {
            QFont f(QStringLiteral("DejaVu Sans"));
            f.setPointSizeF(5);
            painter.setFont(f);
            painter.drawText(QPointF(mm * dots + dots * 0.5, dots * 3), QString::number(mm));
            painter.drawText(QPointF(dots * 0.5, mm * dots - dots * 0.5), QString::number(mm));
        }
    }
    painter.restore();
}

// Returns 2 for wrong usage and 0 once the PDF is written. Failures raised as vb::Error pass
// through to main. Data, texts and visibility are set before the first page count or export, so
// the pages are made with them.
int run(const QCommandLineParser& args)
{
    if (args.positionalArguments().size() != 1 || !args.isSet(QStringLiteral("o"))) {
        std::fputs(qPrintable(args.helpText()), stderr);
        return 2;
    }
    auto report = reports::Report::open(args.positionalArguments().first());
    if (args.isSet(QStringLiteral("data")))
        report->SetDataSource(std::make_shared<reports::MemoryData>(
            reports::MemoryData::fromFile(args.value(QStringLiteral("data")))));
    for (const QString& pair : args.values(QStringLiteral("set"))) {
        const qsizetype eq = pair.indexOf(QLatin1Char('='));
        // Refuses a pair without "=" (-1) and one with an empty name (0). Only the first "="
        // splits: "Title=a=b" sets Title to "a=b", and "Title=" sets an empty text.
        if (eq <= 0)
            vb::Raise(5, QStringLiteral("--set takes Name=Text, not \"%1\"").arg(pair));
        report->SetText(pair.left(eq), pair.mid(eq + 1));
    }
    for (const QString& name : args.values(QStringLiteral("show")))
        report->setSuppress(name, false);
    // Applied after --show, so a name given to both ends up suppressed.
    for (const QString& name : args.values(QStringLiteral("hide")))
        report->setSuppress(name, true);
    report->setShowNames(args.isSet(QStringLiteral("names")));
    // A missing field is only warned about, and only when --data was given; the report is still
    // rendered.
    for (const QString& field : report->missingFields()) {
        if (args.isSet(QStringLiteral("data")))
            std::fprintf(stderr, "warning: the data has no field \"%s\"\n", qPrintable(field));
    }

    const QString out = args.value(QStringLiteral("o"));
    std::optional<reports::FormUnderlay> under;
    if (args.isSet(QStringLiteral("under"))) {
        // Stays true when --page is absent and page 1 is taken; otherwise toInt clears it for text
        // that is no number.
        bool ok = true;
        const int page = args.isSet(QStringLiteral("page"))
            ? args.value(QStringLiteral("page")).toInt(&ok) : 1;
        if (!ok)
            vb::Raise(5, QStringLiteral("--page takes a number, not \"%1\"").arg(args.value(QStringLiteral("page"))));
        under = reports::FormUnderlay::load(args.value(QStringLiteral("under")), page);
        // A form that does not record its resolution has no true size of its own, so it is scaled
        // to the width of the layout's page.
        if (!under->recordsResolution())
            under->setWidthMm(report->pageSetup().pageSize().width());
    } else if (args.isSet(QStringLiteral("page"))) {
        vb::Raise(5, QStringLiteral("--page chooses a page of --under"));
    }
    const bool grid = args.isSet(QStringLiteral("grid"));
    // Without a grid or a form the report exports itself; either of them needs a painter for each
    // page, which the other branch gets from writePdf.
    if (!grid && !under) {
        report->exportPdf(out);
    } else {
        const int pages = report->pageCount();
        // Page indexes count from 0 here; an index past the last page gets the report's general
        // page layout.
        reports::writePdf(
            out, [&](int page) { return page < pages ? report->pageLayout(page) : report->pageLayout(); },
            QString(), pages, [&](QPainter& painter, int page) {
                // The order makes the layers: form at the bottom, report over it, translucent grid
                // on top.
                if (under)
                    under->draw(painter);
                report->renderPage(painter, page);
                if (grid)
                    drawGrid(painter, report->pageSize(page));
            });
    }
    std::printf("%s: %d page(s)\n", qPrintable(out), report->pageCount());
    // Warnings and cuts go to stderr and leave the exit code at 0, so a script must read stderr to
    // notice them.
    for (const QString& warning : report->warnings())
        std::fprintf(stderr, "warning: %s\n", qPrintable(warning));
    // By the objects' names: the layout's writer looks for them.
    for (const auto& cut : report->cuts())
        std::fprintf(stderr, "cut on page %d: %s\n", cut.page, qPrintable(cut.objects().join(QStringLiteral(", "))));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setFont(os::FontSubstitution::defaultFont());
    // The warnings are printed once, after the page count.
    QLoggingCategory::setFilterRules(QStringLiteral("kestrova.reports.warning=false"));
    QCommandLineParser args;
    args.setApplicationDescription(QStringLiteral("Renders a report layout to PDF."));
    args.addHelpOption();
    args.addPositionalArgument(QStringLiteral("layout"), QStringLiteral("The layout file."));
    args.addOptions({
        {QStringLiteral("o"), QStringLiteral("The PDF file to write."), QStringLiteral("file")},
        {QStringLiteral("data"), QStringLiteral("Rows for the details: a text file whose first line names "
                                                "the fields, values separated by tabs or commas."),
         QStringLiteral("file")},
        {QStringLiteral("set"), QStringLiteral("Sets a text object (repeatable)."), QStringLiteral("Name=Text")},
        {QStringLiteral("show"), QStringLiteral("Shows a suppressed object (repeatable)."), QStringLiteral("Name")},
        {QStringLiteral("hide"), QStringLiteral("Suppresses an object (repeatable)."), QStringLiteral("Name")},
        {QStringLiteral("names"), QStringLiteral("Prints object names in place of values.")},
        {QStringLiteral("grid"), QStringLiteral("Draws a millimetre grid over each page.")},
        {QStringLiteral("under"), QStringLiteral("Draws a blank form (a PDF page, PNG or JPEG) under each "
                                                 "page at its true size."),
         QStringLiteral("file")},
        {QStringLiteral("page"), QStringLiteral("The page of the --under PDF (from 1)."), QStringLiteral("N")},
    });
    // Ends the program itself for --help or an unknown option, so run sees only options declared
    // above.
    args.process(QCoreApplication::arguments());
    try {
        // A vb::Error becomes one line on stderr and exit code 1, distinct from the 2 for wrong
        // usage.
        return run(args);
    } catch (const vb::Error& e) {
        std::fprintf(stderr, "kestrova-layout: %s\n", qPrintable(e.description()));
        return 1;
    }
}
