#include "platform/reports/TextMetrics.h"

#include "platform/printer/MeasureDevice.h"
#include "platform/reports/ReportFonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <QTextOption>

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

QStringList TextMetrics::lines(const FontSetting& font, double width, const QString& text)
{
    QString laid = text;
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, ReportFonts::font(font), printer::MeasureDevice::device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList out;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width / kMmPerDot);
        out << laid.mid(line.textStart(), line.textLength()).replace(QChar::LineSeparator, QLatin1Char(' '));
    }
    layout.endLayout();
    return out;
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
