#pragma once

class QWidget;

namespace forms {

class Form;

// What controls can be placed in: a window, a frame, a picture box, a page
// of a tab control, a toolbar. Positions of the controls in it are twips
// from its top-left corner.
class Container {
public:
    virtual ~Container() = default;
    // The window the container belongs to.
    virtual Form& form() = 0;

protected:
    Container() = default;
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

private:
    friend class Control;
    friend class ControlArrayBase;
    friend class Form;
    // The widget the controls' widgets are children of.
    virtual QWidget* containerWidget() = 0;
};

}  // namespace forms
