/*
 * Rebuilds the tab order of a whole window around a chain of controls: with A, B, C, D and the
 * chain A, D, taking D out and putting it back after A gives A, D, B, C, numbered 0 to 3.
 */
#include "platform/forms/TabChain.h"

#include "platform/forms/Control.h"
#include "platform/forms/Form.h"

#include <algorithm>
#include <vector>

namespace forms {

void ChainTabOrder(std::initializer_list<Control*> chain)
{
    if (chain.size() < 2)
        return;
    Control* first = *chain.begin();
    std::vector<Control*> ordered = first->Parent().Controls();
    // Stable, so controls with equal indexes keep their order from Controls().
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    const std::vector<Control*> following(chain.begin() + 1, chain.end());
    // Taken out first, so none is listed twice after the insert.
    std::erase_if(ordered, [&](const Control* c) {
        return std::find(following.begin(), following.end(), c) != following.end();
    });
    const auto at = std::find(ordered.begin(), ordered.end(), first);
    ordered.insert(at == ordered.end() ? at : at + 1, following.begin(), following.end());
    // Numbered afresh, so the order stands however the indexes stood.
    for (size_t i = 0; i < ordered.size(); ++i)
        ordered[i]->setTabIndex(int(i));
}

}  // namespace forms
