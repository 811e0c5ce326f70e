#pragma once

#include <QRect>
#include <QSize>

#include <optional>

namespace forms {

// Where a child window goes in the main window's area, in pixels of the
// area. Every child lies wholly inside the area, so its caption and close
// box show: a child bigger than the area is made as big as the area (its
// inside scrolls or lays itself out).
//
// A child placed by its own code keeps its place, moved back only as far
// as it must to lie inside. Every other child opens one caption step down
// and right of `previous` (the child opened before it, none for the
// first); where the rest of the area is too small for it, it opens at the
// area's corner again.
QRect PlaceChild(const QSize& area, const QRect& wanted, bool placedByCode, const std::optional<QRect>& previous,
                 int step);

// A child that stays at `rect` moved back, and made smaller where it must,
// to lie inside the area.
QRect KeepInside(const QSize& area, const QRect& rect);

}  // namespace forms
