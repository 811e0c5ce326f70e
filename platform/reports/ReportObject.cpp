/*
 * Answers what the layout and drawing need to know of an object from its kind and settings: its
 * cells, whether it is text, a value or an amount, and how a value reads in its box. Nothing here
 * changes the object. Only isValue looks at run-time state, so its answer can change once code
 * sets a text.
 */
#include "platform/reports/ReportObject.h"

#include <QTextBoundaryFinder>

#include <numeric>

namespace reports {

int ReportObject::cellCount() const
{
    // Groups of 1, 4 and 5 give 10 cells; no groups give 0.
    return std::accumulate(groups.begin(), groups.end(), 0);
}

QStringList ReportObject::cellCharacters(const QString& text) const
{
    // Characters left out go before the split, so they take no cell: with skipCommas "1,250" fills
    // four. Empty text gives an empty list.
    QString kept = text;
    if (skipBlanks)
        kept.remove(QLatin1Char(' '));
    if (skipCommas)
        kept.remove(QLatin1Char(','));
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, kept);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        out << kept.mid(start, finder.position() - start);
        start = finder.position();
    }
    return out;
}

bool ReportObject::isAmount() const
{
    if (numeric || kind == ObjectKind::Sum || kind == ObjectKind::Count)
        return true;
    // A digit placeholder, 0 or #, marks a number format; a date pattern such as dd/MM/yyyy has
    // neither.
    return kind == ObjectKind::Field && !format.isEmpty()
        && (format.contains(QLatin1Char('0')) || format.contains(QLatin1Char('#')));
}

QString ReportObject::shown(const QString& value) const
{
    const qsizetype n = omitLeading.size();
    // A mark right after the word belongs to its last letter, so cutting there would split a
    // character; such a value stays whole, as does one that is just the word.
    if (n == 0 || !value.startsWith(omitLeading) || value.size() <= n || value.at(n).isMark())
        return value;
    const QString rest = value.mid(n).trimmed();
    // A value with only blanks after the word also prints as it came, not empty.
    return rest.isEmpty() ? value : rest;
}

bool ReportObject::isValue() const
{
    switch (kind) {
    case ObjectKind::Field:
    case ObjectKind::Special:
    case ObjectKind::Sum:
    case ObjectKind::Count:
        return true;
    case ObjectKind::Text:
        // Without a name code can't address the text, so even an empty one is no value.
        return !name.isEmpty() && (text.isEmpty() || setText.has_value());
    case ObjectKind::CharBox:
        return text.isEmpty() || setText.has_value() || !source.isEmpty();
    default:
        return false;
    }
}

bool ReportObject::isTextual() const
{
    switch (kind) {
    case ObjectKind::Text:
    case ObjectKind::Field:
    case ObjectKind::Special:
    case ObjectKind::Sum:
    case ObjectKind::Count:
    case ObjectKind::CharBox:
        return true;
    default:
        return false;
    }
}

QString kindName(ObjectKind kind)
{
    switch (kind) {
    case ObjectKind::Text: return QStringLiteral("text");
    case ObjectKind::Field: return QStringLiteral("field");
    case ObjectKind::Special: return QStringLiteral("special");
    case ObjectKind::Sum: return QStringLiteral("sum");
    case ObjectKind::Count: return QStringLiteral("count");
    case ObjectKind::Line: return QStringLiteral("line");
    case ObjectKind::Box: return QStringLiteral("box");
    case ObjectKind::Ellipse: return QStringLiteral("ellipse");
    case ObjectKind::CharBox: return QStringLiteral("charbox");
    case ObjectKind::Picture: return QStringLiteral("picture");
    case ObjectKind::Tick: return QStringLiteral("tick");
    }
    return {};
}

}  // namespace reports
