#include "platform/reports/TextMetrics.h"

#include "platform/os/MeasureDevice.h"
#include "platform/reports/ReportFonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <QTextOption>

namespace reports {

namespace {

constexpr double kMmPerDot = os::MeasureDevice::millimetresPerDot;

// The metrics of the fonts measured lately. Each one holds its font's
// engines for the measuring device alive, and Qt keeps the engines of all
// fonts within one budget: with every font of every report ever printed
// held here, the budget is spent on them, and the engines a page is drawn
// with are thrown out and loaded again for each page. So the store keeps
// the fonts of a report or two and starts afresh beyond that.
QHash<FontSetting, QFontMetricsF>& heldMetrics()
{
    static QHash<FontSetting, QFontMetricsF> cache;
    return cache;
}

const QFontMetricsF& metrics(const FontSetting& font)
{
    QHash<FontSetting, QFontMetricsF>& cache = heldMetrics();
    auto it = cache.find(font);
    if (it == cache.end()) {
        if (cache.size() >= TextMetrics::MaxFontsHeld)
            cache.clear();
        it = cache.insert(font, QFontMetricsF(ReportFonts::font(font), os::MeasureDevice::device()));
    }
    return *it;
}

// A measure depends only on the font, the text and the width it is
// wrapped at, and a report measures the same texts again and again: a
// row's text when its section's height is found and again when the row is
// laid out, and the texts every page repeats. Each measure is kept; a
// store that grows past its bound starts afresh.
template <typename Key>
class Measures {
public:
    template <typename Measure>
    double get(const Key& key, Measure measure)
    {
        if (auto it = m_values.constFind(key); it != m_values.constEnd())
            return *it;
        if (m_values.size() >= kBound)
            m_values.clear();
        return *m_values.insert(key, measure());
    }

private:
    static constexpr qsizetype kBound = 8192;
    QHash<Key, double> m_values;
};

// A font's widest character: kept per font, as each formatting of a report
// asks it again for every text object, and asking the font costs a font
// engine look-up once Qt has let that engine go.
struct FontKey {
    FontSetting font;
    bool operator==(const FontKey&) const = default;
};

size_t qHash(const FontKey& key, size_t seed = 0)
{
    return qHash(key.font, seed);
}

struct TextKey {
    FontSetting font;
    QString text;
    bool operator==(const TextKey&) const = default;
};

size_t qHash(const TextKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.text);
}

struct WrappedKey {
    FontSetting font;
    double width = 0;
    QString text;
    bool operator==(const WrappedKey&) const = default;
};

size_t qHash(const WrappedKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.font, key.width, key.text);
}

}  // namespace

double TextMetrics::width(const FontSetting& font, const QString& text)
{
    static Measures<TextKey> widths;
    return widths.get(TextKey{font, text}, [&] { return metrics(font).horizontalAdvance(text) * kMmPerDot; });
}

double TextMetrics::wrappedHeight(const FontSetting& font, double width, const QString& text)
{
    static Measures<WrappedKey> heights;
    return heights.get(WrappedKey{font, width, text}, [&] {
        const QRectF r = metrics(font).boundingRect(QRectF(0, 0, width / kMmPerDot, 1e9), Qt::TextWordWrap, text);
        return r.height() * kMmPerDot;
    });
}

QStringList TextMetrics::lines(const FontSetting& font, double width, const QString& text, double firstWidth)
{
    QString laid = text;
    laid.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laid, ReportFonts::font(font), os::MeasureDevice::device());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    QStringList out;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth((out.isEmpty() && firstWidth >= 0 ? firstWidth : width) / kMmPerDot);
        out << laid.mid(line.textStart(), line.textLength()).replace(QChar::LineSeparator, QLatin1Char(' '));
    }
    layout.endLayout();
    return out;
}

int TextMetrics::fontsHeld()
{
    return int(heldMetrics().size());
}

double TextMetrics::maxCharWidth(const FontSetting& font)
{
    static Measures<FontKey> widest;
    return widest.get(FontKey{font}, [&] { return metrics(font).maxWidth() * kMmPerDot; });
}

double TextMetrics::lineHeight(const FontSetting& font)
{
    return metrics(font).height() * kMmPerDot;
}

}  // namespace reports
