/*
 * Draws pages through a QPainter on a QPdfWriter that writes into a memory buffer, then hands the
 * finished bytes to os::WriteFileAtomically. The overload taking one layout wraps it in a function
 * and calls the other, which does the work.
 */
#include "platform/reports/PdfFile.h"

#include "platform/os/App.h"
#include "platform/os/Files.h"
#include "platform/os/WriteFailure.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace reports {

void writePdf(const QString& path, const QPageLayout& layout, const QString& title, int pages,
              const std::function<void(QPainter& painter, int page)>& paintPage)
{
    writePdf(path, [&layout](int) { return layout; }, title, pages, paintPage);
}

void writePdf(const QString& path, const std::function<QPageLayout(int page)>& layoutOf, const QString& title,
              int pages, const std::function<void(QPainter& painter, int page)>& paintPage)
{
    // The document is made in memory and goes to the disk in one piece.
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        // The painter is declared after its writer so it is destroyed first, and the block ends
        // both before the buffer's bytes are taken.
        QPdfWriter writer(&document);
        writer.setPageLayout(layoutOf(0));
        writer.setTitle(title);
        writer.setCreator(os::App::Title());
        QPainter painter;
        if (!painter.begin(&writer))
            os::RaiseWriteFailure(os::WriteFailureReason::Other, path, QStringLiteral("no PDF painter"));
        for (int i = 0; i < std::max(pages, 1); ++i) {
            if (i > 0) {
                // Taken by the page that newPage() begins.
                writer.setPageLayout(layoutOf(i));
                writer.newPage();
            }
            if (i < pages)
                paintPage(painter, i);
        }
        // Ended by hand because the painter's destructor would end it without a result to check.
        if (!painter.end())
            os::RaiseWriteFailure(os::WriteFailureReason::Other, path, QStringLiteral("the PDF could not be finished"));
    }
    os::WriteFileAtomically(path, document.data());
}

}  // namespace reports
