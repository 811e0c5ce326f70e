#pragma once

// Gives the main window's menu the openers of the PND2 and PND2K returns.
void registerPnd2Windows();
