#pragma once

namespace forms {

class Form;

// A control that can stick to an edge of its window (Align: vbAlignTop,
// vbAlignBottom): it then spans the window's width and follows its size.
class AlignedControl {
public:
    virtual ~AlignedControl() = default;
    virtual int Align() const = 0;

protected:
    // Lays the window's aligned controls out again after a change.
    static void relayout(Form& form);
};

}  // namespace forms
