#include "platform/reports/LineBreaker.h"

#include "platform/reports/TextMetrics.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace reports {

namespace {

// A line wider than its room by less than a pen's line loses nothing one can see.
constexpr double kTolerance = 0.05;
// A blank is within reach when the line up to it fills this share of the line.
constexpr double kReach = 0.5;

bool isBlank(QChar c)
{
    return c.isSpace();
}

// After a run of blanks: the next line starts with the word after them.
bool afterBlanks(const QString& text, qsizetype at)
{
    return at > 0 && isBlank(text.at(at - 1)) && (at == text.size() || !isBlank(text.at(at)));
}

// Inside a run of letters and signs that holds a digit: a number, a house
// number, a postcode, a date.
bool insideNumber(const QString& text, qsizetype at)
{
    if (at <= 0 || at >= text.size() || isBlank(text.at(at - 1)) || isBlank(text.at(at)))
        return false;
    qsizetype start = at;
    while (start > 0 && !isBlank(text.at(start - 1)))
        --start;
    qsizetype end = at;
    while (end < text.size() && !isBlank(text.at(end)))
        ++end;
    for (qsizetype k = start; k < end; ++k) {
        if (text.at(k).isDigit())
            return true;
    }
    return false;
}

struct Break {
    qsizetype at;
    bool blank;
};

// The places a line of `text` may end at, in order, the text's end last.
std::vector<Break> breaksOf(const QString& text, LineBreaks breaks)
{
    std::vector<Break> out;
    if (breaks == LineBreaks::Blanks) {
        for (qsizetype at = 1; at < text.size(); ++at) {
            if (afterBlanks(text, at))
                out.push_back({at, true});
        }
    } else {
        QTextBoundaryFinder finder(breaks == LineBreaks::Words ? QTextBoundaryFinder::Line
                                                               : QTextBoundaryFinder::Grapheme,
                                   text);
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary()) {
            const bool blank = afterBlanks(text, at);
            if (isBlank(text.at(at)))
                continue;  // a line never starts with a blank
            if (breaks == LineBreaks::Words && !blank && insideNumber(text, at))
                continue;
            out.push_back({at, blank});
        }
    }
    out.push_back({text.size(), true});
    return out;
}

double widthOf(const FontSetting& font, const QString& text, qsizetype from, qsizetype to)
{
    qsizetype end = to;
    while (end > from && isBlank(text.at(end - 1)))
        --end;
    return TextMetrics::width(font, text.mid(from, end - from));
}

// Breaks one paragraph (no line breaks in it) onto `out`.
bool breakParagraph(const FontSetting& font, double width, double firstWidth, const QString& text,
                    LineBreaks breaks, QStringList& out)
{
    const std::vector<Break> all = breaksOf(text, breaks);
    qsizetype start = 0;
    auto next = all.begin();
    while (start < text.size()) {
        const double room = (out.isEmpty() && firstWidth >= 0 ? firstWidth : width) + kTolerance;
        // The breaks after the line's start; the widths grow with the break.
        next = std::find_if(next, all.end(), [&](const Break& b) { return b.at > start; });
        const auto fits = [&](const Break& b) { return widthOf(font, text, start, b.at) <= room; };
        auto last = std::partition_point(next, all.end(), fits);
        if (last == next) {
            if (breaks != LineBreaks::Anywhere)
                return false;
            last = next + 1;  // one character a line: nothing narrower can be drawn
        }
        auto chosen = last - 1;
        if (breaks == LineBreaks::Words && !chosen->blank) {
            // A blank within reach is kinder than a break inside a word.
            for (auto b = chosen; b != next;) {
                --b;
                if (b->blank && widthOf(font, text, start, b->at) >= kReach * (room - kTolerance)) {
                    chosen = b;
                    break;
                }
            }
        }
        out << text.mid(start, chosen->at - start);
        start = chosen->at;
        next = chosen + 1;
    }
    return true;
}

}  // namespace

std::optional<QStringList> breakLines(const FontSetting& font, double width, const QString& text,
                                      LineBreaks breaks, double firstWidth)
{
    QStringList out;
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    for (qsizetype p = 0; p < paragraphs.size(); ++p) {
        const qsizetype before = out.size();
        if (!breakParagraph(font, width, firstWidth, paragraphs.at(p), breaks, out))
            return std::nullopt;
        if (out.size() == before)
            out << QString();  // an empty line keeps its place
        if (p + 1 < paragraphs.size())
            out.last() += QLatin1Char(' ');
    }
    return out;
}

}  // namespace reports
