/*
 * Builds SQL literals, quoted names and LIKE patterns by copying the input one UTF-16 unit at a
 * time into a new string.
 */
#include "platform/ado/Quoting.h"

namespace ado {

namespace {

QString quoted(const QString& text, QChar mark)
{
    QString out;
    // Room for the text and its two outer marks; each mark doubled inside can make the string grow
    // past it.
    out.reserve(text.size() + 2);
    out += mark;
    for (QChar c : text) {
        out += c;
        if (c == mark)
            out += mark;
    }
    out += mark;
    return out;
}

}  // namespace

QString QuoteText(const QString& value)
{
    return quoted(value, QLatin1Char('\''));
}

QString EscapeLike(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('*') || c == QLatin1Char('%') || c == QLatin1Char('[')) {
            out += QLatin1Char('[');
            out += c;
            out += QLatin1Char(']');
        } else {
            out += c;
        }
    }
    return out;
}

QString QuoteName(const QString& name)
{
    return quoted(name, QLatin1Char('"'));
}

}  // namespace ado
