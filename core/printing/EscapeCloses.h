#pragma once

#include <memory>

namespace forms {
class Form;
}

// Esc in a window that only shows something (a print preview, a report
// viewer) closes it as its close box does, wherever its focus is; with
// Ctrl, Alt or Shift held it is another key. Returns the listener, kept
// for as long as the window.
std::shared_ptr<void> EscapeCloses(forms::Form& window);
