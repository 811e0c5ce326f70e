#pragma once

namespace forms {

// Enter pressed as Tab: once the handler that asked has finished, the focus
// moves on in tab order as Tab moves it, past the controls that are no stop
// for Enter (the "..." button beside a box, which opens a pick list or a
// calendar: it keeps its click, its Space and its Tab stop). The focus stays
// where a Tab leaves it (a box that refused to let it go).
void TabToNextEnterStop();

}  // namespace forms
