#pragma once

#include "platform/reports/DrawItem.h"

#include <vector>

namespace reports {

// A laid-out page: what to draw, in drawing order, and how its paper lies
// (a report's pages may lie either way, section by section).
struct Page {
    std::vector<DrawItem> items;
    bool landscape = false;
};

}  // namespace reports
