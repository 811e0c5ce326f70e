/*
 * Walks outward from a control through its containers, turning each tab control met to the page on
 * the way, then tries to give the control the focus.
 */
#include "platform/forms/BringIntoView.h"

#include "platform/forms/Control.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/TabPage.h"
#include "platform/vb/Error.h"

namespace forms {

void ShowTabsHolding(Control& control)
{
    for (Container* holder = &control.container(); holder;) {
        if (auto* page = dynamic_cast<TabPage*>(holder)) {
            // The walk goes on from the tab control's own container, so nested tabs turn from the
            // innermost outward.
            page->tab().setTab(page->tab().PageIndex(*page));
            holder = &page->tab().container();
        } else if (auto* inner = dynamic_cast<Control*>(holder)) {
            holder = &inner->container();
        } else {
            holder = nullptr;  // the window
        }
    }
}

void BringIntoView(Control& control)
{
    ShowTabsHolding(control);
    try {
        control.SetFocus();
    } catch (const vb::Error&) {
        // In sight, though it takes no focus now.
    }
}

}  // namespace forms
