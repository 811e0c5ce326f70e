#pragma once

// What the tests of printed pages measure on a drawn text.

#include "platform/reports/DrawItem.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportFonts.h"
#include "platform/reports/TextMetrics.h"

#include <gtest/gtest.h>

#include <utility>

namespace drawntext {

// The width a drawn one-line text takes: its natural width, condensed as
// it is drawn.
inline double drawnWidth(const reports::DrawItem& item)
{
    return reports::TextMetrics::width(item.font, item.text) * item.stretch;
}

// The height a drawn text takes in its box: its own lines when it was
// broken into lines, else wrapped at its box's width as it is drawn.
inline double drawnHeight(const reports::DrawItem& item)
{
    const double room = item.text.contains(u'\n') ? 1e6 : item.rect.width() / item.stretch;
    return reports::TextMetrics::wrappedHeight(item.font, room, item.text);
}

// Where a drawn one-line text's letters stand across its box, by its
// alignment: from left to right, in millimetres.
inline std::pair<double, double> across(const reports::DrawItem& item)
{
    const double width = drawnWidth(item);
    if (item.flags & Qt::AlignRight)
        return {item.rect.right() - width, item.rect.right()};
    if (item.flags & Qt::AlignHCenter)
        return {item.rect.center().x() - width / 2, item.rect.center().x() + width / 2};
    return {item.rect.left(), item.rect.left() + width};
}

// `text` is drawn once on the report's pages, whole and inside its box, at
// the official forms' smallest size (7 points as drawn) or larger.
inline void expectDrawnWholeOnce(reports::Report& report, const QString& text)
{
    int drawn = 0;
    const int pages = report.pageCount();
    for (int page = 0; page < pages; ++page) {
        for (const reports::DrawItem& item : report.page(page).items) {
            if (item.text != text)
                continue;
            ++drawn;
            EXPECT_GE(reports::ReportFonts::drawnSize(item.font), 7 - 0.01);
            EXPECT_FALSE(item.clip);
            EXPECT_GE(item.stretch, 0.6 - 0.001) << "no narrower than 60 %";
            EXPECT_LE(drawnWidth(item), item.rect.width() + 0.05) << "inside its box";
        }
    }
    EXPECT_EQ(drawn, 1) << text.toStdString();
}

}  // namespace drawntext
