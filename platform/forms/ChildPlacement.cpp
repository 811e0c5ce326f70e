#include "platform/forms/ChildPlacement.h"

#include <algorithm>

namespace forms {

QRect KeepInside(const QSize& area, const QRect& rect)
{
    const QSize size = rect.size().boundedTo(area).expandedTo(QSize(1, 1));
    const int x = std::clamp(rect.x(), 0, std::max(0, area.width() - size.width()));
    const int y = std::clamp(rect.y(), 0, std::max(0, area.height() - size.height()));
    return {QPoint(x, y), size};
}

QRect PlaceChild(const QSize& area, const QRect& wanted, bool placedByCode, const std::optional<QRect>& previous,
                 int step)
{
    if (placedByCode || !previous)
        return KeepInside(area, placedByCode ? wanted : QRect(QPoint(0, 0), wanted.size()));
    const QPoint next = previous->topLeft() + QPoint(step, step);
    // The next step still leaves room for the caption, the close box and
    // some of the inside; further down or right the cascade starts again.
    const QSize room = area - QSize(next.x(), next.y());
    const QSize size = wanted.size().boundedTo(area);
    if (room.width() < std::min(size.width(), area.width() / 2) || room.height() < std::min(size.height(), area.height() / 2))
        return KeepInside(area, QRect(QPoint(0, 0), wanted.size()));
    return QRect(next, size.boundedTo(room));
}

}  // namespace forms
