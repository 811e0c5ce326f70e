#pragma once

// Gives the main window's menus the opener of the PND3 return.
void registerPnd3Windows();
