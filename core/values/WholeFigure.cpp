#include "core/values/WholeFigure.h"

#include <QStringView>

namespace {

// The separators of the whole part, where there are any, stand between
// groups of three digits after a first group of one to three.
bool groupedByThousands(const QString& text)
{
    const QStringView trimmed = QStringView(text).trimmed();
    qsizetype begin = 0;
    if (begin < trimmed.size() && (trimmed[begin] == QLatin1Char('+') || trimmed[begin] == QLatin1Char('-')))
        ++begin;
    while (begin < trimmed.size() && trimmed[begin].isSpace())
        ++begin;
    qsizetype end = trimmed.indexOf(QLatin1Char('.'), begin);
    if (end < 0)
        end = trimmed.size();
    const QStringView whole = trimmed.mid(begin, end - begin);
    if (!whole.contains(QLatin1Char(',')))
        return true;
    qsizetype group = 0;
    bool first = true;
    for (const QChar c : whole) {
        if (c != QLatin1Char(',')) {
            ++group;
            continue;
        }
        if (first ? (group < 1 || group > 3) : group != 3)
            return false;
        first = false;
        group = 0;
    }
    return group == 3;
}

}  // namespace

std::optional<Money> WholeFigure(const QString& text)
{
    // The amount reader takes the rest of the rules; it passes separators
    // anywhere after the first digit, as the run time's conversions do.
    std::optional<Money> figure = Money::tryParse(text);
    if (!figure || !groupedByThousands(text))
        return std::nullopt;
    return figure;
}

std::optional<vb::Currency> WholeFactor(const QString& text)
{
    std::optional<vb::Currency> factor = Money::tryParseFactor(text);
    if (!factor || !groupedByThousands(text))
        return std::nullopt;
    return factor;
}
