#include "platform/reports/TextFit.h"

#include "platform/reports/TextMetrics.h"

#include <QStringList>

#include <algorithm>

namespace reports {

namespace {

// A text wider or taller than its box by less than a pen's line loses
// nothing one can see.
constexpr double kTolerance = 0.05;
// Each try on lines is this much smaller than the one before.
constexpr double kStep = 0.96;

FontSetting sized(const FontSetting& font, double size)
{
    FontSetting f = font;
    f.size = size;
    return f;
}

QString joined(const QStringList& lines)
{
    QStringList shown;
    for (const QString& line : lines)
        shown << line.trimmed();
    return shown.join(QLatin1Char('\n'));
}

double heightOf(const FontSetting& font, const QStringList& lines)
{
    return TextMetrics::wrappedHeight(font, 1e6, joined(lines));
}

// The first lines that fit `height`, the rest of the text carried on the last.
QStringList keepLines(const FontSetting& font, const QStringList& lines, double height)
{
    qsizetype kept = 1;
    while (kept < lines.size() && heightOf(font, lines.mid(0, kept + 1)) <= height + kTolerance)
        ++kept;
    QStringList out = lines.mid(0, kept);
    out.last() = lines.mid(kept - 1).join(QString());
    return out;
}

}  // namespace

double sizeForWidth(const FontSetting& font, const QString& text, double width)
{
    const double full = TextMetrics::width(font, text);
    FontSetting f = sized(font, font.size * width / full);
    // Measured at a fixed resolution, so a last step down stays inside.
    while (f.size > 1 && TextMetrics::width(f, text) > width)
        f.size *= 0.98;
    return f.size;
}

FittedText fitText(const FontSetting& font, const QString& text, const QSizeF& box, bool wrap,
                   std::optional<double> floor, std::optional<double> smallestSize)
{
    FittedText fit{text, font.size};
    const double width = TextMetrics::width(font, text);
    if (!wrap && width <= box.width() + kTolerance)
        return fit;
    // A box holds one line at least, however low it is: marks above and
    // below the line print whole beyond it.
    if (wrap && ((width <= box.width() + kTolerance && !text.contains(QLatin1Char('\n')))
                 || TextMetrics::wrappedHeight(font, box.width(), text) <= box.height() + kTolerance))
        return fit;

    // A text set smaller than the smallest size keeps its own size.
    const double smallest = std::max(font.size * std::clamp(floor.value_or(1.0), 0.1, 1.0),
                                     std::min(font.size, smallestSize.value_or(0)));
    if (!wrap && floor) {
        const double size = sizeForWidth(font, text, box.width());
        if (size >= smallest) {
            fit.size = size;
            return fit;
        }
        if (TextMetrics::width(sized(font, smallest), text) <= box.width() + kTolerance) {
            fit.size = smallest;
            return fit;
        }
    }
    // On lines: a wrapped text, or any text of a layout that names a floor.
    const bool onLines = wrap || floor;
    if (onLines) {
        for (double size = font.size;; size = std::max(smallest, size * kStep)) {
            const FontSetting f = sized(font, size);
            const QStringList lines = TextMetrics::lines(f, box.width(), text);
            if (lines.size() == 1 || heightOf(f, lines) <= box.height() + kTolerance) {
                fit.text = joined(lines);
                fit.size = size;
                fit.broken = true;
                return fit;
            }
            if (size <= smallest)
                break;
        }
    }

    // Cut, at the smallest size allowed.
    const FontSetting f = sized(font, smallest);
    fit.size = smallest;
    fit.cut = true;
    const QStringList lines = onLines ? TextMetrics::lines(f, box.width(), text) : QStringList();
    const QStringList kept = onLines ? keepLines(f, lines, box.height()) : QStringList();
    // A one-line text whose box has room for no second line: cut at its side.
    if (!wrap && kept.size() <= 1) {
        if (onLines) {
            fit.text = joined(kept);
            fit.broken = true;
        }
        fit.needed = TextMetrics::width(f, fit.text);
        return fit;
    }
    fit.text = joined(kept);
    fit.broken = true;
    fit.tooTall = true;
    fit.needed = heightOf(f, lines);
    return fit;
}

FittedText fitOnLines(const FontSetting& font, const QString& text, double width, int lines, double indent,
                      std::optional<double> floor, std::optional<double> smallestSize)
{
    FittedText fit{text, font.size};
    fit.broken = true;
    const double smallest = std::max(font.size * std::clamp(floor.value_or(1.0), 0.1, 1.0),
                                     std::min(font.size, smallestSize.value_or(0)));
    const double first = std::max(0.0, width - indent);
    for (double size = font.size;; size = std::max(smallest, size * kStep)) {
        const FontSetting f = sized(font, size);
        const QStringList broken = TextMetrics::lines(f, width, text, first);
        if (broken.size() <= lines) {
            fit.text = joined(broken);
            fit.size = size;
            return fit;
        }
        if (size <= smallest)
            break;
    }
    const FontSetting f = sized(font, smallest);
    QStringList kept = TextMetrics::lines(f, width, text, first);
    const QString rest = kept.mid(lines - 1).join(QString());
    kept = kept.mid(0, lines - 1);
    kept << rest;
    fit.text = joined(kept);
    fit.size = smallest;
    fit.cut = true;
    fit.needed = TextMetrics::width(f, rest.trimmed());
    return fit;
}

}  // namespace reports
