#pragma once

// The report benchmarks' yardstick: a report's pages drawn by hand-written
// QPainter calls, the engine's own laid-out pages serving as the list of
// what to draw. Fonts and pens are set when they change, as a careful hand
// would.
#include "platform/reports/Page.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportFonts.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QSaveFile>
#include <QPdfWriter>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace bench {

// Every page of the report, laid out once.
inline std::vector<reports::Page> laidOutPages(reports::Report& report)
{
    std::vector<reports::Page> pages;
    for (int i = 0; i < report.pageCount(); ++i)
        pages.push_back(report.page(i));
    return pages;
}

// The same pages with their texts as printed: the page count filled in
// where a page shows it.
inline std::vector<reports::Page> printedPages(reports::Report& report)
{
    std::vector<reports::Page> pages = laidOutPages(report);
    const QString count = QString::number(pages.size());
    for (reports::Page& page : pages) {
        for (reports::DrawItem& item : page.items) {
            if (item.pageCount) {
                item.text.replace(QLatin1String("{pages}"), count);
                item.pageCount = false;
            }
        }
    }
    return pages;
}

class DirectPainter {
public:
    // How lines are drawn: with Qt's own dotted and dashed pens, or with the
    // pens the report engine prints (flat ends, its dot and dash lengths,
    // at least a device dot wide), so a page looks as printed.
    enum class Pens { Qt, AsPrinted };

    // `dots`: device dots to the millimetre.
    DirectPainter(QPainter& painter, double dots, Pens pens = Pens::Qt)
        : m_painter(painter), m_dots(dots), m_pens(pens)
    {
    }

    void draw(const reports::Page& page)
    {
        for (const reports::DrawItem& item : page.items) {
            if (item.kind == reports::DrawKind::Text) {
                if (!(item.font == m_font))
                    m_painter.setFont(reports::ReportFonts::font(m_font = item.font));
                usePen(QPen(item.color));
                if (item.rotation) {
                    // A turned text: drawn in its box turned back, the
                    // painter turned about the box's centre.
                    const QRectF r = at(item.rect);
                    m_painter.save();
                    m_painter.translate(r.center());
                    m_painter.rotate(item.rotation == 90 ? -90 : 90);
                    m_painter.drawText(QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width()), item.flags,
                                       item.text);
                    m_painter.restore();
                } else {
                    m_painter.drawText(at(item.rect), item.flags, item.text);
                }
            } else if (item.kind == reports::DrawKind::Line) {
                usePen(linePen(item.pen));
                m_painter.drawLine(item.line.p1() * m_dots, item.line.p2() * m_dots);
            } else if (item.kind == reports::DrawKind::Rect || item.kind == reports::DrawKind::Ellipse) {
                usePen(linePen(item.pen));
                if (item.fill.isValid())
                    m_painter.setBrush(item.fill);
                if (item.kind == reports::DrawKind::Ellipse)
                    m_painter.drawEllipse(at(item.rect));
                else if (item.radius > 0)
                    m_painter.drawRoundedRect(at(item.rect), item.radius * m_dots, item.radius * m_dots);
                else
                    m_painter.drawRect(at(item.rect));
                if (item.fill.isValid())
                    m_painter.setBrush(Qt::NoBrush);
            } else if (item.kind == reports::DrawKind::Tick) {
                // A check mark across its box.
                const QRectF r = at(item.rect);
                usePen(QPen(item.pen.color, std::min(r.width(), r.height()) * 0.12));
                const QPointF points[] = {{r.left() + r.width() * 0.15, r.top() + r.height() * 0.55},
                                          {r.left() + r.width() * 0.4, r.top() + r.height() * 0.82},
                                          {r.left() + r.width() * 0.88, r.top() + r.height() * 0.12}};
                m_painter.drawPolyline(points, 3);
            }
        }
    }

private:
    QRectF at(const QRectF& mm) const { return QRectF(mm.topLeft() * m_dots, mm.size() * m_dots); }
    QPen linePen(const reports::Pen& pen) const
    {
        if (m_pens == Pens::AsPrinted)
            return printedPen(pen);
        QPen p(pen.color, pen.width * m_dots);
        p.setStyle(pen.style == reports::LineStyle::Dot    ? Qt::DotLine
                   : pen.style == reports::LineStyle::Dash ? Qt::DashLine
                   : pen.style == reports::LineStyle::None ? Qt::NoPen
                                                           : Qt::SolidLine);
        return p;
    }
    QPen printedPen(const reports::Pen& pen) const
    {
        if (pen.style == reports::LineStyle::None)
            return QPen(Qt::NoPen);
        QPen p(pen.color, std::max(pen.width * m_dots, 1.0));
        p.setCapStyle(Qt::FlatCap);
        p.setJoinStyle(Qt::MiterJoin);
        if (pen.style == reports::LineStyle::Dot)
            p.setDashPattern({1, 3});
        else if (pen.style == reports::LineStyle::Dash)
            p.setDashPattern({6, 3});
        return p;
    }
    void usePen(const QPen& wanted)
    {
        if (wanted != m_pen)
            m_painter.setPen(m_pen = wanted);
    }

    QPainter& m_painter;
    double m_dots;
    Pens m_pens;
    reports::FontSetting m_font;
    QPen m_pen;
};

// The pages written to a PDF file at `path`.
inline void drawPdfDirectly(const QString& path, const QPageLayout& layout, const std::vector<reports::Page>& pages)
{
    QPdfWriter writer(path);
    writer.setPageLayout(layout);
    QPainter painter(&writer);
    DirectPainter direct(painter, writer.resolution() / 25.4);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0)
            writer.newPage();
        direct.draw(pages[p]);
    }
}

// A page shown as a print window shows it: drawn into an image of the
// paper at `dpi` dots to the inch, smoothed as on a screen, its lines as
// printed, and put in `label`. `image` is kept from page to page, so the
// memory of a page of the same size is drawn into again once the label
// has let go of it.
inline void drawPreviewDirectly(QLabel& label, QImage& image, const reports::Page& page, const QSizeF& mm,
                                double dpi)
{
    const QSize pixels(qRound(mm.width() / 25.4 * dpi), qRound(mm.height() / 25.4 * dpi));
    label.clear();
    if (image.size() != pixels)
        image = QImage(pixels, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                               | QPainter::SmoothPixmapTransform);
        DirectPainter(painter, dpi / 25.4, DirectPainter::Pens::AsPrinted).draw(page);
    }
    label.setPixmap(QPixmap::fromImage(image));
}

// The pages written to a PDF file at `path` as a saved document is: the
// whole file on the disk before it takes the name, so a failure leaves any
// earlier file of that name whole.
inline void savePdfDirectly(const QString& path, const QPageLayout& layout, const std::vector<reports::Page>& pages)
{
    QSaveFile file(path);
    file.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&file);
        writer.setPageLayout(layout);
        QPainter painter(&writer);
        DirectPainter direct(painter, writer.resolution() / 25.4, DirectPainter::Pens::AsPrinted);
        for (size_t p = 0; p < pages.size(); ++p) {
            if (p > 0)
                writer.newPage();
            direct.draw(pages[p]);
        }
    }
    file.commit();
}

// The measure of the yardstick: the report's pages (its data source set)
// laid out once, then drawn to a PDF by hand each round.
inline void measureDrawnDirectly(benchmark::State& state, reports::Report& report)
{
    const std::vector<reports::Page> laidOut = laidOutPages(report);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("direct.pdf"));
    for (auto _ : state)
        drawPdfDirectly(pdf, report.pageLayout(), laidOut);
    state.counters["pages"] = double(laidOut.size());
}

}  // namespace bench
