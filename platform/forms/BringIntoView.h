#pragma once

namespace forms {

class Control;

// Shows the tab pages that hold `control`, however deep it lies (a frame
// on a page of a tab control on a page of another), so that the control
// is in sight; a window whose inside scrolls scrolls it into view as the
// control takes the focus.
void ShowTabsHolding(Control& control);

// ShowTabsHolding, then the focus in the control when it can take it (a
// hidden or disabled control, or one of a window not shown, cannot).
void BringIntoView(Control& control);

}  // namespace forms
