#pragma once

namespace forms {

// A control that can stick to an edge of its window (Align: vbAlignTop,
// vbAlignBottom): it then spans the window's width and follows its size.
class AlignedControl {
public:
    virtual ~AlignedControl() = default;
    virtual int Align() const = 0;
};

}  // namespace forms
