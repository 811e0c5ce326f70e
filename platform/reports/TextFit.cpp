#include "platform/reports/TextFit.h"

#include "platform/reports/LineBreaker.h"
#include "platform/reports/TextMetrics.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace reports {

namespace {

// A text wider or taller than its box by less than a pen's line loses
// nothing one can see.
constexpr double kTolerance = 0.05;
// Each try is this much smaller, or narrower, than the one before.
constexpr double kStep = 0.96;
// A text is first condensed at its own size down to this share of its
// width: a little narrower reads as well, and keeps its size.
constexpr double kFirstNarrowing = 0.8;
// A text condensed to fit its box is condensed this much further: drawn on
// a device of another resolution its letters may take a little more than
// measured, and their ink stays inside the box's ends (as a text shrunk to
// fit keeps a last step's slack).
constexpr double kSlack = 0.985;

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

// A size and a width a text may be drawn at.
struct Setting {
    double size;
    double stretch;
};

// What a rule allows a font.
struct Limits {
    double full;       // the font's size
    double smallest;   // the smallest size, in points
    double narrowest;  // the narrowest share of the width
    double first;      // the share a text is condensed to before it is drawn smaller

    Limits(const FontSetting& font, const FitRule& rule)
        : full(font.size),
          smallest(std::max(font.size * std::clamp(rule.floor.value_or(1.0), 0.1, 1.0),
                            std::min(font.size, rule.smallestSize.value_or(0)))),
          narrowest(std::clamp(rule.narrowest.value_or(1.0), 0.1, 1.0)),
          first(std::max(narrowest, kFirstNarrowing))
    {
    }

    // The settings tried, from the largest and widest: condensed at the
    // full size down to `first`, smaller at `first` down to the smallest
    // size, then condensed on at the smallest size down to the narrowest.
    std::vector<Setting> settings() const
    {
        std::vector<Setting> out;
        for (double s = 1;; s = std::max(first, s * kStep)) {
            out.push_back({full, s});
            if (s <= first)
                break;
        }
        for (double size = full * kStep; size > smallest; size *= kStep)
            out.push_back({size, first});
        if (smallest < full)
            out.push_back({smallest, first});
        if (first > narrowest) {
            for (double s = first * kStep;; s *= kStep) {
                out.push_back({smallest, std::max(narrowest, s)});
                if (s <= narrowest)
                    break;
            }
        }
        return out;
    }
};

// On one line, as long as the text keeps `first` of its width: condensed
// at its size just enough, else smaller at that width down to the
// smallest size.
std::optional<Setting> onOneLine(const FontSetting& font, const QString& text, double width, const Limits& l)
{
    const double natural = TextMetrics::width(font, text);
    if (natural <= width + kTolerance)
        return Setting{l.full, 1};
    if (natural * l.first <= width + kTolerance)
        return Setting{l.full, std::clamp(width / natural * kSlack, l.first, 1.0)};
    if (l.smallest >= l.full)
        return std::nullopt;
    const double size = sizeForWidth(font, text, width / l.first);
    if (size >= l.smallest)
        return Setting{size, l.first};
    if (TextMetrics::width(sized(font, l.smallest), text) * l.first <= width + kTolerance)
        return Setting{l.smallest, l.first};
    return std::nullopt;
}

constexpr LineBreaks kBreaks[] = {LineBreaks::Blanks, LineBreaks::Words, LineBreaks::Anywhere};

// The fits of a text depend only on what they are given, and a report
// fits the same texts again and again (a row's text when its section's
// height is found and again when it is laid out; a window asking whether
// a text prints whole as it is typed). Each fit is kept; a store that
// grows past its bound starts afresh.
struct FitKey {
    FontSetting font;
    QString text;
    double width, height, indent;
    int lines;  // fitOnLines' lines; -1 for fitText, -2 for fitText with wrap, -2 - N for fitInCell's N
    double floor, smallest, narrowest;
    bool operator==(const FitKey&) const = default;
};

size_t qHash(const FitKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.font, k.text, k.width, k.height, k.indent, k.lines, k.floor, k.smallest, k.narrowest);
}

template <typename Fit>
FittedText kept(const FitKey& key, Fit fit)
{
    static QHash<FitKey, FittedText> fits;
    if (const auto it = fits.constFind(key); it != fits.constEnd())
        return *it;
    if (fits.size() >= 4096)
        fits.clear();
    return *fits.insert(key, fit());
}

FitKey keyOf(const FontSetting& font, const QString& text, double width, double height, double indent, int lines,
             const FitRule& rule)
{
    return FitKey{font,  text,  width, height, indent, lines, rule.floor.value_or(-1), rule.smallestSize.value_or(-1),
                  rule.narrowest.value_or(-1)};
}

FittedText fitInBox(const FontSetting& font, const QString& text, const QSizeF& box, bool wrap, const FitRule& rule)
{
    FittedText fit{text, font.size};
    const double width = TextMetrics::width(font, text);
    // A box holds one line at least, however low it is: marks above and
    // below the line print whole beyond it.
    if (width <= box.width() + kTolerance && (!wrap || !text.contains(QLatin1Char('\n'))))
        return fit;

    const Limits limits(font, rule);
    bool oneLineOnly = false;
    if (!wrap && rule.any()) {
        if (const auto one = onOneLine(font, text, box.width(), limits)) {
            fit.size = one->size;
            fit.stretch = one->stretch;
            return fit;
        }
        // A box with no room for a second line even at the smallest size
        // (most boxes of a form): one line at that size, condensed on.
        const FontSetting least = sized(font, limits.smallest);
        oneLineOnly = heightOf(least, {QStringLiteral("ก"), QStringLiteral("ก")}) > box.height() + kTolerance;
        if (oneLineOnly) {
            const double natural = TextMetrics::width(least, text);
            if (natural * limits.narrowest <= box.width() + kTolerance) {
                fit.size = limits.smallest;
                fit.stretch = std::clamp(box.width() / natural * kSlack, limits.narrowest, limits.first);
                return fit;
            }
        }
    }
    // On lines: a wrapped text, or any text of a layout that names a rule.
    const bool onLines = wrap || rule.any();
    if (onLines && !oneLineOnly) {
        const std::vector<Setting> settings = limits.settings();
        for (const LineBreaks breaks : kBreaks) {
            for (const Setting& s : settings) {
                const FontSetting f = sized(font, s.size);
                const auto lines = breakLines(f, box.width() / s.stretch, text, breaks);
                if (!lines)
                    continue;
                const double height = heightOf(f, *lines);
                if (lines->size() == 1 || height <= box.height() + kTolerance) {
                    fit.text = joined(*lines);
                    fit.size = s.size;
                    fit.stretch = s.stretch;
                    // One line: as wide as the box lets it be, between this
                    // try and the wider one before it.
                    if (lines->size() == 1 && s.stretch < 1)
                        fit.stretch = std::clamp(box.width() / TextMetrics::width(f, text) * kSlack, s.stretch,
                                                 std::min(1.0, s.stretch / kStep));
                    fit.broken = true;
                    fit.height = height;
                    return fit;
                }
            }
        }
    }

    // Cut, at the smallest size and narrowest width allowed.
    const FontSetting f = sized(font, limits.smallest);
    fit.size = limits.smallest;
    fit.stretch = limits.narrowest;
    fit.cut = true;
    const double room = box.width() / limits.narrowest;
    const QStringList lines = onLines ? *breakLines(f, room, text, LineBreaks::Anywhere) : QStringList();
    const QStringList kept = onLines ? keepLines(f, lines, box.height()) : QStringList();
    // A one-line text whose box has room for no second line: cut at its side.
    if (!wrap && kept.size() <= 1) {
        if (onLines) {
            fit.text = joined(kept);
            fit.broken = true;
        }
        fit.needed = TextMetrics::width(f, fit.text) * fit.stretch;
        return fit;
    }
    fit.text = joined(kept);
    fit.broken = true;
    fit.tooTall = true;
    fit.needed = heightOf(f, lines);
    fit.height = heightOf(f, kept);
    return fit;
}

FittedText fitLines(const FontSetting& font, const QString& text, double width, int lines, double indent,
                    const FitRule& rule)
{
    FittedText fit{text, font.size};
    fit.broken = true;
    const Limits limits(font, rule);
    const double first = std::max(0.0, width - indent);
    const std::vector<Setting> settings = limits.settings();
    for (const LineBreaks breaks : kBreaks) {
        for (const Setting& s : settings) {
            const FontSetting f = sized(font, s.size);
            const auto broken = breakLines(f, width / s.stretch, text, breaks, first / s.stretch);
            if (broken && broken->size() <= lines) {
                fit.text = joined(*broken);
                fit.size = s.size;
                fit.stretch = s.stretch;
                return fit;
            }
        }
    }
    const FontSetting f = sized(font, limits.smallest);
    QStringList kept = *breakLines(f, width / limits.narrowest, text, LineBreaks::Anywhere, first / limits.narrowest);
    const QString rest = kept.mid(lines - 1).join(QString());
    kept = kept.mid(0, lines - 1);
    kept << rest;
    fit.text = joined(kept);
    fit.size = limits.smallest;
    fit.stretch = limits.narrowest;
    fit.cut = true;
    fit.needed = TextMetrics::width(f, rest.trimmed()) * fit.stretch;
    return fit;
}

FittedText cellLines(const FontSetting& font, const QString& text, double width, int lines, const FitRule& rule)
{
    FittedText fit{text, font.size};
    if (TextMetrics::width(font, text) <= width + kTolerance)
        return fit;
    const Limits limits(font, rule);
    if (rule.any()) {
        if (const auto one = onOneLine(font, text, width, limits)) {
            fit.size = one->size;
            fit.stretch = one->stretch;
            return fit;
        }
    }
    return fitLines(sized(font, limits.smallest), text, width, lines, 0, rule);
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

FittedText fitText(const FontSetting& font, const QString& text, const QSizeF& box, bool wrap, const FitRule& rule)
{
    return kept(keyOf(font, text, box.width(), box.height(), 0, wrap ? -2 : -1, rule),
                [&] { return fitInBox(font, text, box, wrap, rule); });
}

FittedText fitOnLines(const FontSetting& font, const QString& text, double width, int lines, double indent,
                      const FitRule& rule)
{
    return kept(keyOf(font, text, width, 0, indent, std::max(1, lines), rule),
                [&] { return fitLines(font, text, width, std::max(1, lines), indent, rule); });
}

FittedText fitInCell(const FontSetting& font, const QString& text, double width, int lines, const FitRule& rule)
{
    return kept(keyOf(font, text, width, 0, 0, -2 - std::max(1, lines), rule),
                [&] { return cellLines(font, text, width, std::max(1, lines), rule); });
}

}  // namespace reports
