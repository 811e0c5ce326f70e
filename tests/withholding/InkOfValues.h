#pragma once

// Where a filled form's values leave their ink: the drawn texts found by
// what they say, and the box around the ink one of them lays on paper.

#include "FormOnPaper.h"
#include "InkExtent.h"

#include "platform/reports/DrawItem.h"
#include "platform/reports/Report.h"

#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

namespace inkofvalues {

// The texts of page `page` (from 0) that say `text`, blanks around it aside.
inline std::vector<reports::DrawItem> drawn(reports::Report& report, int page, const QString& text)
{
    std::vector<reports::DrawItem> found;
    for (const reports::DrawItem& item : report.page(page).items) {
        if (item.kind == reports::DrawKind::Text && item.text.trimmed() == text.trimmed())
            found.push_back(item);
    }
    return found;
}

// The one text of the page that says `text`; none when there are none or several.
inline std::optional<reports::DrawItem> drawnOnce(reports::Report& report, int page, const QString& text)
{
    const std::vector<reports::DrawItem> found = drawn(report, page, text);
    if (found.size() != 1)
        return std::nullopt;
    return found.front();
}

// The box around the ink a drawn text lays on paper, mm from the paper's
// corner (empty when it lays none).
inline QRectF inkBox(reports::Report& report, int page, const reports::DrawItem& item)
{
    using formonpaper::kDots;
    reports::Page alone;
    alone.landscape = report.page(page).landscape;
    alone.items.push_back(item);
    const QRectF area = item.rect.adjusted(-formonpaper::kMarksRoom, -formonpaper::kMarksRoom,
                                           formonpaper::kMarksRoom, formonpaper::kMarksRoom);
    const QRectF ink = inkextent::darkExtent(formonpaper::inkOf(alone, area, report.pageCount()), kDots);
    return ink.isEmpty() ? QRectF() : ink.translated(area.topLeft());
}

}  // namespace inkofvalues
