#include "platform/reports/CutValue.h"

#include <QTextBoundaryFinder>

namespace reports {

namespace {

// The characters of a value the line under the page shows: enough for a
// building's, a company's or a person's whole name, short enough that a
// few cuts share that one line. Counted as a reader counts them (a Thai
// consonant with its marks is one), so a mark never loses its letter.
constexpr int kCutValueShown = 40;

QString shortened(const QString& value)
{
    // A value typed on several lines shows as one.
    const QString text = value.simplified();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int characters = 0;
    while (finder.toNextBoundary() != -1) {
        if (++characters == kCutValueShown && finder.position() < text.size())
            return text.left(finder.position()).trimmed() + QStringLiteral("…");
    }
    return text;
}

}  // namespace

QString CutValue::forUser() const
{
    const QString shown = QStringLiteral("«%1»").arg(shortened(value));
    return caption.isEmpty() ? shown : caption + QLatin1Char(' ') + shown;
}

}  // namespace reports
