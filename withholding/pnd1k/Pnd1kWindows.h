#pragma once

// Gives the main window's menu the opener of the PND1K return.
void registerPnd1kWindows();
