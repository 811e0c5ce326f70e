#pragma once

// Gives the main window's menus the openers of the shell's own windows
// (user maintenance).
void registerShellWindows();
