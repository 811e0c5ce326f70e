#pragma once

// Gives the main window's menus the openers of the VAT windows.
void registerVatWindows();
