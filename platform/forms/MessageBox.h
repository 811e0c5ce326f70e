#pragma once

namespace forms {

// Draws the run time's message boxes (vb::MsgBox) as windows: buttons,
// icon, default button and title as the style asks. Called once at start.
void InstallMessageBoxWindow();

}  // namespace forms
