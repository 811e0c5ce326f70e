/*
 * Ties a list's double-click and key events to callbacks supplied by the dialog's owner.
 */
#include "core/lookup/PickGestures.h"

#include "platform/forms/Constants.h"
#include "platform/forms/Control.h"

std::vector<std::shared_ptr<void>> PickGestures::watch(forms::Control& list, std::function<void()> pick,
                                                       std::function<void()> close)
{
    return {list.DblClick.listen([pick] { pick(); }),
            list.KeyDown.listen([pick, close](int& keyCode, int) {
                // Without a close callback Esc fails this test and reaches the next one, where it
                // picks.
                if (keyCode == forms::vbKeyEscape && close)
                    close();
                else if (keyCode == forms::vbKeyReturn || keyCode == forms::vbKeyEscape)
                    pick();
            })};
}
