#pragma once

// Gives the main window's menus and toolbar the openers of the cheque windows.
void registerChequeWindows();
