#include "platform/reports/TextMetrics.h"

#include "platform/reports/ReportFonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

namespace reports {

namespace {

constexpr double kDpi = 1200;
constexpr double kMmPerDot = 25.4 / kDpi;

const QPaintDevice* device()
{
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32);
        i.setDotsPerMeterX(qRound(kDpi / 0.0254));
        i.setDotsPerMeterY(qRound(kDpi / 0.0254));
        return i;
    }();
    return &image;
}

const QFontMetricsF& metrics(const FontSpec& font)
{
    static QHash<FontSpec, QFontMetricsF> cache;
    auto it = cache.find(font);
    if (it == cache.end())
        it = cache.insert(font, QFontMetricsF(ReportFonts::font(font), const_cast<QPaintDevice*>(device())));
    return *it;
}

}  // namespace

double TextMetrics::width(const FontSpec& font, const QString& text)
{
    return metrics(font).horizontalAdvance(text) * kMmPerDot;
}

double TextMetrics::wrappedHeight(const FontSpec& font, double width, const QString& text)
{
    const QRectF r = metrics(font).boundingRect(QRectF(0, 0, width / kMmPerDot, 1e9),
                                                Qt::TextWordWrap, text);
    return r.height() * kMmPerDot;
}

double TextMetrics::maxCharWidth(const FontSpec& font)
{
    return metrics(font).maxWidth() * kMmPerDot;
}

double TextMetrics::lineHeight(const FontSpec& font)
{
    return metrics(font).height() * kMmPerDot;
}

}  // namespace reports
