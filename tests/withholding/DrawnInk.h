#pragma once

// Where a drawn item's ink lies on paper, read off the item drawn alone.

#include "FormOnPaper.h"

#include <QRectF>

// The smallest rectangle, mm from the paper's corner, holding the ink of
// `item` (its marks above and below the line too); empty when it draws none.
inline QRectF inkBounds(const reports::DrawItem& item)
{
    reports::Page alone;
    alone.items.push_back(item);
    const QRectF area = item.rect.adjusted(-formonpaper::kMarksRoom - 2, -formonpaper::kMarksRoom,
                                           formonpaper::kMarksRoom + 2, formonpaper::kMarksRoom);
    const QImage ink = formonpaper::inkOf(alone, area, 1);
    int left = ink.width(), top = ink.height(), right = -1, bottom = -1;
    for (int y = 0; y < ink.height(); ++y) {
        for (int x = 0; x < ink.width(); ++x) {
            if (!formonpaper::dark(ink, x, y))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return {};
    const double d = formonpaper::kDots;
    return {area.left() + left / d, area.top() + top / d, (right + 1 - left) / d, (bottom + 1 - top) / d};
}
