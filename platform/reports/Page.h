#pragma once

#include "platform/reports/DrawItem.h"

#include <vector>

namespace reports {

// A laid-out page: what to draw, in drawing order.
struct Page {
    std::vector<DrawItem> items;
};

}  // namespace reports
