#pragma once

namespace forms {
class Label;
}

// The title label of the pick dialogs: a single border, centred, in the
// dialogs' bold title font.
class PickListTitle {
public:
    static void apply(forms::Label& label);
};
