#pragma once

// Gives the main window's menus and toolbar the openers of the one-step
// sales screens.
void registerOneStepWindows();
