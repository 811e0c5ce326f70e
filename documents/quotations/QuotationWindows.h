#pragma once

// Gives the main window's menus and toolbar the openers of the quotation
// and purchase-order windows.
void registerQuotationWindows();
