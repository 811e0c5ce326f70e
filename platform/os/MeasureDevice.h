#pragma once

class QPaintDevice;

namespace os {

// A paint device of a fixed high resolution to measure text on, so a
// width is the same before a document begins, in a preview and on paper.
class MeasureDevice {
public:
    static constexpr double dotsPerInch = 1200;
    static constexpr double millimetresPerDot = 25.4 / dotsPerInch;
    static QPaintDevice* device();
};

}  // namespace os
