#include "platform/reports/PageRenderer.h"

#include "platform/reports/ReportFonts.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace reports {

namespace {

QPen qtPen(const Pen& pen, double dots)
{
    if (pen.style == LineStyle::None)
        return QPen(Qt::NoPen);
    QPen p(pen.color, std::max(pen.width * dots, 1.0));
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    switch (pen.style) {
    case LineStyle::Dot:
        // Dots one pen width long, as the dotted writing lines of the forms.
        p.setDashPattern({1, 3});
        break;
    case LineStyle::Dash:
        p.setDashPattern({6, 3});
        break;
    default:
        break;
    }
    return p;
}

}  // namespace

PageRenderer::PageRenderer(QPainter& painter)
    : m_painter(painter),
      m_dotsX(painter.device()->logicalDpiX() / 25.4),
      m_dotsY(painter.device()->logicalDpiY() / 25.4)
{
}

QPointF PageRenderer::point(const QPointF& mm) const
{
    return QPointF(mm.x() * m_dotsX, mm.y() * m_dotsY);
}

QRectF PageRenderer::rect(const QRectF& mm) const
{
    return QRectF(point(mm.topLeft()), point(mm.bottomRight()));
}

void PageRenderer::usePen(const Pen& pen)
{
    if (m_penSet && pen == m_pen)
        return;
    m_painter.setPen(qtPen(pen, (m_dotsX + m_dotsY) / 2));
    m_pen = pen;
    m_penSet = true;
}

void PageRenderer::render(const Page& page, int pageCount)
{
    m_painter.save();
    m_painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                             | QPainter::SmoothPixmapTransform);
    m_painter.setBrush(Qt::NoBrush);
    m_penSet = m_fontSet = false;
    for (const DrawItem& item : page.items) {
        switch (item.kind) {
        case DrawKind::Text:
            drawText(item, pageCount);
            break;
        case DrawKind::Line:
            usePen(item.pen);
            m_painter.drawLine(point(item.line.p1()), point(item.line.p2()));
            break;
        case DrawKind::Rect:
        case DrawKind::Ellipse: {
            if (item.fill.isValid())
                m_painter.setBrush(item.fill);
            usePen(item.pen);
            const QRectF r = rect(item.rect);
            if (item.kind == DrawKind::Ellipse)
                m_painter.drawEllipse(r);
            else if (item.radius > 0)
                m_painter.drawRoundedRect(r, item.radius * m_dotsX, item.radius * m_dotsY);
            else
                m_painter.drawRect(r);
            if (item.fill.isValid())
                m_painter.setBrush(Qt::NoBrush);
            break;
        }
        case DrawKind::Image:
            drawImage(item);
            break;
        case DrawKind::Tick:
            drawTick(item);
            break;
        }
    }
    m_painter.restore();
}

void PageRenderer::drawText(const DrawItem& item, int pageCount)
{
    if (!m_fontSet || !(item.font == m_font)) {
        m_painter.setFont(ReportFonts::font(item.font));
        m_font = item.font;
        m_fontSet = true;
    }
    Pen textPen;
    textPen.color = item.color;
    usePen(textPen);
    QString text = item.text;
    if (item.pageCount)
        text.replace(QLatin1String("{pages}"), QString::number(pageCount));
    if (item.group >= 0)
        text.replace(QLatin1String("{grouppages}"), QString::number(item.groupPage));
    const QRectF r = rect(item.rect);
    // The painter never clips a text to its box: a box lower than its line
    // keeps the marks above and below the line whole. A text cut at its box
    // (see SectionFormatter) is cut at the box's sides only, and reaches a
    // line's height above and below it.
    const int flags = item.flags | Qt::TextDontClip;
    const bool condensed = item.stretch > 0 && item.stretch < 1;
    if (!item.rotation && !item.clip && !condensed) {
        m_painter.drawText(r, flags, text);
        return;
    }
    // Only a cut text needs the line's height, and measuring it costs a
    // font engine look-up: it is measured for those alone.
    const double reach = item.clip ? QFontMetricsF(m_painter.font(), m_painter.device()).height() : 0;
    m_painter.save();
    QRectF box = r;
    if (item.rotation) {
        // Laid out in the box turned back, then turned with the painter.
        m_painter.translate(r.center());
        m_painter.rotate(item.rotation == 90 ? -90 : 90);
        box = QRectF(-r.height() / 2, -r.width() / 2, r.height(), r.width());
    }
    if (item.clip)
        m_painter.setClipRect(box.adjusted(0, -reach, 0, reach));
    if (condensed) {
        // Condensed across, its height kept: laid out in a box as much
        // wider as the text is narrower, then drawn narrower with the
        // painter, so a PDF keeps it as text.
        m_painter.translate(box.left(), 0);
        m_painter.scale(item.stretch, 1);
        box = QRectF(0, box.top(), box.width() / item.stretch, box.height());
    }
    m_painter.drawText(box, flags, text);
    m_painter.restore();
    m_penSet = m_fontSet = false;
}

void PageRenderer::drawTick(const DrawItem& item)
{
    const QRectF r = rect(item.rect);
    const double w = r.width();
    const double h = r.height();
    if (item.mark == TickMark::Fill) {
        m_painter.fillRect(r.adjusted(w * 0.2, h * 0.2, -w * 0.2, -h * 0.2), item.pen.color);
        return;
    }
    QPen pen(item.pen.color, std::max(std::min(w, h) * 0.12, item.pen.width * m_dotsX));
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    m_painter.setPen(pen);
    m_penSet = false;
    if (item.mark == TickMark::Cross) {
        m_painter.drawLine(r.topLeft() + QPointF(w * 0.2, h * 0.2), r.bottomRight() - QPointF(w * 0.2, h * 0.2));
        m_painter.drawLine(r.topRight() + QPointF(-w * 0.2, h * 0.2), r.bottomLeft() + QPointF(w * 0.2, -h * 0.2));
        return;
    }
    QPainterPath check;
    check.moveTo(r.left() + w * 0.15, r.top() + h * 0.55);
    check.lineTo(r.left() + w * 0.4, r.top() + h * 0.82);
    check.lineTo(r.left() + w * 0.88, r.top() + h * 0.12);
    m_painter.drawPath(check);
}

void PageRenderer::drawImage(const DrawItem& item)
{
    QRectF target = rect(item.rect);
    const QImage& image = *item.image;
    if (item.keepAspect && image.width() > 0 && image.height() > 0) {
        const QSizeF fitted = QSizeF(image.size()).scaled(target.size(), Qt::KeepAspectRatio);
        target = QRectF(target.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
    }
    m_painter.drawImage(target, image);
}

}  // namespace reports
