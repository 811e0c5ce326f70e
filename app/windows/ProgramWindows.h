#pragma once

// Gives the main window's menus the openers of every subsystem's windows,
// as the program does before its main window is made.
void registerProgramWindows();
