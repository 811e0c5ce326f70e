#pragma once

// Gives the main window's menus the openers of the withholding windows.
void registerWithholdingWindows();
