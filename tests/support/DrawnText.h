#pragma once

// What the tests of printed pages measure on a drawn text.

#include "platform/reports/DrawItem.h"
#include "platform/reports/TextMetrics.h"

#include <utility>

namespace drawntext {

// Where a drawn one-line text's letters stand across its box, by its
// alignment: from left to right, in millimetres.
inline std::pair<double, double> across(const reports::DrawItem& item)
{
    const double width = reports::TextMetrics::width(item.font, item.text);
    if (item.flags & Qt::AlignRight)
        return {item.rect.right() - width, item.rect.right()};
    if (item.flags & Qt::AlignHCenter)
        return {item.rect.center().x() - width / 2, item.rect.center().x() + width / 2};
    return {item.rect.left(), item.rect.left() + width};
}

}  // namespace drawntext
