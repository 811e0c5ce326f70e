#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace forms {
class Control;
}

// How a user picks from the list of a pick dialog: a double-click or Enter
// in it, and Esc too unless the dialog closes on Esc without a pick (given
// `close`). Returns the listeners, kept for as long as they serve.
class PickGestures {
public:
    static std::vector<std::shared_ptr<void>> watch(forms::Control& list, std::function<void()> pick,
                                                    std::function<void()> close = {});
};
