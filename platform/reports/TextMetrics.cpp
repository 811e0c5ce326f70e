#include "platform/reports/TextMetrics.h"

#include "platform/printer/MeasureDevice.h"
#include "platform/reports/ReportFonts.h"

#include <QFontMetricsF>
#include <QHash>

namespace reports {

namespace {

constexpr double kMmPerDot = printer::MeasureDevice::millimetresPerDot;

const QFontMetricsF& metrics(const FontSetting& font)
{
    static QHash<FontSetting, QFontMetricsF> cache;
    auto it = cache.find(font);
    if (it == cache.end())
        it = cache.insert(font, QFontMetricsF(ReportFonts::font(font), printer::MeasureDevice::device()));
    return *it;
}

}  // namespace

double TextMetrics::width(const FontSetting& font, const QString& text)
{
    return metrics(font).horizontalAdvance(text) * kMmPerDot;
}

double TextMetrics::wrappedHeight(const FontSetting& font, double width, const QString& text)
{
    const QRectF r = metrics(font).boundingRect(QRectF(0, 0, width / kMmPerDot, 1e9),
                                                Qt::TextWordWrap, text);
    return r.height() * kMmPerDot;
}

double TextMetrics::maxCharWidth(const FontSetting& font)
{
    return metrics(font).maxWidth() * kMmPerDot;
}

double TextMetrics::lineHeight(const FontSetting& font)
{
    return metrics(font).height() * kMmPerDot;
}

}  // namespace reports
