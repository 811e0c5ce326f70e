#pragma once

// What the tests of filled business documents and lists check on every
// page: nothing cut, nothing drawn below 7 points on paper or narrower
// than 60 %, and every value broken into lines broken at its blanks.

#include "platform/reports/DrawItem.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportFonts.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace wholeprint {

// The text without its blanks and line breaks: a value and its drawn lines
// compare equal so.
inline QString compact(const QString& text)
{
    QString out;
    for (const QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

// Where the drawn lines of `value` end inside a word or a number: "line|next"
// for each line that does not end where the value has a blank or a line
// break. A drawn text that does not hold the value gives "≠".
inline QStringList breaksInsideWords(const QString& drawn, const QString& value)
{
    const QStringList lines = drawn.split(u'\n');
    QStringList found;
    qsizetype at = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        while (at < value.size() && value[at].isSpace())
            ++at;
        if (!QStringView(value).mid(at).startsWith(lines[i]))
            return {QStringLiteral("≠")};
        at += lines[i].size();
        if (i + 1 < lines.size() && at < value.size() && !value[at].isSpace())
            found << lines[i] + u'|' + lines[i + 1];
    }
    return found;
}

// Every page of `report` prints whole: no value cut, no text drawn below 7
// points or narrower than 60 %, and each text drawn on several lines is one
// of `values` (the texts filled in, the form's own words among them when
// they wrap), broken only where it has a blank.
inline void expectPrintsWhole(reports::Report& report, const QStringList& values)
{
    const int pages = report.pageCount();
    for (const reports::Report::PageCuts& page : report.cuts())
        for (const reports::CutValue& cut : page.values)
            ADD_FAILURE() << "cut: " << cut.object.toStdString() << " «" << cut.value.toStdString() << "»";
    for (int p = 0; p < pages; ++p) {
        for (const reports::DrawItem& item : report.page(p).items) {
            if (item.kind != reports::DrawKind::Text || item.text.isEmpty())
                continue;
            SCOPED_TRACE(QStringLiteral("page %1: %2").arg(p + 1).arg(item.text).toStdString());
            EXPECT_GE(reports::ReportFonts::drawnSize(item.font), 7 - 0.01) << "no smaller than 7 points";
            EXPECT_GE(item.stretch, 0.6 - 0.001) << "no narrower than 60 %";
            EXPECT_FALSE(item.clip);
            if (!item.text.contains(u'\n'))
                continue;
            const QString drawn = compact(item.text);
            const QString* value = nullptr;
            for (const QString& v : values)
                if (compact(v) == drawn)
                    value = &v;
            if (!value) {
                ADD_FAILURE() << "a text on lines that is no value filled in";
                continue;
            }
            EXPECT_EQ(breaksInsideWords(item.text, *value), QStringList()) << "lines end at blanks";
        }
    }
}

// How many texts on `page` print `text`, on one line or on several.
inline int countOnPage(const reports::Page& page, const QString& text)
{
    int found = 0;
    for (const reports::DrawItem& item : page.items)
        found += item.kind == reports::DrawKind::Text && compact(item.text) == compact(text);
    return found;
}

// Every page of `report` prints one of `rows` at least: no footer or head
// stands on a page without a row.
inline void expectEveryPageKeepsARow(reports::Report& report, const QStringList& rows)
{
    const int pages = report.pageCount();
    for (int p = 0; p < pages; ++p) {
        int found = 0;
        for (const QString& row : rows)
            found += countOnPage(report.page(p), row);
        EXPECT_GT(found, 0) << "page " << p + 1 << " of " << pages << " without a row";
    }
}

// Each of `amounts` prints once on the report's last page, whole (the
// totals end the report).
inline void expectOnceOnTheLastPage(reports::Report& report, const QStringList& amounts)
{
    const reports::Page& last = report.page(report.pageCount() - 1);
    for (const QString& amount : amounts)
        EXPECT_EQ(countOnPage(last, amount), 1) << amount.toStdString() << " on the last page";
}

}  // namespace wholeprint
