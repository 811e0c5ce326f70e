#pragma once

#include "platform/reports/Page.h"

class QPainter;

namespace reports {

// Draws a laid-out page with any painter (a PDF, a printer, a preview
// image). The paper's top-left corner is the painter's origin and a
// millimetre is as many device dots as the device's resolution makes it,
// so fonts in points and geometry in millimetres agree on every target.
class PageRenderer {
public:
    explicit PageRenderer(QPainter& painter);

    void render(const Page& page, int pageCount);

private:
    QPointF point(const QPointF& mm) const;
    QRectF rect(const QRectF& mm) const;
    void usePen(const Pen& pen);
    void drawText(const DrawItem& item, int pageCount);
    void drawTick(const DrawItem& item);
    void drawImage(const DrawItem& item);

    QPainter& m_painter;
    double m_dotsX;
    double m_dotsY;
    bool m_penSet = false;
    Pen m_pen;
    bool m_fontSet = false;
    FontSetting m_font;
};

}  // namespace reports
