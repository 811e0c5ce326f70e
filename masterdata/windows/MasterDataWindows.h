#pragma once

// Gives the main window's menus the openers of the master-data windows.
void registerMasterDataWindows();
