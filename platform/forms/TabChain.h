#pragma once

#include <initializer_list>

namespace forms {

class Control;

// Tab and Shift+Tab pass through `chain` in the order given: the controls
// after the first follow it directly, and every other control of the window
// keeps its place in the tab order. The controls are of one window.
void ChainTabOrder(std::initializer_list<Control*> chain);

}  // namespace forms
