#pragma once

// Gives the main window's menus the openers of the document windows.
void registerDocumentWindows();
